#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of arena's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_ArenaConFightUI, 145);
HG_WINDOW_ID(UI_ArenaLookDownServiceRankUI, 2403);
HG_WINDOW_ID(UI_ArenaLookDownServiceUI, 2402);
HG_WINDOW_ID(UI_ArenaRankUI, 131);
HG_WINDOW_ID(UI_ArenaUpCueUI, 146);
HG_WINDOW_ID(UI_CheckLineupUI, 20007);
HG_WINDOW_KEY(UI_FightConfirmUI, 20104);
