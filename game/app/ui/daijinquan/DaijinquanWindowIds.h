#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only daijinquan names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(UI_DAIJINQUAN_ACCOUNT, 20023);
HG_WINDOW_ID(UI_DAIJINQUAN_BUY, 20024);
HG_WINDOW_ID(UI_DAIJINQUAN_GOANDGET, 20025);
HG_WINDOW_ID(UI_DAIJINQUAN_LOG, 20026);
