#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of knight's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
// "Infomation" (sic), as data names it.
HG_WINDOW_KEY(UI_KnightDetailInfomation, 20191);
HG_WINDOW_ID(UI_KnightLingYu, 20193);
HG_WINDOW_KEY(UI_StrengthenMaster, 20415);
