#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only peakroad names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_PeakRoadMyScore, 20308);
HG_WINDOW_ID(UI_PeakRoadRank, 20309);
HG_WINDOW_ID(UI_PeakRoadReview, 20310);
HG_WINDOW_ID(UI_PeakRoadScoreReward, 20311);
