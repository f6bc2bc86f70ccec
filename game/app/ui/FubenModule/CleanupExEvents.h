#pragma once

// The extended sweep's notices to its windows.

#include "app/global/EventPayload.h"
#include "app/public/CrossFunctionPacket.h"

// A counted sweep reply: a checkpoint result or a demon attack.
HG_EVENT(CLEANUPEX_SHOWRESULT, (pkt::S2C_CleanUp, reply));

namespace CleanupExEvents {
// The demon-attack settings arrived (no values).
inline constexpr const char* kSettingArrived = "cleanupex_setting";
}  // namespace CleanupExEvents
