/*
 * Sets up the season ranking by handing the shared base a fixed Kind; requests and drawing stay in
 * the base.
 */
#include "app/ui/genericArena/GenericArenaSeasonRank.h"

#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(GenericArenaSeasonRank);

// Tabs count from 1, so startTab 3 picks tabs[2], the current ranking.
GenericArenaSeasonRank::GenericArenaSeasonRank()
    : GenericArenaRankBase(Kind{.layout = kLayout,
                                .ranktype = 2,
                                .startTab = 3,
                                .tabs = {Content::Rewards, Content::Last, Content::Current},
                                .combatValue = false,
                                .valueWidget = "Value_JingJiDian",
                                .rewardsFollowReply = false,
                                .bands = gamedata::seasonRankBands}) {}
