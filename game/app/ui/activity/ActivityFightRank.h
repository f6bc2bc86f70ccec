#pragma once

#include "app/ui/GameUI/WidgetRef.h"

// The power ranking page (`FightRank`, "战力榜") of the opening event: the reward bands of `day7zdl`, the
// server's power ranking and the one claim of a ranked player after the ranking ends. Its two countdowns
// live in the seven-day pool; the page registers once the reward period has time left.

#include "app/public/CommonPacketActivity.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/RankPageParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FightRankBand {
    std::int64_t defineid = 0;
    std::int64_t nextdefineid = 0;
    std::vector<RewardEntry> rewards;
};

enum class FightRankClaim { Grey, Hidden, Active, Claimed };

namespace FightRankRules {
// The `day7zdl` rows by `defineid`.
std::vector<FightRankBand> bands();
std::string bandText(const FightRankBand& band);
// The own player's rank in the list (the last entry with the guid); 0 when absent.
std::int64_t ownRank(const std::vector<pkt::OneDay7Zdl>& list, const std::string& guid);
// The countdown line: "结束时间：" while the ranking runs, "领奖时间：" in the reward period, "" after.
std::string countdown(std::int64_t endLeft, std::int64_t rewardLeft);
FightRankClaim claimState(bool claimed, std::int64_t endLeft, std::int64_t rank);
bool tip(bool claimed, std::int64_t endLeft, std::int64_t rank);
}  // namespace FightRankRules

struct FightRankData {
    static FightRankData& get();

    std::vector<pkt::OneDay7Zdl> list;
    bool registered = false;

    void reset() { *this = FightRankData{}; }
};

void sendDay7ZdlGetListEvent();
void sendDay7ZdlGetRewardsEvent();
// Registers the page once while the reward period has time left; never in review mode.
void registFightRankAvt();

class ActivityFightRank : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityFightRank";

    ~ActivityFightRank() override;
    void build();
    void cleanup() override;
    void setBaseInfo();
    void updateTime();
    void updateUI();
    void selectedEvent(int tab);

    engine::ui::ListView* rankList() const { return widgets_ ? widgets_->rankList.get() : nullptr; }
    engine::ui::ListView* rewardList() const { return widgets_ ? widgets_->rewardList.get() : nullptr; }
    engine::ui::Text* timeLabel() const { return widgets_ ? widgets_->time.get() : nullptr; }
    engine::ui::Text* rankLabel() const { return widgets_ ? widgets_->myRank.get() : nullptr; }
    engine::ui::Button* claimButton() const { return widgets_ ? widgets_->get.get() : nullptr; }
    engine::Node* claimedImage() const { return widgets_ ? widgets_->got.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> rankList;
        WidgetRef<engine::ui::ListView> rewardList;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::Node> got;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
    };
    std::optional<Widgets> widgets_;
    void reloadRewards();
    void fillRank(engine::Node& row, std::size_t position, const pkt::OneDay7Zdl& entry);
    void fillBand(engine::Node& row, const FightRankBand& band);

    std::vector<FightRankBand> bands_;
    rankpage::Models models_;
};

namespace ActivityFightRankPage {
ActivityFightRank* instance();
}  // namespace ActivityFightRankPage
