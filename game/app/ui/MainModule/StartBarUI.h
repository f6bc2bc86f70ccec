#pragma once

// The start bar `StartBarUI` (`UI_STARTBAR`): the bottom bar of the main scene with six tabs that open the
// six hub windows (main city, lineup, dungeons, game modes, bag, store) and mark the one in front. The main
// scene opens it when entered; it opens the main city screen as its first tab, serves the back key's return
// to the current tab and carries the red points of four tabs.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Widget.h"

#include <array>
#include <optional>

class StartBarUI : public GameUI {
  public:
    static constexpr const char* kLayout = "StartBar.csb";
    static constexpr int kTabs = 6;
    // Any number outside 1..6 hides every mark.
    static constexpr int kNoTab = 99;
    // Tab k opens kTabWindows[k - 1].
    static constexpr const std::array<WindowId, kTabs>& kTabWindows = GameScene::kStartBarWindows;
    // The tab of a tab window; nothing for other windows.
    static std::optional<int> tabOf(WindowId window);

    void onShow(const UIArgs& args) override;

    // Opens the tab's window; false when the open was held back for the hero destiny tab's prompt.
    bool openUiByIndex(int tab, bool resetLineupPosition = true);
    // The back key: closes everything above the bar and returns to the current tab.
    void openUiByCurIndex();
    void updateTabStatus(int tab);
    void onUiShowed(int windowId);
    void onUiHided(int windowId);

    // The guide's locator: the button of the tab.
    engine::ui::Widget* getBtn(int tab) const;
    int showIndex() const { return showIndex_; }
    // The marked tab; nothing when no mark shows.
    std::optional<int> markedTab() const;

  private:
    struct Tab {
        WidgetRef<engine::ui::Widget> button;
        // The mark of the tab in front.
        WidgetRef<engine::Node> select;
    };
    struct Widgets {
        std::array<Tab, kTabs> tabs;
    };

    void build() override;
    void onTabReleased(int tab);

    int showIndex_ = 1;
    std::optional<Widgets> widgets_;
};
