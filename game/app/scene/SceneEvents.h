#pragma once

// The scene's notices about its windows, and the waiting layer's text.

#include "app/global/EventPayload.h"

#include <string>

// The window (its eUI number) was shown, hidden or closed.
HG_EVENT(UI_SHOW, (int, window));
HG_EVENT(UI_HIDE, (int, window));
HG_EVENT(UI_CLOSE, (int, window));
// The text the waiting layer shows (the login queue's place).
HG_EVENT(SHOW_WAITTING_TIPS, (std::string, text));
