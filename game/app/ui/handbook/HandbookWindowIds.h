#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only handbook names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_HandBookPartnerUI, 20155);
HG_WINDOW_ID(UI_HandBookRewardUI, 20156);
