#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of common's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_Barrage, 2030);
HG_WINDOW_ID(UI_BaseInfoEqupiMain, 151);
HG_WINDOW_ID(UI_BaseInfoItemPreviewUI, 1550);
HG_WINDOW_ID(UI_BaseInfoKnightMain, 152);
HG_WINDOW_KEY(UI_BaseInfoWingMainUI, 5401);
HG_WINDOW_KEY(UI_DropinfoCompose, 20065);
HG_WINDOW_KEY(UI_DropinfoDropInfo, 20066);
HG_WINDOW_ID(UI_SettingSahre, 20397);
