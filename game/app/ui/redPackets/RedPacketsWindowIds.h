#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only redPackets names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_RedPackets_OpenUI, 20330);
HG_WINDOW_ID(UI_RedPackets_RewardUI, 20331);
HG_WINDOW_ID(UI_RedPackets_TipsUI, 20333);
