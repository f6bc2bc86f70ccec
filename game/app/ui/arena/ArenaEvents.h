#pragma once

// The arena's notices to its windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/ArenaPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/ui/arena/ArenaDataPool.h"

// The result of a sweep (a fight the server settled without playback).
HG_EVT(ARENA_RESULTFIGHT, 303);
HG_EVENT(ARENA_RESULTFIGHT, (pkt::S2C_ArenaEnterBattle, reply));
// The sweep asked for at the confirm window: the opponent, how many fights, and whether energy items are
// used.
HG_EVT(ARENA_SETFIGHTINFO, 304);
HG_EVENT(ARENA_SETFIGHTINFO, (ArenaObject, object), (int, count), (bool, isAuto));
// The best-rank cue to show.
HG_EVT(ARENA_UPCUE, 305);
HG_EVENT(ARENA_UPCUE, (pkt::S2C_ArenaHighestRankReward, cue));

HG_EVT(ARENA_UPDATELIST, 300);
HG_EVT(CHECKLINEUP_UPDATELIST, 30002);
HG_EVT(LOOKDOWNSERVICE_END, 30259);
HG_EVT(LOOKDOWNSERVICE_STATE, 30260);
HG_EVT(LOOKDOWNSERVICE_TIME, 30261);
HG_EVT(LOOKDOWN_MAIN, 30262);
