// stand-in: small timed events
#pragma once

// Stand-in for the night fair's pool (the small timed events feature will own it): the food buffs now
// active, which the battle figures of the player's side show.

#include <cstdint>
#include <vector>

class NightFairDataPool {
  public:
    static NightFairDataPool& get();

    // Ids of the active food buffs (rows of "nightfairbuff"); empty when none is active.
    std::vector<std::int64_t> getBuffID() const { return activeBuffs; }

    std::vector<std::int64_t> activeBuffs;

    void reset() { activeBuffs.clear(); }

  private:
    NightFairDataPool() = default;
};
