#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of activity's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_ActivityTequanJihuo, 2202);
HG_WINDOW_ID(UI_HSJBGetKeyUI, 20151);
HG_WINDOW_ID(UI_HSJBShowJournal, 20152);
HG_WINDOW_KEY(UI_KuangshiBuyUI, 20198);
HG_WINDOW_ID(UI_NoviceBox, 20294);
HG_WINDOW_ID(UI_PromotionBox, 20316);
HG_WINDOW_ID(UI_PromotionHelp, 20317);
HG_WINDOW_ID(UI_PromotionIntegral, 20720);
