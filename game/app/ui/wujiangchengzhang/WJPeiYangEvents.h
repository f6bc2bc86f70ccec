#pragma once

// The cultivation window's notices.

#include "app/global/EventPayload.h"
#include "app/public/bagsystem/ItemRecords.h"

// Gives the cultivation window its hero, after the window is shown.
HG_EVENT(OPEN_WJPY_DATA, (bag::HeroPtr, hero));
// The cultivations per press chosen in the selection window.
HG_EVENT(PEIYANG_SELECTRET, (int, times));
