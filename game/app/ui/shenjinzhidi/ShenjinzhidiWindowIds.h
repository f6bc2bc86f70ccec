#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of shenjinzhidi's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_SJZDBuyCount, 20364);
HG_WINDOW_ID(UI_SJZDDisPlayENC, 20366);
HG_WINDOW_ID(UI_SJZDGetENC, 20367);
HG_WINDOW_ID(UI_SJZDJiXianChallenge, 20368);
HG_WINDOW_KEY(UI_SJZDJiXianFirstWin, 20369);
HG_WINDOW_ID(UI_SJZDPreview, 20380);
HG_WINDOW_ID(UI_SJZDSanXing, 20381);
HG_WINDOW_ID(UI_SJZDShowProp, 20383);
HG_WINDOW_ID(UI_SJZDSort, 20545);
