#pragma once

#include "app/global/HookBag.h"

// The cross-server contest (the points match and the championship arena); this header is all the rest of the
// client may use of it.

#include "app/public/KFPacket.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/LineupLookup.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The requests others send: the points match's entry and its win-count rewards (silent: no awaited reply),
// the championship's ranking rewards.
void reqEnterPaiming(bool silent = false);
void reqWinTimsEnc(bool silent = false);
void reqOpenArenaSortEnc(bool silent = false);

// The window that picks the camp of a contest formation: the bonus it shows.
struct SelectCampArgs {
    int bonus = 10;  // per cent
};

namespace crossserver {

// The championship's last fight, held for the result window, and the fight count it uses up.
const std::optional<pkt::SC_KFBattle>& getBattleResult();
void decArenaTimes();
// The contest's red point; with `showEntry` its quick entry in the mode hub follows it.
bool checkRedpoint(bool showEntry = true);
// The mode hub's first request of a session: the points-match fields are cleared once.
bool getIsFirstSendMsg();
void setIsFirstSendMsg(bool sent);
void clear();

// What the contest asks of the features built above it, one hook per operation. Each starts as a logged
// no-op and is replaced by the owning feature when it loads.
struct Ports : hookbag::PortSet {
    // The world boss takes the picked camp for its formation (`selectWorldBossFormation`).
    HG_PORT(selectWorldBossFormation, void(int camp));
};
// The contest announces a red point worked out again with `EVT::CROSS_REDPOINT_CHANGED`; the mode hub's red
// points follow it.

Ports& ports();

}  // namespace crossserver

HG_WINDOW_ARGS(UI_SELECT_CAMP, SelectCampArgs);
