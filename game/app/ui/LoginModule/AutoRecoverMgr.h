#pragma once

#include <cstdint>

// The recovery timers (`AutoRecoverMgr`): one one-shot timer per recovering counter. When a counter's next
// point is due it adds the point, moves the next-point time on by one interval, tells the windows and arms
// the next timer. The server's counter lists stay the authority: each one re-arms the timers.
class AutoRecoverMgr {
  public:
    static AutoRecoverMgr& get();

    // Re-arms or cancels the three timers (stamina, energy, war tokens), from the player state.
    void trigger();
    // The end of a counter's timer: one point for the counter of that kind.
    void update(int handle, std::int64_t kind);

    // Timer handles, 0 until first armed.
    int countimer1 = 0;
    int countimer2 = 0;
    int countimer3 = 0;

    void reset() { *this = AutoRecoverMgr(); }

  private:
    AutoRecoverMgr() = default;
    void arm(int& handle, std::int64_t kind);
};
