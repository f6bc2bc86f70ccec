#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of bag's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_BAGSELL, 16);
HG_WINDOW_KEY(UI_EQUIPMENT_SX_SUC_SHOW, 20074);
HG_WINDOW_KEY(UI_EquimentJewel, 20080);
HG_WINDOW_KEY(UI_EquipmentDJShengPing, 20081);
HG_WINDOW_ID(UI_EquipmentDJSkill, 20082);
HG_WINDOW_KEY(UI_EquipmentDJYulan, 20083);
HG_WINDOW_KEY(UI_EquipmentYJJL, 20087);
HG_WINDOW_KEY(UI_ITEMS_COMPOSEMAIN, 20172);
HG_WINDOW_ID(UI_ITEMS_SELL, 20173);
HG_WINDOW_KEY(UI_JXAnalysis, 20186);
HG_WINDOW_KEY(UI_SELLBYPINJI, 20341);
HG_WINDOW_ID(UI_WingBaoShiBatchComposeUI, 20490);
HG_WINDOW_KEY(UI_WingBaoShiChooseUI, 20491);
HG_WINDOW_ID(UI_WingBaoShiComposeUI, 20492);
