#pragma once

#include <cstdint>

// Server time (UTC+8) of the war week that starts on Monday 21 December 2026: Tuesday 10:00.
inline constexpr std::int64_t kTuesday1000 = 1797904800;
