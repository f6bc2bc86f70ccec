#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only ancientRuins names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_AncientRuinsInfoUI, 5101);
HG_WINDOW_ID(UI_AncientRuinsRankUI, 5103);
HG_WINDOW_ID(UI_AncientRuinsRewardUI, 5102);
