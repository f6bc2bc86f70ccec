/*
 * Registers the power sprint window and describes it to the shared base through a Kind, adding no
 * behaviour of its own.
 */
#include "app/ui/genericArena/GenericArenaSprintList.h"

#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(GenericArenaSprintList);

// startTab 2 opens tabs[1], since the base subtracts 1 from a tab number.
GenericArenaSprintList::GenericArenaSprintList()
    : GenericArenaRankBase(Kind{.layout = kLayout,
                                .ranktype = 1,
                                .startTab = 2,
                                .tabs = {Content::Last, Content::Current, Content::Rewards},
                                .combatValue = true,
                                .valueWidget = "Value_ZLTS",
                                .rewardsFollowReply = true,
                                .bands = gamedata::powerRankBands}) {}
