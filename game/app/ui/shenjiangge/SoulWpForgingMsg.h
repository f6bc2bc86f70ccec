#pragma once

// The forging pavilion's messages: the open request, whose reply names the current craftsman and the
// prices, and the forging request (1 to 5 one forging by that craftsman, 20 or 200 in a row). The replies
// come as SOULWP_OPEN_FORGING_OK and SOULWP_FORGING_OK.

#include "app/ui/shenjiangge/Shenjiangge.h"

#include <cstdint>

inline constexpr const char* kSoulWpForgingModule = "app/ui/shenjiangge/SoulWpForgingMsg";

// `SendOpenSoulWpForging` (the forging data) is declared with the folder's public header.
// `CS_SoulWpForging`, awaiting `SC_SoulWpForgingResult`.
void SendSoulWpForging(std::uint8_t kind);
void registerSoulWpForgingHandlers();
// Lights or clears the pavilion's red point on the main city: item 40688 held or a soul-weapon fragment
// composable, and function 111 open. Computed on entering the game and on the pavilion's return button.
void shenJiangGeRedPoint();
