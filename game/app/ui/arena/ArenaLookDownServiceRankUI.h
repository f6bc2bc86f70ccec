#pragma once

// The server boss's damage ranking `ArenaLookDownServiceRankUI` (2403), opened by the pool when the ranking
// reply arrives. Three tabs: the reward bands of `despise` in two tables, the damage ranking (shown first,
// reloaded each time its tab is chosen) and the three lucky players (built once).

#include "app/public/ArenaPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/DespiseTable.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ArenaLookDownServiceRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_LookDownServiceRank.csb";
    static constexpr std::size_t kLuckyRows = 3;

    // The rank text of a band: one rank (text 110341), a range (110342) or from a rank to the last.
    static std::string bandText(const gamedata::DespiseRow& row);

    void checkBoxEvent(int tab);
    int selectedTab() const { return tab_; }
    engine::ui::TableView* rewardTable(int which) const { return rewardTables_[which == 1 ? 0 : 1].get(); }
    engine::ui::TableView* rankingTable() const { return rankingTable_.get(); }
    engine::ui::ListView* luckyList() const { return widgets_->luckyList; }
    engine::ui::Text* myRank() const { return widgets_->myRank; }

  private:
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 3> boxes;
        std::array<WidgetRef<engine::Node>, 3> pages;
        WidgetRef<engine::ui::ListView> luckyList;
        WidgetRef<engine::ui::Text> myRank;
    };
    void build() override;
    void addLuckPage();
    void updateRankInfo();
    // A reward cell: band `index` of the table, or the lucky list after the last band.
    void setModelRankInfo(engine::Node& cell, std::size_t index, int which);
    void setModelInfo(engine::Node& cell, const pkt::LookDownServicetData& entry, std::size_t position);
    engine::ui::TableViewCell::Ptr rewardCell(engine::ui::TableView* table, std::size_t index, int which);
    engine::ui::TableViewCell::Ptr rankingCell(engine::ui::TableView* table, std::size_t index);

    std::vector<gamedata::DespiseRow*> bands_;
    int tab_ = 0;
    std::optional<Widgets> widgets_;
    std::array<engine::ui::TableView::Ptr, 2> rewardTables_;
    std::array<std::shared_ptr<engine::ui::TableViewCallbacks>, 2> rewardDelegates_;
    engine::ui::TableView::Ptr rankingTable_;
    std::shared_ptr<engine::ui::TableViewCallbacks> rankingDelegate_;
    engine::Node::Ptr rewardModel_;
    engine::Node::Ptr playerModel_;
    engine::Node::Ptr luckyModel_;
};
