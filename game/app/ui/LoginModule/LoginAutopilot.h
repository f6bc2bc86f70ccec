#pragma once

// A developer aid for running the client on its own (the README's run command): with the environment
// variable HG_AUTOPILOT set to 1 it walks the login road as a player would, through the touch path: it
// closes the announcement, presses the login button once the account is known, draws a random name and
// creates the character, and acknowledges message boxes; in the main scene it taps through the talks of a
// new character's first battle, and counts the main scene as entered once the start bar shows (after
// BATTLE_OVER for a new character). Each step goes to the log ("autopilot: ...").
namespace LoginAutopilot {

// Starts when the environment asks for it; does nothing otherwise. Safe to call again.
void startIfRequested();
void start();
void stop();
bool isRunning();

}  // namespace LoginAutopilot
