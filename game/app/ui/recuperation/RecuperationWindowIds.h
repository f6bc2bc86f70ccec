#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of recuperation's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_AQReborn, 2039);
HG_WINDOW_ID(UI_AQRecover, 2040);
HG_WINDOW_ID(UI_BWReborn, 102);
HG_WINDOW_ID(UI_CSAward, 105);
HG_WINDOW_ID(UI_FJAward, 20093);
HG_WINDOW_ID(UI_HBReborn, 20138);
HG_WINDOW_ID(UI_HQRecoverUI, 20149);
HG_WINDOW_ID(UI_MAGICSTONE_RECOVERUI, 20250);
HG_WINDOW_ID(UI_Recover, 20325);
HG_WINDOW_KEY(UI_RecoverChoose, 20326);
HG_WINDOW_ID(UI_WINGReborn, 20461);
HG_WINDOW_ID(UI_WINGRecover, 20462);
HG_WINDOW_ID(UI_WJReborn, 20478);
HG_WINDOW_ID(UI_WJRecover, 20479);
HG_WINDOW_ID(UI_ZBReborn, 20520);
HG_WINDOW_ID(UI_ZBRecover, 20521);
