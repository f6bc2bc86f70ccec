#pragma once

// The festival pool's notices to its windows.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketActivity.h"

// A claim reply for a row of a page, or of the exchange list.
HG_EVENT(FESTIVALACTIVITY_UPDATECELL, (pkt::SC_ActivityGetEncRet, reply));
HG_EVENT(FESTIVALACTIVITY_UPDATEEXCHANGECELL, (pkt::SC_ActivityGetEncRet, reply));
// The red point of a page (counted from 1) of the festival shown.
HG_EVENT(FESTIVALACTIVITY_UPDATERED, (int, page), (bool, red));
// Whether anything in the shown festival's exchange list is affordable.
HG_EVENT(FESTIVALACTIVITY_UPDATEEXRED, (bool, red));
