#pragma once

// The event ids the roulette feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(ROULETTE_NORMALUPDATE, 30398);
HG_EVT(ROULETTE_WEEKENDUPDATE, 30401);
