#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only sevenDay names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_SevenDayHelpUI, 20399);
HG_WINDOW_ID(UI_SevenDayRewardPreviewUI, 20400);
HG_WINDOW_ID(UI_SevenDayShopUI, 20401);
