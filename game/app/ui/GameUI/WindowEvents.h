#pragma once

// The events the base window sends: a window held back for a pending call closes the development tab.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/WindowId.h"

// The hero development window closes its child tab of the window (an WindowId number).
HG_EVENT(CHENGZHANG_CLOSE, (int, window));
