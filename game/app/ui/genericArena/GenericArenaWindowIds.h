#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only genericArena names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_GenericArenaDailyBenefitsUI, 20128);
HG_WINDOW_ID(UI_GenericArenaSeasonRankUI, 20129);
HG_WINDOW_ID(UI_GenericArenaSprintListRankUI, 20130);
