#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only festivalActivity names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_FestivalActivityExchange, 20101);
HG_WINDOW_ID(UI_FestivalActivityExplain, 20102);
