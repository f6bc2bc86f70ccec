// stand-in: mini-games
#pragma once

// Stand-in for the mystery realm's ranking data (the mini-games feature will own it): the normal ranking of
// each of the four games, by sort type.

#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <map>

class MysteryDataPool {
  public:
    static MysteryDataPool& get();

    std::map<std::int32_t, pkt::SC_GetSortData> normalRank;

    void reset() { normalRank.clear(); }

  private:
    MysteryDataPool() = default;
};

// A ranking reply of the explore, match, pub or well game: that game's normal ranking.
void receiveMysteryRankInfo(const pkt::SC_GetSortData& reply);
