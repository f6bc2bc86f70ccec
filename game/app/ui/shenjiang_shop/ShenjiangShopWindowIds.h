#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only shenjiang_shop names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_ShenYouAll, 20403);
HG_WINDOW_ID(UI_ShenYouUpgradeUI, 20405);
HG_WINDOW_ID(UI_ShenYuResult, 20407);
HG_WINDOW_ID(UI_SpecialCueUI, 20412);
HG_WINDOW_ID(UI_TenResultUI, 20430);
HG_WINDOW_ID(UI_TianQiShopComMark, 20431);
HG_WINDOW_ID(UI_TimeTurningUI, 20434);
HG_WINDOW_ID(UI_ZhaoJiang, 20522);
