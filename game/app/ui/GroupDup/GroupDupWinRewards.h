#pragma once

// What a won team-dungeon fight earns of its difficulty's score (`integral`) and soul crystals (`currency`).
// Header-only, so the devserver, which links no client code, pays a win by the rule the win window shows.

#include <cstdint>

struct GroupDupWinRewards {
    std::int64_t score = 0;
    std::int64_t scoreBonus = 0;
    std::int64_t crystals = 0;
    std::int64_t crystalBonus = 0;
    bool doubled = false;
    bool group = false;
};

// A fifth, rounded up, in whole numbers: 121 gives 25 (24.2), 35 gives 7.
inline constexpr std::int64_t groupDupFifthRoundedUp(std::int64_t amount) {
    return amount <= 0 ? 0 : (amount + 4) / 5;
}

// The double applies to the score only; the group bonus is a fifth, rounded up, of the doubled score and of
// the crystals.
inline constexpr GroupDupWinRewards groupDupWinRewards(std::int64_t integral, std::int64_t currency,
                                                       bool timeLimited, bool group) {
    GroupDupWinRewards rewards;
    rewards.doubled = timeLimited;
    rewards.group = group;
    rewards.score = integral * (timeLimited ? 2 : 1);
    rewards.crystals = currency;
    if (group) {
        rewards.scoreBonus = groupDupFifthRoundedUp(rewards.score);
        rewards.crystalBonus = groupDupFifthRoundedUp(rewards.crystals);
    }
    return rewards;
}
