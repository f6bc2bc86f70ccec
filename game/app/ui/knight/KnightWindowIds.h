#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only knight names (a number once given stays; app/ui/GameUI/WindowId.h).
// "Infomation" (sic), as data names it.
HG_WINDOW_ID(UI_KnightDetailInfomation, 20191);
HG_WINDOW_ID(UI_KnightLingYu, 20193);
HG_WINDOW_ID(UI_StrengthenMaster, 20415);
