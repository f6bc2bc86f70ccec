/*
 * Provides the shared arena ranking list and registers its clearing with the pool registry.
 */
#include "app/global/helper/standins/ArenaRankingList.h"

#include "app/global/PoolRegistry.h"

ArenaRankingList& ArenaRankingList::get() {
    static ArenaRankingList instance;
    return instance;
}

HG_REGISTER_POOL("ArenaRankingList", [] { ArenaRankingList::get().reset(); });
