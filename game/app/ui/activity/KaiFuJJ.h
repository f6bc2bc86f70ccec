// stand-in: activity pages
#pragma once

// Stand-in for the opening fund page (the activity pages feature will own it): the check the main city
// screen runs at every show, which hides top button 5 once the fund cannot be bought any more.

#include <cstdint>
#include <optional>

namespace KaiFuJJ {
// The fund's remaining purchases; nothing until the fund data has arrived.
std::optional<std::int64_t>& remainingPurchases();
void reset();
}  // namespace KaiFuJJ

// Sends UPDATE_MAIN_TOPBTN (5, false) when the remaining purchases are 0 or fewer (0 until the fund data
// arrives) or in review mode.
void g_checkKFJJActivityTime();
