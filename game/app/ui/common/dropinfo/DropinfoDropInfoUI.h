#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/dropinfo/DropinfoView.h"

#include <cstdint>
#include <optional>

// The plain item info window `UI_DropinfoDropInfo` (commodity definition id): the item, its description and,
// for ordinary items, how many the player holds. A tap anywhere closes it.
class DropinfoDropInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dropinfo_DropInfoItem.csb";

    struct Args {
        // The item shown.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t defineid() const { return defineid_; }
    bool showsCount() const;

  private:
    void build() override;
    void draw();

    std::int64_t defineid_ = 0;
    bool ordinary_ = false;
    std::string describe_;
    GlobalFun::ShowInfo info_;

    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::Node> content;
        DropinfoView::ItemHead head;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_DropinfoDropInfo, DropinfoDropInfoUI::Args);
