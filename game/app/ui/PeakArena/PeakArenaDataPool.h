// stand-in: arenas
#pragma once

// Stand-in for the peak arena tournament's data pool (the arenas feature will own it): its red state with
// quick entry `PEAKARENA`.

class PeakArenaDataPool {
  public:
    static PeakArenaDataPool& get();

    // True while the tournament is under way; posts or withdraws quick entry `PEAKARENA` (its click opens
    // `UI_PEAKARENA_MAINUI`).
    bool checkRedpoint();

    bool underWay = false;

    void reset() { *this = PeakArenaDataPool(); }

  private:
    PeakArenaDataPool() = default;
};
