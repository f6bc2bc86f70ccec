#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of mystery's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_ExploreBox, 20088);
HG_WINDOW_KEY(UI_ExploreRandom, 20089);
HG_WINDOW_ID(UI_ExploreReward, 20090);
HG_WINDOW_ID(UI_ExploreRoundReward, 20091);
HG_WINDOW_KEY(UI_ExploreStepInfo, 20092);
HG_WINDOW_ID(UI_MatchReward, 20269);
HG_WINDOW_ID(UI_MatchTen, 20270);
HG_WINDOW_ID(UI_MysterEndReward, 20278);
HG_WINDOW_KEY(UI_MysterRank, 20279);
HG_WINDOW_ID(UI_MysteryExplore, 20280);
HG_WINDOW_ID(UI_MysteryMatch, 20282);
HG_WINDOW_ID(UI_MysteryPub, 20283);
HG_WINDOW_ID(UI_MysteryWell, 20284);
HG_WINDOW_KEY(UI_MysteryWellLog, 20285);
HG_WINDOW_KEY(UI_MysteryWellOther, 20286);
HG_WINDOW_ID(UI_MysteryWellWater, 20287);
HG_WINDOW_KEY(UI_PubAllGetUI, 20318);
HG_WINDOW_ID(ui_MatchRecord, 20524);
