#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only groupon names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_GrouponReward, 20135);
HG_WINDOW_ID(UI_GrouponTips, 20136);
