#pragma once

// The event ids the shopscore feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(UPDATE_SHOP_DATA, 30553);
