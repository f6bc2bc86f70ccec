#pragma once

#include <cstdint>

// A ruins target's `Passed`: 0 locked, 1 open, 2 beaten.
inline constexpr std::uint8_t kRuinsOpen = 1;
inline constexpr std::uint8_t kRuinsBeaten = 2;
