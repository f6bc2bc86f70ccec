#pragma once

// The group buy's notices that carry values (the plain ones are EVT members only).

#include "app/global/EventPayload.h"

#include <cstdint>

// A purchase went through: the score and vouchers held after it.
HG_EVENT(GROUPON_SETNUM, (std::uint32_t, score), (std::uint32_t, vouchers));
// Whether some score reward can be claimed.
HG_EVENT(GROUPON_SETREDPOINT, (bool, red));
