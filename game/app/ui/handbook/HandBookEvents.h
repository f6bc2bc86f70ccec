#pragma once

// The atlas's notices. HANDBOOK_HERO_MARKED (no values): a single-hero update marked a hero, and the atlas
// red point is to be recomputed. HANDBOOK_UPDATE_RED_POINT (no values): a claim went through; the open atlas
// windows redraw their red points and reward chest.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>

// The server granted the collection reward of the camp and quality; the window side shows it.
// Ours: an atlas collection reward was granted.
HG_EVT(HANDBOOK_REWARD_CLAIMED, 30644);
HG_EVENT(HANDBOOK_REWARD_CLAIMED, (std::int64_t, faction), (std::int64_t, color));

HG_EVT(HANDBOOK_UPDATE_RED_POINT, 30159);
// Ours: a single-hero update marked a hero collected in the atlas (HandBookEvents.h).
HG_EVT(HANDBOOK_HERO_MARKED, 30643);
