#pragma once

// The season ranking `GenericArenaSeasonRank` (`UI_GenericArenaSeasonRankUI`): arena points; tabs rank
// rewards, previous ranking, current ranking (shown first).

#include "app/ui/genericArena/GenericArenaRankBase.h"

class GenericArenaSeasonRank : public GenericArenaRankBase {
  public:
    static constexpr const char* kLayout = "genericArena_SeasonRank.csb";
    GenericArenaSeasonRank();
};
