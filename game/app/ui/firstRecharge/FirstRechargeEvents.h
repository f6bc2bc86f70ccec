#pragma once

// The event ids the firstRecharge feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(FIRSTRECHARGE_UPDATE, 30104);
