#pragma once

// The beginner timed gifts' notices to their page.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>

// A gift's unlock countdown went down by one second.
HG_EVT(TIMEGIFT_UPDATECD, 30492);
HG_EVENT(TIMEGIFT_UPDATECD, (std::int64_t, gift), (std::int64_t, seconds));
// A gift's cell needs drawing again: a record push, a claim or the unlock.
HG_EVT(TIMEGIFT_UPDATEMODEL, 30493);
HG_EVENT(TIMEGIFT_UPDATEMODEL, (std::int64_t, gift));
