#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of wujiangchengzhang's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_AwakePreview, 1104);
HG_WINDOW_ID(UI_PeiYangSelect, 20314);
HG_WINDOW_ID(UI_WJFengShen, 20464);
HG_WINDOW_KEY(UI_WJFengShenJiHuo, 20465);
HG_WINDOW_ID(UI_WJFengShenOK, 20466);
HG_WINDOW_ID(UI_WJHUNGE, 20468);
HG_WINDOW_KEY(UI_WJHUNGE_ALL, 20469);
HG_WINDOW_KEY(UI_WJHUNGE_XIHUN, 20470);
HG_WINDOW_ID(UI_WJHunLingAllUI, 20471);
HG_WINDOW_ID(UI_WJHunLingOkUI, 20472);
HG_WINDOW_ID(UI_WJHunLingUI, 20473);
HG_WINDOW_ID(UI_WJJingShengMianUI, 20474);
HG_WINDOW_KEY(UI_WJJingShengTianfuUI, 20476);
HG_WINDOW_KEY(UI_WJTianMingOk, 20481);
HG_WINDOW_ID(UI_WJTuPo, 20483);
HG_WINDOW_KEY(UI_WJTuPoOk, 20484);
