#pragma once

// The sea ship's requests and the handlers of its replies (`app/ui/SeaShip/SeaShipMsg`); each request
// waits for its reply.

#include <cstdint>
#include "app/ui/SeaShip/SeaShip.h"

void SendMsg_IsOpenSeaShip();
// Lays out a new set of chests.
void SendMsg_OpenSeaShip();
void SendMsg_BoxGiveUp();
// Chest 1 to 10.
void SendMsg_SelectBox(std::uint32_t chest);

namespace SeaShipMsg {
inline constexpr const char* kModule = "app/ui/SeaShip/SeaShipMsg";
inline constexpr int kTopButton = 22;
inline constexpr const char* kNoItem = "Vashtor，道具不足无法开启！";
}  // namespace SeaShipMsg
