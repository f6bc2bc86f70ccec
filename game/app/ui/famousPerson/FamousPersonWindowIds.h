#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only famousPerson names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_FamousPersonLiuYan, 20098);
HG_WINDOW_ID(UI_FamousPersonRanking, 20100);
