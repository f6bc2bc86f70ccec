#pragma once

// A developer aid for running the client on its own (the README's run command): with the environment
// variable HG_AUTOPILOT set to 1 it walks the login road as a player would, through the touch path: it
// closes the announcement, presses the login button once the account is known, draws a random name and
// creates the character, and acknowledges message boxes. Each step goes to the log ("autopilot: ...").
namespace LoginAutopilot {

// Starts when the environment asks for it; does nothing otherwise. Safe to call again.
void startIfRequested();
void start();
void stop();
bool isRunning();

}  // namespace LoginAutopilot
