#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only designation names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_DesignationActive, 20055);
