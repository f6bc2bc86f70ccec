#pragma once

// The soul weapons' notices.

#include "app/global/EventPayload.h"

#include <string>

// The server ended a running one-key wash of this soul weapon.
HG_EVENT(STOP_ONEKEY_XILIAN, (std::string, uuid));
