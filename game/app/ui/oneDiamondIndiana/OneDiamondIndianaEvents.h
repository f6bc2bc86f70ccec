#pragma once

// The event ids the oneDiamondIndiana feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(INDIANA_UPDATE_INFO, 30191);
