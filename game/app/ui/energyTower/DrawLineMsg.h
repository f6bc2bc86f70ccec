#pragma once

// The line-draw tower's messages: the state, a draw of 1 or 10 and a box claim, each awaiting its reply.
// The tower answers 1 for success.

#include "app/ui/energyTower/EnergyTower.h"

#include <cstdint>

void send_CS_DrawLineBuy(std::uint8_t times);
void send_CS_DrawLineGetReward(std::uint8_t box);

namespace DrawLineMsg {
inline constexpr const char* kModule = "app/ui/energyTower/DrawLineMsg";
inline constexpr std::uint8_t kOk = 1;
inline constexpr const char* kRefused = "返回为空";
// A refused draw plays nothing: `EVT::DRAWLINE_DRAW_REFUSED` tells the open tower window to give its
// buttons back.
}  // namespace DrawLineMsg
