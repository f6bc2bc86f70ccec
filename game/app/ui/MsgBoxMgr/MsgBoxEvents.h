#pragma once

// The answers the common boxes wait for.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/WindowId.h"

#include <string>

// The text as the server's word filter returned it, for the window that asked (`SensittiveWord`); every
// other window leaves it alone.
HG_EVENT(SENSITTIVEWORD, (std::string, text), (WindowId, asker));
