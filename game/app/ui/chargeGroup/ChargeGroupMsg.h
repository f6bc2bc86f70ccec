#pragma once

// The group recharge's requests and replies (`app/ui/chargeGroup/ChargeGroupMsg`): top button 29 and its red
// point follow every state reply, whether the window is open or not; the tier rows of `rechargereward`
// keep the last entries received for the run.

#include "app/public/ChargeGroupPacket.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A reward row of the group recharge (`rechargereward`), with the server's entry paired with it.
struct RechargeRewardRow {
    static constexpr std::string_view kTable = "rechargereward";
    std::int64_t defineid = 0;
    std::int64_t reach = 0;
    std::int64_t quota = 0;
    std::int64_t number = 0;
    std::string icon;
    std::int64_t color = 0;
    std::vector<gamedata::RewardEntry> listitem;
    // From the last state reply; not columns.
    std::int32_t defineId = 0;
    std::int32_t rewardState = -1;
    std::int32_t chargeCount = 0;
};
HG_CONFIG_ROW(RechargeRewardRow, defineid, reach, quota, number, icon, color, listitem);

namespace ChargeGroup {

inline constexpr int kTopButton = 29;
inline constexpr int kTiers = 3;
inline constexpr std::int32_t kClaimable = 2;

void SendCS_ChargeGroupMain();
void SendCS_ChargeGroupGetReward(std::int32_t tier, std::int32_t defineId);
void RecvSC_ChargeGroupMain(const pkt::SC_ChargeGroupMain& reply);
void RecvSC_ChargeGroupGetReward(const pkt::SC_ChargeGroupGetReward& reply);

// The reply's list of a tier (1 to 3).
const std::vector<pkt::SC_CGOneItem>& tierList(const pkt::SC_ChargeGroupMain& reply, int tier);
bool anyClaimable(const std::vector<pkt::SC_CGOneItem>& list);
// The table's rows of a tier, in table order; empty when the table cannot be read (logged).
std::vector<RechargeRewardRow*> tierRows(int tier);
// "25小时1分1秒": every part always written, the hours not limited to a day.
std::string countdownText(std::int64_t seconds);

}  // namespace ChargeGroup
