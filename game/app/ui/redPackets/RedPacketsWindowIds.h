#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of redPackets's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_RedPackets_OpenUI, 20330);
HG_WINDOW_ID(UI_RedPackets_RewardUI, 20331);
HG_WINDOW_ID(UI_RedPackets_TipsUI, 20333);
