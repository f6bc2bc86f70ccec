#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only arena names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_ArenaConFightUI, 145);
HG_WINDOW_ID(UI_ArenaLookDownServiceRankUI, 2403);
HG_WINDOW_ID(UI_ArenaLookDownServiceUI, 2402);
HG_WINDOW_ID(UI_ArenaRankUI, 131);
HG_WINDOW_ID(UI_ArenaUpCueUI, 146);
HG_WINDOW_ID(UI_CheckLineupUI, 20007);
HG_WINDOW_ID(UI_FightConfirmUI, 20104);
