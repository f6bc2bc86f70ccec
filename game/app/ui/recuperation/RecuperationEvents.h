#pragma once

// The event ids the recuperation feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(HUISHOU_UPDATE_GOODS_COUNT, 30177);
