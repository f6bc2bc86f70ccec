#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only activity names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_ActivityTequanJihuo, 2202);
HG_WINDOW_ID(UI_HSJBGetKeyUI, 20151);
HG_WINDOW_ID(UI_HSJBShowJournal, 20152);
HG_WINDOW_ID(UI_KuangshiBuyUI, 20198);
HG_WINDOW_ID(UI_NoviceBox, 20294);
HG_WINDOW_ID(UI_PromotionBox, 20316);
HG_WINDOW_ID(UI_PromotionHelp, 20317);
HG_WINDOW_ID(UI_PromotionIntegral, 20720);
