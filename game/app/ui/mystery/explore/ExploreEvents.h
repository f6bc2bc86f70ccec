#pragma once

// The explore game's notices to its windows (the plain ones carry nothing).

#include "app/global/EventPayload.h"

// One unit step of a walk: +1 forward, -1 backward.
HG_EVENT(MYSTERY_EXPLORESTEPSTART, (int, direction));
// The board's shop button.
HG_EVENT(MYSTERY_EXPLORESETSHOPBTNSTATE, (bool, shown));
// The claim state of the rank reward: 0 once claimed.
HG_EVENT(MYSTERY_EXPLORESETRUNSTATE, (int, state));
