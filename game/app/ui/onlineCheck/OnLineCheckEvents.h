#pragma once

// The online check's notice to the puzzle window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

// The seconds left to solve the puzzle, on every tick of the answer countdown.
HG_EVT(ONLINE_UPDATE_TIME, 30327);
HG_EVENT(ONLINE_UPDATE_TIME, (int, seconds));
