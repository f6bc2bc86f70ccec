#pragma once

// The events the base window sends: a window held back for a pending call closes the development tab.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"

// The hero development window closes its child tab of the window (an eUI number).
HG_EVENT(CHENGZHANG_CLOSE, (int, window));
