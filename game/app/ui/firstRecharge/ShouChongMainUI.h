// stand-in: recharge promotions
#pragma once

// Stand-in for the first-recharge check after a battle; the recharge promotions feature will own it.
namespace ShouChongMainUI {
// Set when the last battle reply carried the first-recharge flag.
bool& pendingFlag();
}  // namespace ShouChongMainUI

// Opens the first-recharge window when the flag is set; the flag is consumed either way.
void checkShowShouChongMainUI();
