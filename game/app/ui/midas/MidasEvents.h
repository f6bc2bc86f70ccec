#pragma once

// The gold touch's notices that carry values (the plain ones are EVT members only).

#include "app/global/EventPayload.h"

#include <cstdint>

// A use succeeded: its multiplier and the soul coins it paid.
HG_EVENT(MIDAS_SHOWTIPS, (std::uint32_t, multiple), (std::uint32_t, bind));
