#pragma once

// The world boss's clock, sent each frame while the boss is open: the wait until the next granted attempt
// ("%02d分%02d秒后恢复一次"), the time left until 20:00:00 ("%02d:%02d:%02d"), and the seconds until a
// reviving boss can be hit (empty when it is not reviving; left out on the frame it revives, whose redraw
// follows).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <optional>
#include <string>

HG_NAMED_EVENT(world_boss_clock, "world_boss_clock", (std::string, addTimes), (std::string, overTime),
               (std::optional<std::string>, countdown));

HG_EVT(UPDATE_WORLD_BOSS_OVER_LAYER, 30555);
HG_EVT(UPDATE_WORLD_BOSS_RANKUI, 30556);
HG_EVT(UPDATE_WORLD_BOSS_REPORT, 30557);
HG_EVT(UPDATE_WORLD_BOSS_TOP4, 30558);
HG_EVT(UPDATE_WORLD_BOSS_UI, 30559);
