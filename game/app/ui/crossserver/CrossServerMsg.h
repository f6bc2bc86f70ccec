#pragma once

// The points match's and the championship's requests. Each reply goes to `CrossServerDataPoll`, which
// sends the events the windows wait for; this module keeps no state. The silent flags send without an
// awaited reply; `reqCrossServerArenaPlayers` takes the other way round: true shows the waiting layer.

#include "app/ui/crossserver/Crossserver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CrossServerMsg {
inline constexpr const char* kModule = "app/ui/crossserver/CrossServerMsg";
}  // namespace CrossServerMsg

// Answered by a fresh `SC_OpenKFDlg`, which then opens the points-match window.
void reqRefreshTargetPaiming();
void reqChooseCamp(int camp);
void reqFightPaiming(const std::string& playerId);
void reqJifenRank(int camp);
void reqBuyJifenTimes(std::int64_t count);
void reqGetWinEnc(const std::vector<std::uint8_t>& wins, int onekey = 0);
void reqGetWinEnc(std::uint8_t wins, int onekey = 0);
void reqCrossServerArenaPlayers(bool wait = false);
void reqFightToPlayer(const std::string& playerId);
void reqBuyArenaTimes(std::int64_t count);
void reqArenaSort();
void reqGetArenaSortEnc(std::uint32_t rank);
void reqQueryInvite();
