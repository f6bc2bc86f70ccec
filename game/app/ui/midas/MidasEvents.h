#pragma once

// The gold touch's notices that carry values (the plain ones are EVT members only).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>

// A use succeeded: its multiplier and the soul coins it paid.
HG_EVT(MIDAS_SHOWTIPS, 30276);
HG_EVENT(MIDAS_SHOWTIPS, (std::uint32_t, multiple), (std::uint32_t, bind));

HG_EVT(MIDAS_PLAYEND, 30275);
HG_EVT(MIDAS_UPDATERECORD, 30277);
HG_EVT(MIDAS_UPDATEUI, 30278);
