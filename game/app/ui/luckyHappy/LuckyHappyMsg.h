#pragma once

// The lucky carnival's requests and the handlers of its replies (`app/ui/luckyHappy/LuckyHappyMsg`).

#include <cstdint>
#include "app/ui/luckyHappy/LuckyHappy.h"

// Breaks egg `number` (1-4; 0 every unbroken egg) at the price of one egg; no reply awaited, the egg window
// blocks its own input until the answer is shown.
void reqLuckyHappyHit(std::uint8_t number, std::uint32_t money);

namespace LuckyHappyMsg {
inline constexpr const char* kModule = "app/ui/luckyHappy/LuckyHappyMsg";
}  // namespace LuckyHappyMsg
