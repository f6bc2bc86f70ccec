#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only LuckyDrawActivity names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_LuckyDrawActivityAction, 20247);
HG_WINDOW_ID(UI_LuckyDrawActivityGetInfo, 20248);
