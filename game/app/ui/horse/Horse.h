#pragma once

// The horse race (its state, messages and windows): this header is what the rest of the client may use of
// it.

// Asks for the race's chat entry.
void sendOpenHorseChat();

namespace horse {

// Lights or hides the race's top button (UPDATE_MAIN_TOPBTN 34) after the race's open flag.
void showTopButton();

}  // namespace horse
