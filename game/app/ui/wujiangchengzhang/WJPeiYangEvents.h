#pragma once

// The cultivation window's notices.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/bagsystem/ItemRecords.h"

// Gives the cultivation window its hero, after the window is shown.
HG_EVT(OPEN_WJPY_DATA, 30345);
HG_EVENT(OPEN_WJPY_DATA, (bag::HeroPtr, hero));
// The cultivations per press chosen in the selection window.
HG_EVT(PEIYANG_SELECTRET, 30364);
HG_EVENT(PEIYANG_SELECTRET, (int, times));
