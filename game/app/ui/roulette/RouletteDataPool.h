// stand-in: seven-day and festival events
#pragma once

// Stand-in for the sign-in roulette (the seven-day and festival events feature will own it), used by top
// button 13.
namespace RouletteDataPool {
// The weekday wheel Monday to Friday, the weekend wheel on Saturday and Sunday (server day).
void openEvent();
}  // namespace RouletteDataPool
