#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only train names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_Train_Chapter, 20435);
HG_WINDOW_ID(UI_Train_Info, 20436);
HG_WINDOW_ID(UI_Train_Shop, 20438);
HG_WINDOW_ID(UI_Train_Tips, 20439);
