#pragma once

// The privilege sweep's notices.

#include "app/global/EventPayload.h"
#include "app/public/CrossFunctionPacket.h"

#include <vector>

// A sweep reply with checkpoint results, the whole list in the server's order.
HG_EVENT(TEQUAN_CLEAN_RESULT, (std::vector<pkt::S2C_CleanUp>, results));
// A sweep reply of one demon fight alone.
HG_EVENT(TEQUAN_RUQING_BACK, (pkt::S2C_CleanUp, result));
// A sweep reply with no checkpoint result: nothing, or two or more demon fights. The run is over.
HG_EVENT(TEQUAN_CLEAN_OVER, (std::vector<pkt::S2C_CleanUp>, results));
