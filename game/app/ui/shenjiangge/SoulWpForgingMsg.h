// stand-in: soul weapons
#pragma once

// Stand-in for the soul-weapon pavilion's forging request (the soul weapons feature will own it), used by
// the feature jump 104 right after it opens the pavilion.

// Requests the forging data (`CS_SoulWpForgingOpenUI`, awaiting `SC_SoulWpForgingOpenUIRet`).
void SendOpenSoulWpForging();
