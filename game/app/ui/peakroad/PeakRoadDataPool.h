// stand-in: arenas
#pragma once

// Stand-in for the peak road's data pool (the arenas feature will own it): its quick entry and its ranking.

#include "app/public/CommonPacketCore.h"

#include <optional>

class PeakRoadDataPool {
  public:
    static PeakRoadDataPool& get();

    // Posts quick entry `DFZL` while the contest is on for the player, withdraws it otherwise.
    void showRedPoint();
    // Keeps a `SubmitArena` ranking reply for the peak road's ranking view.
    void setRankinfo(const pkt::SC_GetSortData& reply) { rankinfo = reply; }
    // Opens the peak road or tells why not.
    void openEvent() { ++openEventCalls; }

    // Level 60 or more, Tuesday or Thursday, data held and time left.
    bool contestOn = false;
    int showRedPointCalls = 0;
    int openEventCalls = 0;
    std::optional<pkt::SC_GetSortData> rankinfo;

    void reset() { *this = PeakRoadDataPool(); }

  private:
    PeakRoadDataPool() = default;
};
