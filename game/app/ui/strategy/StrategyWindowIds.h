#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only strategy names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_StrategyInfo, 20413);
