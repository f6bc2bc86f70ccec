#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/Controls.h"

#include <memory>
#include <optional>

// The outfit hub `UI_DressMain`: the top bar, five tabs and the back button over its child windows, the
// outfit window `UI_Dress` for tabs 1, 2, 3 and 5 and the atlas `UI_Atlas` for tab 4. A caller shows it and
// then asks for a tab with DRESS_UPDATE_PAGE; every show rebuilds the outfit model.
class DressMainUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "dress_MainLayer";
    static constexpr int kTabs = 5;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Tab t: shows the window it needs and tells the child windows (DRESS_NOTIFY_PAGETYPE).
    void selectPage(int page);
    int pageIndex() const { return pageIndex_; }
    // The new-player guide's locator.
    engine::ui::Widget* getBackBtn() const { return widgets_->back; }

    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> back;
    };
    void build() override;
    void teardown() override;
    static bool isOutfitPage(int page) { return page == 1 || page == 2 || page == 3 || page == 5; }

    int pageIndex_ = 0;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    // Set while the tab group reports a tab this window chose itself.
    bool selecting_ = false;
};
