#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of dress's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_Atlas, 108);
HG_WINDOW_ID(UI_Dress, 20057);
HG_WINDOW_ID(UI_DressHuanYuan, 20058);
HG_WINDOW_KEY(UI_DressInfo, 20059);
HG_WINDOW_KEY(UI_DressQHPreview, 20061);
HG_WINDOW_KEY(UI_DressTuPoOk, 20062);
