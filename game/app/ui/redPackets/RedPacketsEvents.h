#pragma once

// The red packets' notices to their windows (the plain ones carry nothing).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>
#include <string>

// The announcement of a shower.
HG_EVT(REDPACKETS_TIPS, 30380);
HG_EVENT(REDPACKETS_TIPS, (std::string, text));
// The amount the opened packet gave, 0 for none.
HG_EVT(REDPACKETS_OPEN, 30378);
HG_EVENT(REDPACKETS_OPEN, (std::uint32_t, receive));

HG_EVT(REDPACKETS_STARTMOVE, 30379);
HG_EVT(REDPACKETS_UPDATECD, 30381);
HG_EVT(REDPACKETS_UPDATECELL, 30382);
HG_EVT(REDPACKETS_UPDATENOTICE, 30383);
