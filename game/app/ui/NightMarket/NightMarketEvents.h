#pragma once

// The event ids the NightMarket feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(NIGHTFAIR_CLOSE, 30311);
HG_EVT(NIGHTFAIR_UPDATETIME, 30313);
