#pragma once

// The match draw's notices to its windows (the plain ones carry nothing).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

// A draw reply arrived: 1 for a single draw, 10 for a ten-draw.
HG_EVT(MYSTERY_MATCHRESULT, 30297);
HG_EVENT(MYSTERY_MATCHRESULT, (int, count));
// The claim state of the rank reward: 0 once claimed.
HG_EVT(MYSTERY_MATCHUPDATEBTNSTATE, 30300);
HG_EVENT(MYSTERY_MATCHUPDATEBTNSTATE, (int, getenc));

HG_EVT(MYSTERY_MATCHUPDATERECORD, 30301);
