#pragma once

// The old tower window's notices to its floor preview. The tower's other events with a payload are in
// app/ui/wanfa/WanFaEvents.h, next to the handlers that send them; the rest carry nothing.

#include "app/global/EventPayload.h"

#include <cstdint>

// Preview the floor's monster (its `MonsterDefine` id).
HG_EVENT(OPEN_SJZD_PREVIEW, (std::int64_t, monsterId));
