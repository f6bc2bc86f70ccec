#pragma once

// `FormationLockLevel`: the player level at which each lineup position opens, by position 1 to 12 (entry 0
// unused). The same levels open the position rows of `level_limit` (functions 1, 2, 6, 11, 15, 19 and 28 to
// 32) and are announced by the `levelup` rows.

#include <array>
#include <cstdint>

inline constexpr std::array<std::int64_t, 13> FormationLockLevel{0,  1,  2,  3,  9,  16, 25,
                                                                 30, 35, 40, 45, 50, 55};

// The `level_limit` function of each position 2 to 12 (entry 0 and 1 unused; the main hero's is always open).
inline constexpr std::array<std::int64_t, 13> kPositionOpenFunction{0,  0,  1,  2,  6,  11, 15,
                                                                    19, 28, 29, 30, 31, 32};
