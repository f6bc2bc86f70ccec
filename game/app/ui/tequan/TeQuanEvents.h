#pragma once

// The privilege sweep's notices.

#include "app/global/EventPayload.h"
#include "app/public/CrossFunctionPacket.h"

#include <vector>

// The sweep results that were handled.
HG_EVENT(TEQUAN_CLEAN_RESULT, (std::vector<pkt::S2C_CleanUp>, results));
// A sweep that met a demon uprising.
HG_EVENT(TEQUAN_RUQING_BACK, (pkt::S2C_CleanUp, result));
