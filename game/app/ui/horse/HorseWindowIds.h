#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only horse names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_HORSE_EVENT_UI, 20141);
HG_WINDOW_ID(UI_HORSE_POURGOLD_UI, 20143);
HG_WINDOW_ID(UI_HORSE_POURINTO_UI, 20144);
HG_WINDOW_ID(UI_HORSE_SEE_UI, 20145);
