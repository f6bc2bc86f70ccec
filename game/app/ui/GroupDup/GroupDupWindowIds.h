#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of GroupDup's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_GROUPDUP_AUTOMATCHUI, 20119);
HG_WINDOW_ID(UI_GROUPDUP_INVITATIONUI, 20121);
HG_WINDOW_KEY(UI_GROUPDUP_PREVIEWUI, 20123);
HG_WINDOW_ID(UI_GROUPDUP_ROOMUI, 20126);
HG_WINDOW_ID(UI_GROUPDUP_SELECTFORMATIONUI, 20127);
