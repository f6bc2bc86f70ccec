#pragma once

// The red packets' notices to their windows (the plain ones carry nothing).

#include "app/global/EventPayload.h"

#include <cstdint>
#include <string>

// The announcement of a shower.
HG_EVENT(REDPACKETS_TIPS, (std::string, text));
// The amount the opened packet gave, 0 for none.
HG_EVENT(REDPACKETS_OPEN, (std::uint32_t, receive));
