#pragma once

#include "app/public/AllChargeRankPacket.h"
#include "app/ui/GameUI/WidgetRef.h"

// The all-server recharge ranking page: the page node the common-activity renderer shows for a common
// activity of kind `QFChargeRank`. Two tabs: the ranking with the player's own score and rank, and the reward
// bands of `repaidgifts_qf`. It claims nothing; each handed-over record asks the server for the ranking.

#include "app/public/CommonPacketActivity.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/RankPageParts.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct QFRankBand {
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::vector<RewardEntry> reward;
};

enum class QFEndPanel { Running, JustEnded, Ended };

namespace QFCongZhiRankRules {
// The rows of `repaidgifts_qf` in table order.
std::vector<QFRankBand> bands();
// Running while time is left, just ended for the 300 seconds after the end, ended after.
QFEndPanel endPanel(std::int64_t endtime, std::int64_t now);
// Text 110341 of the single place, or 110342 of the range.
std::string bandText(const QFRankBand& band);
}  // namespace QFCongZhiRankRules

class ActivityQFCongZhiRank : public engine::ui::Layout, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "activity_ActivityCommonLayer4";

    // The page, made on the first call after each ACTIVITY_REMOVEPAGE.
    static engine::Node::Ptr create();
    // The record fetched again for the activity id: asks for the ranking and redraws the end time.
    static void updateInfo(const pkt::ActivityOneItem& record, std::int64_t id);
    // The activity id of the last record the page was given; nothing on a new page.
    static std::optional<std::int64_t> shownActivity();
    static void reqeatAllChargeRankMain();
    static ActivityQFCongZhiRank* instance();

    void build();
    void showEnd(std::int64_t endtime);
    void updateUI(const pkt::SC_AllChargeRankMain& reply);
    void onFuncEvent(int index) override;
    void setModelInfo1(engine::Node& row, std::size_t position);
    void setModelInfo2(engine::Node& row, std::size_t index);

    int currentTab() const { return tab_; }
    const std::vector<QFRankBand>& rankBands() const { return bands_; }
    engine::ui::ListView* rankList() const { return widgets_ ? widgets_->rankList.get() : nullptr; }
    engine::ui::ListView* rewardList() const { return widgets_ ? widgets_->rewardList.get() : nullptr; }
    engine::Node* emptyLabel() const { return widgets_ ? widgets_->empty.get() : nullptr; }
    engine::ui::Text* rankLabel() const { return widgets_ ? widgets_->myRank.get() : nullptr; }
    engine::ui::Text* endTimeLabel() const { return widgets_ ? widgets_->endTime.get() : nullptr; }
    std::optional<QFEndPanel> shownPanel() const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> rankList;
        WidgetRef<engine::ui::ListView> rewardList;
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::ui::Text> myScore;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Text> endTime;
        WidgetRef<engine::Node> running;
        WidgetRef<engine::Node> justEnded;
        WidgetRef<engine::Node> ended;
    };
    std::optional<Widgets> widgets_;
    void reloadRanks();

    std::vector<QFRankBand> bands_;
    std::vector<pkt::AllChargeRankPlayerData> ranks_;
    int tab_ = 0;
    std::shared_ptr<CheckPageUI> tabs_;
    rankpage::Models models_;
};
