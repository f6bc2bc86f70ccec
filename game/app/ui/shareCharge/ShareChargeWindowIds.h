#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only shareCharge names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_SHARECHARGE, 20342);
