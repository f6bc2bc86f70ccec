#pragma once

// The online check's notice to the puzzle window.

#include "app/global/EventPayload.h"

// The seconds left to solve the puzzle, on every tick of the answer countdown.
HG_EVENT(ONLINE_UPDATE_TIME, (int, seconds));
