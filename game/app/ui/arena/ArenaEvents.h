#pragma once

// The arena's notices to its windows.

#include "app/global/EventPayload.h"
#include "app/public/ArenaPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/ui/arena/ArenaDataPool.h"

// The result of a sweep (a fight the server settled without playback).
HG_EVENT(ARENA_RESULTFIGHT, (pkt::S2C_ArenaEnterBattle, reply));
// The sweep asked for at the confirm window: the opponent, how many fights, and whether energy items are
// used.
HG_EVENT(ARENA_SETFIGHTINFO, (ArenaObject, object), (int, count), (bool, isAuto));
// The best-rank cue to show.
HG_EVENT(ARENA_UPCUE, (pkt::S2C_ArenaHighestRankReward, cue));
