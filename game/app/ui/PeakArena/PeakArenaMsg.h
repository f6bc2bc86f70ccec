#pragma once

// The tournament's requests and reply handlers (module "app/ui/PeakArena/PeakArenaMsg"). Every request
// waits for its reply behind the waiting layer. The handlers are registered once for the run and work
// whether or not a tournament window is open; the two list replies open their windows through the window
// port that the tournament's window side fills.

#include "app/global/HookBag.h"
#include "app/public/ArenaPacket.h"

#include <cstdint>
#include <string>
#include <vector>

void reqInitPeakArenaData();
void reqPeakArenaFormation(const std::string& playerId, const std::string& targetId);
void reqPeakArenaPower(const std::string& targetId, std::int32_t betMoney = 0);
// Look type 0 the current champion, 1 a past one.
void reqPeakArenaFinalFormation(const std::string& playerId, std::uint32_t gsid, std::int32_t lookType);
void reqPeakArenaLastFinalList();
void reqPeakArenaBattleList(std::int32_t state);
// The battle report arrives as `SC_BattleReply` under `S2C_BattleQueue` (one id), which ends the wait; the
// battle plays as any other and ends in `BATTLE_OVER`.
void reqPeakArenaReplayBattle(const std::string& key);
// No tournament message carries a sign-up: the server signs players up by its own rules and reports it in
// the state (`MySignState`, `SignCount`), so this asks for the state again.
void reqPeakArenaSignUp();

namespace PeakArenaMsg {

inline constexpr const char* kModule = "app/ui/PeakArena/PeakArenaMsg";

// What the list replies open; the window side fills it when it loads.
struct WindowPort : hookbag::PortSet {
    HG_PORT(openLastWinners, void(const std::vector<pkt::TopArenaPlayerData>& list));
    HG_PORT(openBattleRecord, void(const std::vector<pkt::BattleList>& list));
};
WindowPort& windowPort();

// The tips of the cheer reply.
inline constexpr const char* kTipCheered = "助威成功！";
inline constexpr const char* kTipBattleRunning = "战斗进行中，无法助威！";

void onModuleLoad();

}  // namespace PeakArenaMsg
