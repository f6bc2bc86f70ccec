#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// One card `ShenHeBaseInfoUI` (`UI_SHENHE_BASEINFO_UI`, argument the card id): its description, the count
// held and every chart that uses it. The charts are taken at creation.
class ShenHeBaseInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_BaseInfo.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    std::int64_t card_ = 0;
    std::pair<std::vector<ShenHeRelatedChart>, std::int64_t> relation_;
    std::optional<WidgetBinder> binder_;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};
