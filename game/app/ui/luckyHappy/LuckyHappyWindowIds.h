#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only luckyHappy names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_LUCKYHAPPY_REWARDUI, 20203);
