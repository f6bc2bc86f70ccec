#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of shenjiang_shop's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_ShenYouAll, 20403);
HG_WINDOW_KEY(UI_ShenYouUpgradeUI, 20405);
HG_WINDOW_KEY(UI_ShenYuResult, 20407);
HG_WINDOW_ID(UI_SpecialCueUI, 20412);
HG_WINDOW_ID(UI_TenResultUI, 20430);
HG_WINDOW_ID(UI_TianQiShopComMark, 20431);
HG_WINDOW_ID(UI_TimeTurningUI, 20434);
HG_WINDOW_ID(UI_ZhaoJiang, 20522);
