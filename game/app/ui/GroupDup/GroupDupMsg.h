#pragma once

// The team dungeon's requests and the handlers of its replies (`GroupDupMsg`), registered when the module
// loads so replies and pushes are handled whether or not a team-dungeon window is open. The guid of every
// room request is the pool's `guidOfRoom`; outside a room it goes out empty.

#include <cstdint>
#include <string>
#include <vector>
#include "app/ui/GroupDup/GroupDup.h"

void reqGroupDupCreateRoom(std::uint32_t dupid);
void reqGroupDupCloseRoom(const std::string& guid);
// Type 0 a single challenge, 1 the room's challenge.
void reqGroupDupBeginBattle(const std::string& guid, std::uint8_t type, std::uint32_t dupid);
void reqGroupDupInvitationList();
void reqGroupDupInvite(const std::string& guid, const std::string& recvpid);
void reqGroupDupAgreeInvite(const std::string& sendpid, const std::string& guid);
void reqGroupDupGoOutRoom(const std::string& guid);
void reqGroupDupKickRoom(const std::string& guid, const std::string& kickpid);
void reqGroupDupChangeOrder(const std::string& guid, std::uint8_t posone, std::uint8_t postwo);
// Seven slot codes (see the room's formation).
void reqGroupDupSelectHero(const std::string& guid, const std::vector<std::uint8_t>& herolist);
void reqGroupDupAutoMatch(std::uint32_t dupid);
void reqGroupDupCancelAutoMatch();
void reqGroupDupBuyRewardTimes(std::uint32_t buytimes);
void reqGroupDupBuySortData();

namespace GroupDupMsg {

inline constexpr const char* kModule = "app/ui/GroupDup/GroupDupMsg";
inline constexpr const char* kBuyTimesUsedUp = "今日购买次数已用完";
inline constexpr const char* kBuyTimesTitle = "组队副本挑战次数";
inline constexpr const char* kRoomClosed = "Vashtor, 房间已经关闭, 请重新组队！";
inline constexpr const char* kRoomGone = "Vashtor, 房间已不存在！";
inline constexpr const char* kRoomFull = "Vashtor, 房间人数已满！";
inline constexpr const char* kKicked = "Vashtor, 你已被房主移出房间。";

// "创建房间失败, 请" + the wait + "后创建。"
std::string createFailedTip(std::uint32_t endtime);

// The buy buttons of the main window and the room: the used-up tip when nothing can be bought today,
// otherwise the buy-times dialog priced by the day's purchases.
void tryBuyRewardTimes();
// The dialog's confirm: short coupons open the not-enough window and send nothing.
void confirmBuyRewardTimes(double price, std::int64_t count);

void onModuleLoad();

}  // namespace GroupDupMsg
