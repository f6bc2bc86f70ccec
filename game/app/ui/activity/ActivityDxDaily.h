#pragma once

// The recharge sign-in page (`AdvancedSign`, "豪华签到"): the days of the server's recharge sign-in cycle,
// each claimable once the player recharged that day (the server decides); a claimable day stays so after
// it passed. Day d pays the `High` list of `signenc` row d, or d + 30 with `RewardType` 2.

#include "app/public/WelfarePacket.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/common/SignInViews.h"

#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ChargeSignRecord {

const std::optional<pkt::SC_ChargeSign>& get();
// The `signenc` row the day pays from.
std::int64_t rowOfDay(std::int64_t day);
std::vector<RewardEntry> rewardsOfDay(std::int64_t day);
// Claimable days first, then days not achieved, then claimed ones, each by day.
void sortDays(std::vector<pkt::SC_DaySign>& days);
// On while a day is claimable or today's recharge is still to be made.
bool tipOn();
// What a day's row shows: nothing, the not-open stamp, the recharge button, the claim button, the claimed
// stamp.
enum class Control { None, NotOpen, Recharge, Claim, Claimed };
Control controlOf(const pkt::SC_DaySign& day);
// The day of the claim last sent, until its reply.
std::optional<std::uint32_t> pendingDay();
void setPending(std::uint32_t day);
void reportTip();
void forgetTip();
void onChargeSign(const pkt::SC_ChargeSign& record);
void onClaimReply(const pkt::SC_ChargeSignReward& reply);
void reset();

}  // namespace ChargeSignRecord

class ActivityDxDaily : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityCommonLayer.csb";

    void build();
    void updateUI();
    void checkTip();
    void signUp(std::uint32_t day);
    // The days in the order shown.
    const std::vector<pkt::SC_DaySign>& days() const { return days_; }

  private:
    struct Row;
    std::shared_ptr<Row> bindRow(WidgetBinder& row);
    void drawRow(Row& row, std::size_t index);

    engine::Node::Ptr rowModel_;
    engine::Node::Ptr itemModel_;
    SignInViews::SpacedTable<Row> table_;
    std::vector<pkt::SC_DaySign> days_;
};
