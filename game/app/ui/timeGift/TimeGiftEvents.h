#pragma once

// The beginner timed gifts' notices to their page.

#include "app/global/EventPayload.h"

#include <cstdint>

// A gift's unlock countdown went down by one second.
HG_EVENT(TIMEGIFT_UPDATECD, (std::int64_t, gift), (std::int64_t, seconds));
// A gift's cell needs drawing again: a record push, a claim or the unlock.
HG_EVENT(TIMEGIFT_UPDATEMODEL, (std::int64_t, gift));
