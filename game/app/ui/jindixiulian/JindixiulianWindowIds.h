#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of jindixiulian's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_AddFirendTips, 121);
HG_WINDOW_KEY(UI_AssistRewardUI, 119);
HG_WINDOW_KEY(UI_FriendJinDlistUI, 20114);
HG_WINDOW_ID(UI_JINDI_SKILL, 20184);
HG_WINDOW_KEY(UI_JINDI_SKILL_INFO, 20185);
HG_WINDOW_ID(UI_JinDiChallengeUI, 20187);
HG_WINDOW_ID(UI_JinDiOneKey, 20189);
HG_WINDOW_ID(UI_JinDiXunLuoUI, 20190);
HG_WINDOW_KEY(UI_SelXunLuoKnightUI, 20396);
HG_WINDOW_KEY(UI_XunLuoRewardUI, 20515);
HG_WINDOW_ID(UI_XunLuoSelMainUI, 20516);
HG_WINDOW_ID(UI_XunLuoStateUI, 20517);
HG_WINDOW_KEY(UI_XunLuoStyleUI, 20518);
