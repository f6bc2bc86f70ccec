#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only shenjinzhidi names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_SJZDBuyCount, 20364);
HG_WINDOW_ID(UI_SJZDDisPlayENC, 20366);
HG_WINDOW_ID(UI_SJZDGetENC, 20367);
HG_WINDOW_ID(UI_SJZDJiXianChallenge, 20368);
HG_WINDOW_ID(UI_SJZDJiXianFirstWin, 20369);
HG_WINDOW_ID(UI_SJZDPreview, 20380);
HG_WINDOW_ID(UI_SJZDSanXing, 20381);
HG_WINDOW_ID(UI_SJZDShowProp, 20383);
HG_WINDOW_ID(UI_SJZDSort, 20545);
