#pragma once

// The horse race's notices that carry a record (the plain ones are EVT members only; the race chat's two
// are in ChatEvents.h).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/HorseRacePacket.h"

// An item landed (`errorcode` 1): the race window plays it.
HG_EVT(HORSE_EVENT, 30165);
HG_EVENT(HORSE_EVENT, (pkt::SC_HorseCheerRet, record));
// The past races for the review window.
HG_EVT(HORSE_LOOKBACK, 30166);
HG_EVENT(HORSE_LOOKBACK, (pkt::SC_HorseInfoRet, record));

HG_EVT(HORSE_END, 30164);
HG_EVT(HORSE_POUR, 30167);
HG_EVT(HORSE_UPDATECD, 30168);
HG_EVT(HORSE_UPDATE_DATA, 30169);
