#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of treasure's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_AutoUseJLDTips, 2020);
HG_WINDOW_ID(UI_TREASUREMIANZHANUI, 20425);
HG_WINDOW_ID(UI_TREASUREROB, 20426);
HG_WINDOW_KEY(UI_TREASURE_CHOOSEHG, 20429);
HG_WINDOW_ID(UI_TreasureAchieve, 20441);
HG_WINDOW_KEY(UI_TreasureFuLingPreview, 20442);
HG_WINDOW_ID(UI_TreasureLianHunOK, 20443);
HG_WINDOW_ID(UI_TreasureShenJingOK, 20444);
HG_WINDOW_ID(UI_TreasureShengHunOK, 20445);
