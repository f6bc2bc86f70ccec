#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of hunqi's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_HQBaseInfo, 20146);
HG_WINDOW_KEY(UI_HQDevelopUI, 20148);
