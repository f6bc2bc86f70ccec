#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of fightend's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_ArenaLookDownServiceFightEnd, 2404);
HG_WINDOW_ID(UI_Arena_Lose, 409);
HG_WINDOW_ID(UI_Arena_Win, 408);
HG_WINDOW_ID(UI_FaBao_FAILED, 20096);
HG_WINDOW_ID(UI_FaBao_WIN, 20097);
HG_WINDOW_ID(UI_FightEndAncientLoseUI, 20105);
HG_WINDOW_ID(UI_FightEndAncientWinUI, 20106);
HG_WINDOW_ID(UI_KuangDongFightWinUI, 20195);
HG_WINDOW_ID(UI_PeakRoad_Lose, 20312);
HG_WINDOW_ID(UI_PeakRoad_Win, 20313);
HG_WINDOW_KEY(UI_PickCard, 20315);
HG_WINDOW_ID(UI_SJZD_LOSE, 20384);
HG_WINDOW_ID(UI_SJZD_WIN, 20385);
