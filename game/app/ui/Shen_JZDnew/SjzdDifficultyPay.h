#pragma once

// What a won stage fight of the tower pays at each difficulty: the soul coins and honour the difficulty
// window shows. Header-only, so the devserver, which links no client code, pays a win by the same figures.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

struct SjzdDifficultyPay {
    std::int64_t soulCoins = 0;
    std::int64_t honour = 0;
};

inline constexpr int kSjzdDifficulties = 3;

// Difficulty 1 to 3; any other is taken as the nearest of them.
inline constexpr SjzdDifficultyPay sjzdDifficultyPay(int difficulty) {
    constexpr std::array<SjzdDifficultyPay, kSjzdDifficulties> kPay{{{1200, 50}, {2400, 100}, {3600, 150}}};
    return kPay[static_cast<std::size_t>(std::clamp(difficulty, 1, kSjzdDifficulties) - 1)];
}
