#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of peakroad's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_PeakRoadMyScore, 20308);
HG_WINDOW_ID(UI_PeakRoadRank, 20309);
HG_WINDOW_ID(UI_PeakRoadReview, 20310);
HG_WINDOW_ID(UI_PeakRoadScoreReward, 20311);
