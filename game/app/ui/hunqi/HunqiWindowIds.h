#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only hunqi names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_HQBaseInfo, 20146);
HG_WINDOW_ID(UI_HQDevelopUI, 20148);
