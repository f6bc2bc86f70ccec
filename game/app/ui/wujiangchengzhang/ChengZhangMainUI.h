#pragma once

// The hero growth window `ChengZhangMainUI` (`UI_ChengZhangMain`, no arguments): the frame of one hero's
// eight growth tabs. A caller shows it and then raises `OPEN_WJCZ_CHILD_UI`(hero, tab, position); the frame
// opens the tab's own window over itself and hands it the hero. Tab windows replace each other through their
// shared registry group; the frame never hides the previous one itself.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ChengZhangMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroDevelop_Main.csb";
    static constexpr int kTabs = 8;
    static constexpr int kTopBarStyle = 1;
    static constexpr const char* kBackground = "ui/background/huishoubeijing.png";
    static constexpr const char* kSoulGridBackground = "ui/hunge/BG.jpg";
    static constexpr const char* kDeificationBackground = "ui/background/bg_fengshen.png";

    using TabArgs = GrowthTabArgs;

    struct Tab {
        int functionId = 0;
        int openLevelId = 0;
        WindowId window{};
    };
    static const std::array<Tab, kTabs>& tabs();
    // The tab window of a tab number; none outside 1 to 8.
    static std::optional<WindowId> tabWindow(int tab);
    // Whether the tab's enable rule lets the player into it for the hero (tab 1 to 8).
    static bool isTabEnabled(const bag::HeroRecord& hero, int tab);
    // What a tap on a locked tab says.
    static std::string lockedReason(const bag::HeroRecord& hero, int tab);
    // Rule 8's first half: the eighth tab button is hidden for the hero.
    static bool isSoulSpiritHidden(const bag::HeroRecord& hero);

    void onShow(const UIArgs& args) override;
    void onHide() override;

    int currentTab() const { return tab_; }
    const bag::HeroPtr& hero() const { return hero_; }
    std::optional<int> position() const { return position_; }

  private:
    struct TabButton {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::Node> checked;
        WidgetRef<engine::Node> unchecked;
        WidgetRef<engine::Node> disabled;
    };
    struct Widgets {
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ScrollView> tabRow;
        std::array<TabButton, kTabs> tabs;
    };

    void build() override;
    void teardown() override;
    void onOpenChild(bag::HeroPtr hero, int tab, std::optional<int> position);
    void refreshTabs();
    void refreshSoulSpirit();
    void showCurrentTab();
    void touchTab(int tab);
    void back();
    void returnStep();

    std::optional<Widgets> widgets_;
    bag::HeroPtr hero_;
    int tab_ = 1;
    std::optional<int> position_;
};
