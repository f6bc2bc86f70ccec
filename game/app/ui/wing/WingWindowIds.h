#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of wing's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_WingAdvanceOK, 20488);
HG_WINDOW_ID(UI_WingAutoRefineUI, 20489);
HG_WINDOW_ID(UI_WingGemDetailLayer, 20494);
HG_WINDOW_ID(UI_WingGemResonanceLayer, 20495);
HG_WINDOW_KEY(UI_WingGemSelLayer, 20496);
HG_WINDOW_ID(UI_WingjueXingUI, 20500);
