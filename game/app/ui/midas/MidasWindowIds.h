#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of midas's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_MidasBoxUI, 20271);
HG_WINDOW_ID(UI_MidasRecordUI, 20272);
HG_WINDOW_ID(UI_MidasShortcutUI, 20273);
