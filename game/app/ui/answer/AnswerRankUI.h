/*
 * Declares a window that is also the host of its own tab control: GameUI supplies build, and
 * CheckPageHost the tab callback. The bound widgets, the tables and the tabs are created in build,
 * so the refresh and tab methods may only run after it.
 */
#pragma once

// The quiz ranking (`AnswerRankUI`, `UI_AnswerRankUI`, no arguments): tab 1 the ranked players with the
// rewards of each place, tab 2 the reward rows by rank range. It opens with the request, shows the list
// the pool held before and redraws the ranking once for the reply.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/answer/AnswerTables.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Text;
}

class AnswerRankUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "answerRankLayer.csb";
    // Ids of configured texts. The level and one-rank texts take one number, the range text takes
    // two, first and last rank.
    static constexpr std::int64_t kNotRankedText = 110200;
    static constexpr std::int64_t kLevelText = 110211;
    static constexpr std::int64_t kCountText = 110229;
    static constexpr std::int64_t kOneRankText = 110341;
    static constexpr std::int64_t kRangeText = 110342;

    void onFuncEvent(int tab) override;
    // The place is the player's own, 0 or below for unranked. With initial set, the call fills the
    // texts but leaves the one table reload for later.
    void refreshUI(std::int64_t place, bool initial = false);
    int curPage() const { return curPage_; }
    engine::ui::TableView* rankTable() const { return rankTable_.get(); }
    engine::ui::TableView* rewardTable() const { return rewardTable_.get(); }
    // The reward rows the second tab lists.
    static std::vector<const QuweiJiangliRow*> rewardRows();

  private:
    // Parts found once in build. The three models are hidden patterns: two for the table rows, one
    // for a reward icon.
    struct Widgets {
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Text> myScore;
        WidgetRef<engine::ui::Widget> rankModel;
        WidgetRef<engine::ui::Widget> rewardModel;
        WidgetRef<engine::ui::Widget> itemModel;
        WidgetRef<engine::Node> rankPage;
        WidgetRef<engine::Node> rewardPage;
    };
    void build() override;
    // The ranking flag picks both the row type and its data source, so it must match the model
    // passed in.
    engine::ui::TableView::Ptr makeTable(engine::Node* panel, engine::ui::Widget* model, bool ranking);
    struct RankRow {
        WidgetRef<engine::ui::ImageView> knight;
        WidgetRef<engine::ui::ImageView> color;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::Node> bg;
        WidgetRef<engine::Node> vipFrame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> server;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::ScrollView> strip;
    };
    struct RewardRow {
        WidgetRef<engine::ui::Text> range;
        WidgetRef<engine::ui::ImageView> crown;
        WidgetRef<engine::ui::ScrollView> strip;
    };
    static RankRow bindRankRow(WidgetBinder& binder);
    static RewardRow bindRewardRow(WidgetBinder& binder);
    void drawRankRow(RankRow& row, std::size_t index);
    void drawRewardRow(RewardRow& row, std::size_t index);
    // Shared by both row kinds; the scale applies to the icons, the gap to the space around them.
    void fillStrip(engine::ui::ScrollView& strip, const std::vector<QuweiReward>& rewards, float scale,
                   float gap);

    // 0 until the first tab callback, then the number of the shown tab.
    int curPage_ = 0;
    // True until the first refresh after the initial one, which clears it and reloads the ranking.
    bool first_ = true;
    // Empty until build fills it; the methods read it without a check.
    std::optional<Widgets> widgets_;
    engine::ui::TableView::Ptr rankTable_;
    engine::ui::TableView::Ptr rewardTable_;
    std::shared_ptr<CheckPageUI> tabs_;
};
