#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only friend names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_FRIEND_ADD, 20094);
HG_WINDOW_ID(UI_FRIEND_MENU, 20095);
