#pragma once

// The event ids the userReg feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(USERREG_GET_OK, 30563);
