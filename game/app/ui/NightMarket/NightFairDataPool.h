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

    // The seconds left of the buff at that index (from 1); 0 outside the list.
    std::int64_t getCDTime(int index) const {
        return index >= 1 && static_cast<std::size_t>(index) <= remaining.size()
                   ? remaining[static_cast<std::size_t>(index - 1)]
                   : 0;
    }

    std::vector<std::int64_t> activeBuffs;
    // Seconds left, in the order of activeBuffs.
    std::vector<std::int64_t> remaining;

    void reset() {
        activeBuffs.clear();
        remaining.clear();
    }

  private:
    NightFairDataPool() = default;
};
