#pragma once

#include "app/ui/GameUI/WindowId.h"

// The ids of mirror's windows that no other folder names (app/ui/GameUI/WindowId.h); one that
// another folder comes to name moves to app/ui/GameUI/eUI.h, with its number.
HG_WINDOW_KEY(UI_MIRROR_CONFIRM, 20251);
HG_WINDOW_KEY(UI_MIRROR_CONFIRM_WING, 20252);
HG_WINDOW_ID(UI_MIRROR_FROM_SELECT, 20254);
HG_WINDOW_ID(UI_MIRROR_PREVIEW, 20255);
HG_WINDOW_ID(UI_MIRROR_SELECT_WING, 20256);
HG_WINDOW_ID(UI_MIRROR_SUCCESS, 20257);
HG_WINDOW_ID(UI_MIRROR_TO, 20258);
HG_WINDOW_ID(UI_MIRROR_TO_WING, 20259);
