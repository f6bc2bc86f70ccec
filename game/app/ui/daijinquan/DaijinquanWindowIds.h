#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of daijinquan's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_DAIJINQUAN_ACCOUNT, 20023);
HG_WINDOW_ID(UI_DAIJINQUAN_BUY, 20024);
HG_WINDOW_ID(UI_DAIJINQUAN_GOANDGET, 20025);
HG_WINDOW_ID(UI_DAIJINQUAN_LOG, 20026);
