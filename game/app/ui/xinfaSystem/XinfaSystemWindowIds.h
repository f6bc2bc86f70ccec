#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only xinfaSystem names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_XINFA_STRENGTHEN, 20511);
HG_WINDOW_ID(UI_XINFA_TEQUAN, 20512);
