#pragma once

// The red packets (the announcement and falling-packet overlays, the ranking page); this header is all the
// rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"

// The red-packet ranking list (1 or 2) whose reply was stored.
HG_EVT(REDPACKETS_UPDATERANK, 30384);
HG_EVENT(REDPACKETS_UPDATERANK, (int, list));

namespace RedPacketsDataPool {

// Opens the announcement overlay first, then the falling-packet overlay that may announce at once.
void initInfo();
// A ranking reply of the red-packet ranking page: `RPCharge` is kept as list 1 and `RPReceive` as list 2,
// then `REDPACKETS_UPDATERANK` goes with the list's number.
void receiveRankList(const pkt::SC_GetSortData& reply);

}  // namespace RedPacketsDataPool
