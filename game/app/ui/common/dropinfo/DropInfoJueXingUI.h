#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/dropinfo/DropinfoView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The awakening item info window `UI_DropInfoJueXing` (defineid, page = 1, slot number). Page 1 only shows
// the item (OK), page 2 equips it into the hero slot it was opened for, page 3 leads to its sources and, when
// it has a recipe, to the compose window. The page turns on `JUEXING_COMPOSE_PAGE`: 3 when the compose
// window is closed, 2 when the root item was composed for a hero slot.
class DropInfoJueXingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dropinfo_DropInfoJueXing.csb";

    struct Args {
        // The awakening item.
        std::int64_t defineid = 0;
        // 1 information, 2 equip, 3 the compose and get buttons.
        int pageType = 1;
        // The hero's slot an equip goes to.
        std::int64_t slot = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t defineid() const { return defineid_; }
    int pageType() const { return pageType_; }
    int enterType() const { return enterType_; }
    bool isCompose() const { return isCompose_; }
    const std::string& partnerId() const { return partnerId_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Text> have;
        std::array<WidgetRef<engine::ui::Text>, 3> attributes;
        WidgetRef<engine::Node> markPanel;
        WidgetRef<engine::ui::Text> markName;
        WidgetRef<engine::ui::CheckBox> mark;
        WidgetRef<engine::ui::Button> ok;
        WidgetRef<engine::ui::Button> equip;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::ui::Button> compose;
        DropinfoView::ItemHead head;
    };

    void build() override;
    void bindControls(WidgetBinder& binder);
    void registerEvents();
    void draw();
    void drawButtons();
    void closeAnimated(std::function<void()> then = {});
    void toggleMark();

    std::int64_t defineid_ = 0;
    int pageType_ = 1;
    std::int64_t slot_ = 0;
    std::int64_t haveCount_ = 0;
    bool isCompose_ = false;
    int enterType_ = 1;
    std::string partnerId_;

    std::optional<Widgets> widgets_;
    float getHomeX_ = 0;
};

HG_WINDOW_ARGS(UI_DropInfoJueXing, DropInfoJueXingUI::Args);
