#pragma once

// The time-limited discount's notices to its window (the plain ones carry nothing).

#include "app/global/EventPayload.h"
#include "app/public/TimeLimitPreferentialPacket.h"

// A purchase succeeded: the good's list index, from 1.
HG_EVENT(TIMEDISCOUNT_BUYOK, (int, index));
// A rebate was claimed.
HG_EVENT(TIMEDISCOUNT_UPDATEMODEL, (pkt::TLPRebate, rebate));
// The mark of tab 2 (charge) or 3 (rebates).
HG_EVENT(TIMEDISCOUNT_UPDATETIP, (int, tab), (bool, on));
