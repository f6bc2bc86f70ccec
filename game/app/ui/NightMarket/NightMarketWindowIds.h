#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only NightMarket names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_NIGHTFAIR_SHOPING, 20290);
