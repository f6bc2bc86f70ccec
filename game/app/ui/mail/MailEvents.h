#pragma once

// The mail module's notices to the mail windows.

#include "app/global/EventPayload.h"

#include <string>

// The reply window's receiver: the player id and the name for its title.
HG_EVENT(MAIL_UPDATEREPLY, (std::string, sourceId), (std::string, source));
