#pragma once

// The power sprint list `GenericArenaSprintList` (`UI_GenericArenaSprintListRankUI`): combat power; tabs
// previous ranking, current ranking (shown first), rank rewards.

#include "app/ui/genericArena/GenericArenaRankBase.h"

class GenericArenaSprintList : public GenericArenaRankBase {
  public:
    static constexpr const char* kLayout = "genericArena_SprintListRank.csb";
    GenericArenaSprintList();
};
