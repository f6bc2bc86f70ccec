// stand-in: world boss
#pragma once

// Stand-in for the world-boss state object (the world boss feature will own it), used by the feature jump
// 97: whether the world boss is open for the player and its entry.

class WorldBossActor {
  public:
    // Whether function 42 is open, without a tip.
    bool funIsOpen() const;
    // Requests the boss data (`CS_MBossGetInfo`, awaiting its reply, which opens the window).
    void openUI(bool showRewardLayer = false);
    // True while the world boss runs.
    bool funIsActivated() const { return activated; }
    bool activated = false;
};

WorldBossActor& g_getWorldBossActor();
