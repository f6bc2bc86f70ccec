#pragma once

// The festival pool's notices to its windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketActivity.h"

// A claim reply for a row of a page, or of the exchange list.
HG_EVT(FESTIVALACTIVITY_UPDATECELL, 30098);
HG_EVENT(FESTIVALACTIVITY_UPDATECELL, (pkt::SC_ActivityGetEncRet, reply));
HG_EVT(FESTIVALACTIVITY_UPDATEEXCHANGECELL, 30099);
HG_EVENT(FESTIVALACTIVITY_UPDATEEXCHANGECELL, (pkt::SC_ActivityGetEncRet, reply));
// The red point of a page (counted from 1) of the festival shown.
HG_EVT(FESTIVALACTIVITY_UPDATERED, 30103);
HG_EVENT(FESTIVALACTIVITY_UPDATERED, (int, page), (bool, red));
// Whether anything in the shown festival's exchange list is affordable.
HG_EVT(FESTIVALACTIVITY_UPDATEEXRED, 30100);
HG_EVENT(FESTIVALACTIVITY_UPDATEEXRED, (bool, red));

HG_EVT(FESTIVALACTIVITY_CLOSEMAINUI, 30096);
HG_EVT(FESTIVALACTIVITY_UPDATEBASE, 30097);
HG_EVT(FESTIVALACTIVITY_UPDATEPAGE, 30102);
