#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only MonthEndDraw names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_MonthEndDrawRewardUI, 20275);
HG_WINDOW_ID(UI_MonthEndDrawTenUI, 20276);
