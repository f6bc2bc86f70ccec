#pragma once

// The server boss's damage ranking `ArenaLookDownServiceRankUI` (2403), opened by the pool when the ranking
// reply arrives. Three tabs: the reward bands of `despise` in two tables, the damage ranking (shown first,
// reloaded each time its tab is chosen) and the three lucky players (built once).

#include "app/public/ArenaPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/DespiseTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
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
    engine::ui::TableView* rewardTable(int which) const {
        return rewardTables_[which == 1 ? 0 : 1].view().get();
    }
    engine::ui::TableView* rankingTable() const { return rankingTable_.view().get(); }
    engine::ui::ListView* luckyList() const { return widgets_->luckyList; }
    engine::ui::Text* myRank() const { return widgets_->myRank; }

  private:
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 3> boxes;
        std::array<WidgetRef<engine::Node>, 3> pages;
        WidgetRef<engine::ui::ListView> luckyList;
        WidgetRef<engine::ui::Text> myRank;
    };
    static constexpr std::size_t kRewardSlots = 4;
    struct RewardSlot {
        WidgetRef<engine::Node> item;
        WidgetRef<engine::ui::ImageView> board;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> colour;
        WidgetRef<engine::ui::Text> count;
    };
    struct RewardRow {
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::Node> slotsBack;
        std::array<RewardSlot, kRewardSlots> slots;
    };
    // The head, coloured name, power and damage of a ranked or lucky player.
    struct PlayerFace {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> colour;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> damage;
    };
    struct PlayerRow {
        PlayerFace player;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::ImageView> crown;
        WidgetRef<engine::Node> lucky;
    };
    void build() override;
    void addLuckPage();
    void updateRankInfo();
    static PlayerFace bindPlayer(WidgetBinder& binder);
    static void paintPlayer(const PlayerFace& parts, const pkt::LookDownServicetData& entry);
    // A reward row: band `index` of the table, or the lucky list after the last band.
    void drawReward(const RewardRow& row, std::size_t index, int which);
    void drawPlayer(const PlayerRow& row, const pkt::LookDownServicetData& entry, std::size_t position);

    std::vector<gamedata::DespiseRow*> bands_;
    int tab_ = 0;
    std::optional<Widgets> widgets_;
    std::array<ClonedRows<RewardRow>, 2> rewardTables_;
    ClonedRows<PlayerRow> rankingTable_;
    engine::Node::Ptr rewardModel_;
    engine::Node::Ptr playerModel_;
    engine::Node::Ptr luckyModel_;
};
