#pragma once

// The shared recharge's notices to its window.

#include "app/global/EventPayload.h"

// A state reply while the window is open: 1 a plain refresh (`refreshData`), 2 the privilege arrived
// after its purchase (`ActivingBack`).
HG_EVENT(SHARECHARE_NEWDATA, (int, kind));
