#pragma once

// The match cheering's messages: the main request (its reply opens the list window through
// SHOW_WORLDMAIN_UI) and the support request, each awaiting its reply.

#include <cstdint>
#include "app/ui/world/World.h"

void SendCS_Buyteam(std::uint32_t matchId, std::uint32_t teamNumber);

namespace WorldMainMsg {
inline constexpr const char* kModule = "app/ui/world/WorldMainMsg";
}  // namespace WorldMainMsg
