#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of shouzuruqing's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_FightEndWorldBoss, 20110);
HG_WINDOW_KEY(UI_MOSHENDETAIL, 20261);
HG_WINDOW_ID(UI_MOSHENGONGXUN, 20262);
HG_WINDOW_KEY(UI_MOSHENTIPS, 20263);
HG_WINDOW_ID(UI_MOSHENTOP, 20264);
HG_WINDOW_ID(UI_WorldBossHelp, 20502);
HG_WINDOW_ID(UI_WorldBossRank, 20503);
HG_WINDOW_ID(UI_WorldBossReport, 20504);
HG_WINDOW_KEY(UI_WorldBossRewardPreview, 20505);
HG_WINDOW_ID(UI_WorldBossRwdRank, 20506);
