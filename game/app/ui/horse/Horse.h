#pragma once

// The horse race (its state, messages and windows): this header is what the rest of the client may use of
// it.

// Opens the race: asks for it and awaits its chat log (`CS_OpenHorseUI`).
void sendOpenHorseChat();

namespace horse {

// Lights or hides the race's top button (UPDATE_MAIN_TOPBTN 34) after the race's open flag.
void showTopButton();

}  // namespace horse
