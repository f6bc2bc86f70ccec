#pragma once

// The glaze-ball rankings (`ActivityGlazeBallRankUI`, `UI_ActivityGlazeBallRank`): tab 1 the ordinary
// ranking, tab 2 the elite one (with each player's server), tab 3 both reward lists of `BallrankingAward`.
// No tab is chosen until the first ordinary ranking reply.

#include "app/public/GlazeBallPacket.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/wubao/GlazeBallTables.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class CheckBox;
class Text;
}  // namespace engine::ui

class ActivityGlazeBallRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "GlazeBall_Rank.csb";
    static constexpr std::int64_t kEliteNote = 110653;
    static constexpr std::int64_t kEliteNoteValue = 42000;
    static constexpr std::int64_t kOneRankText = 110341;
    static constexpr std::int64_t kRankRangeText = 110342;
    static constexpr std::int64_t kCountText = 110229;
    static constexpr int kRewardPlaces = 4;
    static constexpr std::size_t kRewardTexts = 3;

    // The rank text of a reward row: one rank, or the first and last of a range.
    static std::string rankText(const BallRankingAwardRow& row);
    // The x of item place i (from 1) of n spread over a background of that width.
    static float placeX(float backgroundWidth, int n, int i, float placeWidth);

    void update();
    void checkBoxEvent(int tab);
    int curPage() const { return curPage_; }
    engine::ui::TableView* rankTable() const { return rankTable_.get(); }

  private:
    struct PlayerRow {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> color;
        WidgetRef<engine::ui::Text> place;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> server;
        WidgetRef<engine::ui::Text> score;
        std::array<WidgetRef<engine::ui::Text>, kRewardTexts> rewards;
    };
    struct RewardPlace {
        WidgetRef<engine::Node> place;
        WidgetRef<engine::ui::ImageView> board;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> color;
        WidgetRef<engine::ui::Text> num;
    };
    struct RewardRow {
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::Node> background;
        std::array<RewardPlace, kRewardPlaces> places;
    };

    void build() override;
    static PlayerRow bindPlayerRow(WidgetBinder& binder);
    static RewardRow bindRewardRow(WidgetBinder& binder);
    void setModel(PlayerRow& row, std::size_t rank);
    void setModelInfo(RewardRow& row, const BallRankingAwardRow& reward, int list);

    int curPage_ = 0;
    std::vector<pkt::FiveBaoLiuLISort> data_;
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 3> btnList;
        WidgetRef<engine::Node> ownInfo;
        WidgetRef<engine::ui::Text> ownRank;
        WidgetRef<engine::Node> tip1;
        WidgetRef<engine::ui::Text> tip2;
        WidgetRef<engine::Node> tipTxt;
        WidgetRef<engine::Node> rankArea;
        WidgetRef<engine::Node> rewardPage;
        WidgetRef<engine::ui::Widget> playerModel;
        WidgetRef<engine::ui::Widget> rewardModel;
    };
    std::optional<Widgets> widgets_;
    std::vector<BallRankingAwardRow> rewardList_;
    engine::ui::TableView::Ptr rankTable_;
    engine::ui::TableView::Ptr ordinaryTable_;
    engine::ui::TableView::Ptr eliteTable_;
};
