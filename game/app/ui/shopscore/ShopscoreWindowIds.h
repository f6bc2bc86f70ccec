#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only shopscore names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_OfficialChargeCard, 20297);
HG_WINDOW_ID(UI_OfficialChargeCardType, 20298);
