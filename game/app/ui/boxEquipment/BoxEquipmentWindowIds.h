#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of boxEquipment's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(BaseInfoAnqiMainUI, 1115022);
HG_WINDOW_KEY(BoxEquip_GotShowUI, 1115025);
HG_WINDOW_KEY(BoxEquip_JinjieResultUI, 1115012);
HG_WINDOW_KEY(BoxEquip_QhDaShiUI, 1115021);
