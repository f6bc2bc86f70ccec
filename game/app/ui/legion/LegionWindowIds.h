/*
 * Pairs the names of the guild folder's windows with fixed numbers, so that code can open a window
 * by id without including its class. The guild skill replies and the sacrifice window open their
 * targets this way.
 */
#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of legion's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_ChangeManifesto, 305);
// From here the names run alphabetically and the numbers rise with them, with gaps. A gap does not
// prove a number free, since ids are also declared in eUI.h.
HG_WINDOW_ID(UI_CheckApply, 20006);
HG_WINDOW_ID(UI_ChooseAim, 20009);
HG_WINDOW_KEY(UI_DungeonLevel, 20067);
HG_WINDOW_ID(UI_DungeonMain, 20068);
HG_WINDOW_ID(UI_DungeonMap, 20069);
HG_WINDOW_ID(UI_DungeonTreasure, 20070);
HG_WINDOW_ID(UI_HitEgg, 20158);
HG_WINDOW_ID(UI_HurtRanking, 20169);
HG_WINDOW_KEY(UI_LegionBattleAtkHero, 20204);
HG_WINDOW_ID(UI_LegionBattleAward, 20205);
HG_WINDOW_ID(UI_LegionBattleBattleEnd, 20206);
HG_WINDOW_KEY(UI_LegionBattleCity, 20207);
HG_WINDOW_ID(UI_LegionBattleCityDef, 20208);
HG_WINDOW_ID(UI_LegionBattleDetailInfo, 20209);
HG_WINDOW_ID(UI_LegionBattleDisHero, 20210);
HG_WINDOW_ID(UI_LegionBattleEnter, 20211);
HG_WINDOW_KEY(UI_LegionBattleInfo, 20213);
HG_WINDOW_ID(UI_LegionBattleMain, 20214);
HG_WINDOW_KEY(UI_LegionBattleMember, 20215);
HG_WINDOW_ID(UI_LegionBattleMessage, 20216);
HG_WINDOW_KEY(UI_LegionBattleRank, 20217);
HG_WINDOW_ID(UI_LegionBattleSearch, 20218);
HG_WINDOW_ID(UI_LegionBattleWriteMsg, 20219);
HG_WINDOW_ID(UI_LegionBoss_MainUI, 20221);
HG_WINDOW_ID(UI_LegionBoss_RankUI, 20222);
HG_WINDOW_ID(UI_LegionChangeIcon, 20223);
HG_WINDOW_ID(UI_LegionCreateUI, 20224);
HG_WINDOW_ID(UI_LegionDrawCard, 20225);
HG_WINDOW_ID(UI_LegionDrawRank, 20226);
HG_WINDOW_KEY(UI_LegionDrawRewardUI, 20227);
HG_WINDOW_ID(UI_LegionDrawRule, 20228);
HG_WINDOW_ID(UI_LegionHallUI, 20230);
HG_WINDOW_KEY(UI_LegionHelp, 20231);
HG_WINDOW_ID(UI_LegionRanking, 20233);
HG_WINDOW_ID(UI_LegionReward, 20234);
HG_WINDOW_ID(UI_LegionSkillStudy, 20236);
HG_WINDOW_ID(UI_Legion_ChangeName, 20237);
// Opened with a box number from 1 to 4 as its argument. The window that opens it,
// UI_SacrificeLayer, is not declared in this list.
HG_WINDOW_ID(UI_SacrificeBox, 20393);
