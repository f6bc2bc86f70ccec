// stand-in: social
#pragma once

// Stand-in for the hall of fame's data (the social feature will own it): its two ranking lists.

#include "app/public/CommonPacketCore.h"

#include <vector>

class FamousPersonData {
  public:
    static FamousPersonData& get();

    // Keeps the level or the power list by the reply's sort type; opens `UI_FamousPersonRanking` once both
    // lists hold a player.
    void parseRankingData(const pkt::SC_GetSortData& reply);

    std::vector<pkt::SortData> levelList;
    std::vector<pkt::SortData> powerList;

    void reset() { *this = FamousPersonData(); }

  private:
    FamousPersonData() = default;
};
