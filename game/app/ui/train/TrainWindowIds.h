#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of train's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_Train_Chapter, 20435);
HG_WINDOW_KEY(UI_Train_Info, 20436);
HG_WINDOW_KEY(UI_Train_Shop, 20438);
HG_WINDOW_KEY(UI_Train_Tips, 20439);
