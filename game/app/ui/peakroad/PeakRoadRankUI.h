#pragma once

// The ranking window `PeakRoadRankUI` (`UI_PeakRoadRank`, no arguments): a tab with the rank reward bands and
// a tab with the bounty ranking held by the pool (each player's lineup can be viewed), and the player's own
// rank with the rewards of its band and of the next better one. It asks for nothing: the ranking comes with
// every opponent request.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/peakroad/PeakRoadViews.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

class PeakRoadRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakroad_rank.csb";
    static constexpr int kRewardTab = 1;
    static constexpr int kRankingTab = 2;

    void onShow(const UIArgs& args) override;

    // The player's place in the held ranking, from 1; 0 when not ranked.
    static std::size_t myRank();
    void selectTab(int tab);
    int shownTab() const { return tab_; }

  private:
    struct BandRow {
        WidgetRef<engine::ui::Text> rank;
        std::array<PeakRoadViews::RewardSlot, 2> slots;
    };
    struct PlayerRow {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> score;
        std::string playerId;
    };
    struct Widgets {
        WidgetRef<engine::Node> wind;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
        std::array<WidgetRef<engine::ui::Widget>, 2> panels;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::Node> noRank;
        WidgetRef<engine::Node> rankReward;
        std::array<WidgetRef<engine::ui::Text>, 2> current;
        std::array<WidgetRef<engine::ui::Text>, 2> next;
    };

    void build() override;
    void fillOwnRank();
    void drawBand(BandRow& row, std::size_t index);
    void drawPlayer(PlayerRow& row, std::size_t index);

    std::optional<Widgets> widgets_;
    int tab_ = 0;
    PeakRoadViews::ClonedTable<BandRow> bands_;
    PeakRoadViews::ClonedTable<PlayerRow> players_;
};
