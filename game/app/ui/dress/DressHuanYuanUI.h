#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dress/DressData.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

// The revert confirmation `UI_DressHuanYuan`: what reverting the outfit gives back, opened by the outfit
// model on the preview reply. OK sends the revert itself and leaves the dialog open; DRESS_HUANYUAN_CLOSE,
// sent by the outfit window on the revert's success, closes it.
class DressHuanYuanUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dress_huanyuan_ret";
    static constexpr std::int64_t kTextCount = 110229;
    static constexpr std::int64_t kTextBefore = 110619;
    static constexpr std::int64_t kTextAfter = 110620;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const DressHuanYuanArgs& args() const { return args_; }
    std::size_t rowCount() const { return rows_.size(); }
    void confirm();

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    void build() override;

    DressHuanYuanArgs args_;
    std::optional<Widgets> widgets_;
    std::vector<engine::Node::Ptr> rows_;
};
