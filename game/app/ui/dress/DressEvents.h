#pragma once

// The costume pool's notices to the costume windows.

#include "app/global/EventPayload.h"

#include <cstdint>

HG_EVENT(DRESS_STRENG_SUCCESS, (std::int64_t, dressId), (std::int64_t, level));
HG_EVENT(DRESS_TUPO_SUCCESS, (std::int64_t, dressId), (std::int64_t, level));
// The costume now worn.
HG_EVENT(DRESS_UPDATE_STATUS, (std::int64_t, dressId));
