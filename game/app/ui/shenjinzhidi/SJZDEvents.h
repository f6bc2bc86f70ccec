#pragma once

// The old tower window's notices to its floor preview and the older ranking's list. The tower's other events
// with a payload are in app/ui/wanfa/Wanfa.h, next to the handlers that send them; the rest carry
// nothing.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"

#include <cstdint>

// Preview the floor's monster (its `MonsterDefine` id).
HG_EVT(OPEN_SJZD_PREVIEW, 30335);
HG_EVENT(OPEN_SJZD_PREVIEW, (std::int64_t, monsterId));

// The older tower ranking's list (`sjzdsortUI`).
HG_EVT(SJZD_SortData, 30466);
HG_EVENT(SJZD_SortData, (pkt::SC_GetSortData, reply));

HG_EVT(JXTZ_UPDATE_TWINREWARD_STATUS, 30212);
HG_EVT(SJZD_GETENC, 30456);
HG_EVT(SJZD_SHOWENC, 30461);
HG_EVT(SJZD_SHOWPROP, 30462);
