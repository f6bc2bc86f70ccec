#pragma once

// The atlas's notices. HANDBOOK_HERO_MARKED (no values): a single-hero update marked a hero, and the atlas
// red point is to be recomputed. HANDBOOK_UPDATE_RED_POINT (no values): a claim went through; the open atlas
// windows redraw their red points and reward chest.

#include "app/global/EventPayload.h"

#include <cstdint>

// The server granted the collection reward of the camp and quality; the window side shows it.
HG_EVENT(HANDBOOK_REWARD_CLAIMED, (std::int64_t, faction), (std::int64_t, color));
