#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of strategy's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_StrategyInfo, 20413);
