#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of ancientRuins's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_AncientRuinsInfoUI, 5101);
HG_WINDOW_ID(UI_AncientRuinsRankUI, 5103);
HG_WINDOW_ID(UI_AncientRuinsRewardUI, 5102);
