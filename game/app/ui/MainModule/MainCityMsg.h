#pragma once

// The main city's own requests: the avatar chooser's head and frame changes. Their replies are handled on
// the login floor and reach the chooser by event.

#include <cstdint>

// The heads the player holds (waits for SC_AvatarListRet).
void sendAvatarList();
// Puts on (state 1) or activates a head; state 0 goes back to the main hero's own face.
void sendChangeAvatar(std::uint32_t id, std::uint8_t state);
// Puts on a frame by its number; 0 is no frame.
void sendChangeAvatarBox(std::uint32_t frame);
