#pragma once

// The marked awakening goods `TianQiShopComMarkUI` (`UI_TianQiShopComMark`): one row per awakening item the
// player flagged as wanted, with the count held and a remove button; an empty hint without any.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>
#include <vector>

class TianQiShopComMarkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "tianqiShopSelectedLayer.csb";

    void onShow(const UIArgs& args) override;

    const std::vector<std::uint32_t>& marks() const { return marks_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::ui::ListView> list;
    };

    void build() override;
    void fill();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    std::vector<std::uint32_t> marks_;
};
