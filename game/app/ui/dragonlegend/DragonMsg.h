#pragma once

// The five-player team battle's requests and reply handlers; every reply goes to `DragonDataPool` and the
// windows hear of it by event. The team kind is 1 unless a caller names another.

#include <cstdint>
#include <string>
#include "app/ui/dragonlegend/Dragonlegend.h"

namespace DragonMsg {
inline constexpr const char* kModule = "app/ui/dragonlegend/DragonMsg";
}  // namespace DragonMsg

// The two kinds of invitation.
namespace DragonEnum {
inline constexpr int INVITATION_HAN = 1;
inline constexpr int INVITATION_FRIEND = 2;
}  // namespace DragonEnum

void reqSetDragonTeamData(int value);
void reqBuyDragonTimes(std::int64_t count);
void reqCreateTeam(int kind = DragonMsg::kTeamType);
void reqAutoTeam(int kind, int flag);
void reqEnterAutoTeam(int kind = DragonMsg::kTeamType);
void reqLeaveAutoTeam(int kind = DragonMsg::kTeamType);
void reqChangePos(int src, int target);
void reqLeaveTeam();
void reqKickMemeber(const std::string& playerId);
void reqBattleReady(int ready);
void reqQuickInvite();
void reqInviteFriend(const std::string& playerId);
void reqBeginDragonBattle(int begin = 1);
void reqTeamSortSelect(int kind = DragonMsg::kTeamType);
void send_requestTeam(int kind, const std::string& leaderId);
void sendTeamBattleBack();
void send_TeamDisagreeOne(int kind, const std::string& playerId);
// The purchase of battles with reward: the allowance of the VIP level, the dialog, the price check.
void tryBuyDragonTimes();
// The team battle records (waits for SC_GetTeamLogList) and one record's replay (waits for
// SC_GetTeamOneLogInfo).
void reqTeamLogList();
void reqTeamOneLog(std::uint8_t position);
