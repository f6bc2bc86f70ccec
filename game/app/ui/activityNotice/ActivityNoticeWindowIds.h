#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only activityNotice names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_ActivityNoticeUI, 2601);
