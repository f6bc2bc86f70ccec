#pragma once

// The time-limited discount's notices to its window (the plain ones carry nothing).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/TimeLimitPreferentialPacket.h"

// A purchase succeeded: the good's list index, from 1.
HG_EVT(TIMEDISCOUNT_BUYOK, 30483);
HG_EVENT(TIMEDISCOUNT_BUYOK, (int, index));
// A rebate was claimed.
HG_EVT(TIMEDISCOUNT_UPDATEMODEL, 30487);
HG_EVENT(TIMEDISCOUNT_UPDATEMODEL, (pkt::TLPRebate, rebate));
// The mark of tab 2 (charge) or 3 (rebates).
HG_EVT(TIMEDISCOUNT_UPDATETIP, 30491);
HG_EVENT(TIMEDISCOUNT_UPDATETIP, (int, tab), (bool, on));

HG_EVT(TIMEDISCOUNT_UPDATEBUYTIMES, 30484);
HG_EVT(TIMEDISCOUNT_UPDATEEVENT, 30485);
HG_EVT(TIMEDISCOUNT_UPDATEINFO, 30486);
HG_EVT(TIMEDISCOUNT_UPDATEPAGETWO, 30489);
HG_EVT(TIMEDISCOUNT_UPDATETIME, 30490);
