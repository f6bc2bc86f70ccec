#pragma once

// The extended sweep's notices to its windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CrossFunctionPacket.h"

// A counted sweep reply: a checkpoint result or a demon attack.
HG_EVT(CLEANUPEX_SHOWRESULT, 30007);
HG_EVENT(CLEANUPEX_SHOWRESULT, (pkt::S2C_CleanUp, reply));

namespace CleanupExEvents {
// The demon-attack settings arrived (no values).
inline constexpr const char* kSettingArrived = "cleanupex_setting";
}  // namespace CleanupExEvents

HG_EVT(CHAPTER_START_TRUST, 22000);
HG_EVT(CLEANUPEX_MAINCLEARNFLAG, 30006);
HG_EVT(ENEMYINFO_HIDEROLEICON, 30069);
HG_EVT(FUBEN_NEW_CHECKPOINT_OPEN, 30114);
HG_EVT(FUBEN_RESET_CACH, 30116);
HG_EVT(FUBEN_UPDATE_ENEMYLIST, 30122);
