// stand-in: arenas
#pragma once

// Stand-in for the ranking part of the arena pool (`updateRankingList` of `ArenaDataPool`, which the arena
// feature will take into its pool): the last arena ranking reply, in rank order.

#include "app/public/CommonPacketCore.h"

#include <vector>

class ArenaRankingList {
  public:
    static ArenaRankingList& get();

    void updateRankingList(const pkt::SC_GetSortData& reply) { list = reply.sortlist; }

    std::vector<pkt::SortData> list;

    void reset() { list.clear(); }

  private:
    ArenaRankingList() = default;
};
