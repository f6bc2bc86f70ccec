#pragma once

// The guild ranking window `LegionRanking` (`UI_LegionRanking`): the guilds by level and by dungeon
// progress, with the own guild's place in each. Fresh lists are asked for on every show; each reply redraws
// both lists and returns to the level tab.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>

class LegionRanking : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DungeonOrderList.csb";
    static constexpr const char* kRowLayout = "legion_LegionOrderListItem.csb";
    static constexpr int kLevelTab = 1;
    static constexpr int kDungeonTab = 2;

    void onShow(const UIArgs& args) override;
    void updateUI();
    void selectTab(int tab);
    int tab() const { return tab_; }
    engine::ui::ListView* list(int tab) const {
        return tab == kLevelTab ? widgets_->level : widgets_->dungeon;
    }
    std::size_t rowCount(int tab) const { return tab == kLevelTab ? levelCount_ : dungeonCount_; }

  private:
    // A tab and its check marks.
    struct Tab {
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::Node> check;
        WidgetRef<engine::Node> uncheck;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        Tab levelTab;
        WidgetRef<engine::ui::ListView> level;
        WidgetRef<engine::ui::ListView> dungeon;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::Node> empty;
        Tab dungeonTab;
    };

    void build() override;
    static Tab bindTab(WidgetBinder& binder, const std::string& name, std::function<void()> tap);
    static void markTab(const Tab& tab, bool marked);
    void fillRow(engine::Node& row, int rankList, std::size_t place);

    std::optional<Widgets> widgets_;
    std::size_t levelCount_ = 0;
    std::size_t dungeonCount_ = 0;
    int tab_ = kLevelTab;
};
