#pragma once

// The horse race's notices that carry a record (the plain ones are EVT members only; the race chat's two
// are in ChatEvents.h).

#include "app/global/EventPayload.h"
#include "app/public/HorseRacePacket.h"

// An item landed (`errorcode` 1): the race window plays it.
HG_EVENT(HORSE_EVENT, (pkt::SC_HorseCheerRet, record));
// The past races for the review window.
HG_EVENT(HORSE_LOOKBACK, (pkt::SC_HorseInfoRet, record));
