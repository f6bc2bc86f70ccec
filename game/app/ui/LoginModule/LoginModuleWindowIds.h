#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of LoginModule's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_ID(UI_LOGINNEWWORLDCOMINGBACKUI, 20200);
HG_WINDOW_ID(UI_LOGINNEWWORLDSUMMONINGUI, 20201);
HG_WINDOW_ID(UI_Login_Box, 20242);
HG_WINDOW_ID(UI_Login_ChangePwd, 20243);
HG_WINDOW_ID(UI_Login_ChoseServer, 20244);
HG_WINDOW_ID(UI_Login_CreateRole, 20245);
HG_WINDOW_ID(UI_Login_Reg, 20246);
HG_WINDOW_ID(UI_OpeningVideo, 20299);
