#pragma once

// The event ids the god-general shop sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(OPEN_STORE, 30336);
HG_EVT(OPEN_ZHAOJIANG, 30347);
// The server refused a summon: the altar gives its buttons back.
HG_EVT(SHOPPURCHASE_OPERATOR_COMPLETE, 30432);
HG_EVT(SHOP_FREETIME_REFRESH, 30434);
HG_EVT(SHOP_GIFTBUYOK, 30435);
HG_EVT(SHOP_REFRESH_ITEM, 30436);
