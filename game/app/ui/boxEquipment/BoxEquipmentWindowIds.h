#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of the windows only boxEquipment names (a number once given stays; app/ui/GameUI/WindowId.h).
HG_WINDOW_ID(BaseInfoAnqiMainUI, 1115022);
HG_WINDOW_ID(BoxEquip_GotShowUI, 1115025);
HG_WINDOW_ID(BoxEquip_JinjieResultUI, 1115012);
HG_WINDOW_ID(BoxEquip_QhDaShiUI, 1115021);
