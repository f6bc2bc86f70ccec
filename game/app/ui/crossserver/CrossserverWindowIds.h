#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of crossserver's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_CROSS_SERVER_ARENA, 1907);
HG_WINDOW_ID(UI_CROSS_SERVER_ARENA_RANK_REWARD, 1908);
HG_WINDOW_ID(UI_CROSS_SERVER_ARENA_WIN_REWARD, 1909);
HG_WINDOW_ID(UI_CROSS_SERVER_INVITE, 1912);
HG_WINDOW_ID(UI_JIFEN, 20179);
HG_WINDOW_ID(UI_JIFEN_RANK_REWARD, 20182);
HG_WINDOW_ID(UI_JIFEN_WIN_REWARD, 20183);
