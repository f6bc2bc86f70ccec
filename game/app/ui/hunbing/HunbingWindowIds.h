#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of hunbing's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_HunBingJinejieOkUI, 20160);
HG_WINDOW_KEY(UI_HunBingQiangHuaSelectUI, 20162);
HG_WINDOW_ID(UI_HunBingStrongestUI, 20721);
HG_WINDOW_KEY(UI_HunBingSuipianUI, 20163);
HG_WINDOW_ID(UI_HunBingTitleUI, 20164);
HG_WINDOW_ID(UI_HunBingXiLianGongMingUI, 20165);
HG_WINDOW_ID(UI_HunBingXiLianUI, 20166);
HG_WINDOW_ID(UI_HunBingYjUI, 20167);
HG_WINDOW_ID(UI_HunBingZhuHunUI, 20168);
