#pragma once

// The guild ranking window `LegionRanking` (`UI_LegionRanking`): the guilds by level and by dungeon
// progress, with the own guild's place in each. Fresh lists are asked for on every show; each reply redraws
// both lists and returns to the level tab.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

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
    engine::ui::ListView* list(int tab) const { return tab == kLevelTab ? level_ : dungeon_; }
    std::size_t rowCount(int tab) const { return tab == kLevelTab ? levelCount_ : dungeonCount_; }

  private:
    void build() override;
    void fillRow(engine::Node& row, int rankList, std::size_t place) const;

    engine::Node* content_ = nullptr;
    engine::ui::CheckBox* levelTab_ = nullptr;
    engine::ui::CheckBox* dungeonTab_ = nullptr;
    engine::ui::ListView* level_ = nullptr;
    engine::ui::ListView* dungeon_ = nullptr;
    engine::ui::Text* myRank_ = nullptr;
    engine::Node* empty_ = nullptr;
    std::size_t levelCount_ = 0;
    std::size_t dungeonCount_ = 0;
    int tab_ = kLevelTab;
};
