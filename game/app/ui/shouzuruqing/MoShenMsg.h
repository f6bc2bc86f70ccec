#pragma once

// The demon invasion's message module `MoShenMsg`: the five requests, the handlers of the demon records, the
// attacks, reports, deaths, shares, rankings and merit claims, the merit-reward check with the hub's quick
// entry, the combined red point with the world boss, and the claimed-reward lists of `SC_PlayerComTable`.

#include "app/public/PlayerPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include <cstdint>
#include <vector>

// Attacks the demon of that owner (kind 1 ordinary, 2 all-out).
void CSMonsterUpRequestPk(const std::string& ownerid, std::uint32_t pvmtype);
void CSMonsterUpShare();
void CSMonsterUpGetSortList();
void CSMonsterUpGetGxRewards(const std::vector<std::uint32_t>& ids, std::uint8_t onekey);

namespace MoShenMsg {

// Today's merit (0 when absent) and the level whose band the merit rewards follow (35 when absent, the
// player's level when 0).
std::int64_t todayMerit();
std::int64_t meritLevel();
// The merit a `MonsterReward` row needs in the player's band; 0 for none.
std::int64_t needOf(std::int64_t rewardId);
// Claimable: not claimed today, a need above 0 and at most today's merit.
bool isClaimable(std::int64_t rewardId);
// The first `MonsterReward` ids that can be claimed now, in table order.
std::vector<std::uint32_t> claimableIds();

void onComeUp(const pkt::SC_MonsterUpCome& msg);
void onRequestList(const pkt::SC_MonsterUpRequestListRet& reply);
void onRequestPk(const pkt::SC_MonsterUpRequestPkRet& reply);
void onPkReport(const pkt::SC_MonsterUpPkReport& msg);
void onDead(const pkt::SC_MonsterUpDead& msg);
void onShare(const pkt::SC_MonsterUpShareRet& reply);
void onSortList(const pkt::SC_MonsterUpGetSortListRet& reply);
void onGxRewards(const pkt::SC_MonsterUpGetGxRewardsRet& reply);
void onPlayerComTable(const pkt::SC_PlayerComTable& msg);

void registerHandlers();

}  // namespace MoShenMsg
