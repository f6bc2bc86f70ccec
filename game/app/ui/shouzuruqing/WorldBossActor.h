// stand-in: world boss
#pragma once

// Stand-in for the world-boss state object (the world boss feature will own it), used by the feature jump
// 97: whether the world boss is open for the player and its entry, and the last fight's end record that the
// result dispatch checks for.

#include <cstdint>
#include <optional>

class WorldBossActor {
  public:
    // Whether function 42 is open, without a tip.
    bool funIsOpen() const;
    // Requests the boss data (`CS_MBossGetInfo`, awaiting its reply, which opens the window).
    void openUI(bool showRewardLayer = false);
    // True while the world boss runs.
    bool funIsActivated() const { return activated; }
    bool activated = false;

    // The honour and merit a fight gave.
    struct FightEndData {
        std::uint32_t honour = 0;
        std::uint32_t merit = 0;
    };
    // Nothing before the first fight ended.
    const std::optional<FightEndData>& getFightEndData() const { return fightEndData; }
    std::optional<FightEndData> fightEndData;

    // The camp chosen in the shared camp window for the boss fight (1 to 4); nothing before a choice.
    void selectFormation(int camp) { selectedCamp = camp; }
    std::optional<int> selectedCamp;

    void reset() { *this = WorldBossActor(); }
};

WorldBossActor& g_getWorldBossActor();
