#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only kuangdong names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_KuangDongRankUI, 20197);
HG_WINDOW_ID(UI_LiuLiDongMainUI, 20240);
