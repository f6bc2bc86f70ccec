#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only tequan names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_TEQQUQAN_POINTINFO_UI, 20420);
