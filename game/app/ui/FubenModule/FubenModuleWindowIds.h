#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of FubenModule's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_BOX, 52);
HG_WINDOW_ID(UI_CHECKPOINT_INFO, 53);
HG_WINDOW_ID(UI_CleanupSet1UI, 20012);
HG_WINDOW_ID(UI_EnemyInvasion, 20078);
HG_WINDOW_KEY(UI_EnemyInvasionInfo, 20079);
HG_WINDOW_KEY(UI_FubenTrustUI, 20115);
HG_WINDOW_ID(UI_STAR_TOP, 20386);
HG_WINDOW_KEY(UI_STORY_CHECKPOINT, 20389);
HG_WINDOW_ID(UI_STORY_CHECKPOINTINFO, 20390);
HG_WINDOW_KEY(UI_STORY_FIRST_DROP, 20391);
HG_WINDOW_KEY(UI_STORY_SPECIAL_CHECKPOINTINFO, 20392);
HG_WINDOW_KEY(UI_VIP_GROUP, 20457);
