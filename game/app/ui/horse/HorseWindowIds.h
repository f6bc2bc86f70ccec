#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of horse's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_HORSE_EVENT_UI, 20141);
HG_WINDOW_ID(UI_HORSE_POURGOLD_UI, 20143);
HG_WINDOW_ID(UI_HORSE_POURINTO_UI, 20144);
HG_WINDOW_ID(UI_HORSE_SEE_UI, 20145);
