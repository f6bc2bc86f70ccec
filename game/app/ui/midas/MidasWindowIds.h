#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only midas names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_MidasBoxUI, 20271);
HG_WINDOW_ID(UI_MidasRecordUI, 20272);
HG_WINDOW_ID(UI_MidasShortcutUI, 20273);
