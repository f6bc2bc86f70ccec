#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only shouzuruqing names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_FightEndWorldBoss, 20110);
HG_WINDOW_ID(UI_MOSHENDETAIL, 20261);
HG_WINDOW_ID(UI_MOSHENGONGXUN, 20262);
HG_WINDOW_ID(UI_MOSHENTIPS, 20263);
HG_WINDOW_ID(UI_MOSHENTOP, 20264);
HG_WINDOW_ID(UI_WorldBossHelp, 20502);
HG_WINDOW_ID(UI_WorldBossRank, 20503);
HG_WINDOW_ID(UI_WorldBossReport, 20504);
HG_WINDOW_ID(UI_WorldBossRewardPreview, 20505);
HG_WINDOW_ID(UI_WorldBossRwdRank, 20506);
