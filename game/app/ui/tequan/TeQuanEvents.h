#pragma once

// The privilege sweep's notices.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CrossFunctionPacket.h"

#include <vector>

// A sweep reply with checkpoint results, the whole list in the server's order.
HG_EVT(TEQUAN_CLEAN_RESULT, 30478);
HG_EVENT(TEQUAN_CLEAN_RESULT, (std::vector<pkt::S2C_CleanUp>, results));
// A sweep reply of one demon fight alone.
HG_EVT(TEQUAN_RUQING_BACK, 30480);
HG_EVENT(TEQUAN_RUQING_BACK, (pkt::S2C_CleanUp, result));
// A sweep reply with no checkpoint result: nothing, or two or more demon fights. The run is over.
// Ours: a privileged sweep reply with no checkpoint result, nothing or demon fights only
// (TeQuanEvents.h).
HG_EVT(TEQUAN_CLEAN_OVER, 30660);
HG_EVENT(TEQUAN_CLEAN_OVER, (std::vector<pkt::S2C_CleanUp>, results));

HG_EVT(TEQUAN_ACTIVE_MAIN, 30477);
HG_EVT(TEQUAN_UPDATEPLAN_BACK, 30481);
