#pragma once

// The match cheering's notices that carry values (the plain ones are EVT members only).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/WorldCheerPacket.h"

// Refill the list window on the tab.
HG_EVT(ZHUWEI_WORLDMAIN, 30600);
HG_EVENT(ZHUWEI_WORLDMAIN, (int, index));
// A support reply, for the cheer pop.
HG_EVT(ZHUWEI_WORLDMAIN_Pop, 30601);
HG_EVENT(ZHUWEI_WORLDMAIN_Pop, (pkt::SC_BuyteamInfo, reply));
