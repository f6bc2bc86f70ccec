#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only roulette names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_RouletteRecord, 20337);
HG_WINDOW_ID(UI_RouletteWeekendMain, 20338);
