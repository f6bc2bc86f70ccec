#pragma once

// The shared recharge's notices to its window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

// A state reply while the window is open: 1 a plain refresh (`refreshData`), 2 the privilege arrived
// after its purchase (`ActivingBack`).
HG_EVT(SHARECHARE_NEWDATA, 30417);
HG_EVENT(SHARECHARE_NEWDATA, (int, kind));

HG_EVT(SHARECHARE_GETBACK, 30416);
HG_EVT(SHARECHARE_RANKBACK, 30418);
// Ours: the server refused a shared-recharge claim; the window takes claims again.
HG_EVT(SHARECHARE_REFUSED, 30900);
