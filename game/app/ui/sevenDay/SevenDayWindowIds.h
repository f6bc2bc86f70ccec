#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of sevenDay's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_SevenDayHelpUI, 20399);
HG_WINDOW_KEY(UI_SevenDayRewardPreviewUI, 20400);
HG_WINDOW_ID(UI_SevenDayShopUI, 20401);
