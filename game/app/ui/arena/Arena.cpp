/*
 * Gives the rest of the client a narrow way into ArenaDataPool: each function forwards to the one
 * pool and keeps no state.
 */
#include "app/ui/arena/Arena.h"

#include "app/ui/arena/ArenaDataPool.h"

namespace arena {

// The reference points into the pool, so a later result or a clear changes what it shows.
const std::optional<pkt::S2C_ArenaEnterBattle>& battleResult() {
    return ArenaDataPool::get().getBattleInfo().result;
}

std::string battleTargetName() {
    const ArenaBattleInfo& info = ArenaDataPool::get().getBattleInfo();
    return info.target ? info.target->name : std::string();
}

std::int64_t bestRank() {
    return std::int64_t{ArenaDataPool::get().getDataInfo().maxCount};
}

void updateRankingList(const pkt::SC_GetSortData& reply) {
    ArenaDataPool::get().updateRankingList(reply);
}

std::int64_t lookDownHurt() {
    return ArenaDataPool::get().getHurtData();
}

}  // namespace arena
