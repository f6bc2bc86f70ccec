#pragma once

// The arena's notices to its windows.

#include "app/global/EventPayload.h"
#include "app/public/ArenaPacket.h"

// The result of a sweep (a fight the server settled without playback).
HG_EVENT(ARENA_RESULTFIGHT, (pkt::S2C_ArenaEnterBattle, reply));
