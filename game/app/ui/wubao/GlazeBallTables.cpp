/*
 * Looks up draw prices and ranking rewards in the loaded configuration tables.
 */
#include "app/ui/wubao/GlazeBallTables.h"

#include "app/public/config/GameDataLoader.h"

namespace GlazeBallTables {

gamedata::RewardEntry price(std::int64_t row) {
    const BallRow* found = gamedata::loader().row<BallRow>(row);
    if (found == nullptr || found->money.empty()) {
        return {};
    }
    return found->money.front();
}

std::vector<BallRankingAwardRow> rankRewards() {
    std::vector<BallRankingAwardRow> rows;
    for (const auto& [key, row] : gamedata::loader().table<BallRankingAwardRow>().rows()) {
        rows.push_back(*row);
    }
    return rows;
}

// Both ends count, so a row from 4 to 10 matches 10 but not 11. The result points at the loader's
// row, so callers must not free it.
const BallRankingAwardRow* rankRewardRow(std::int64_t rank) {
    for (const auto& [key, row] : gamedata::loader().table<BallRankingAwardRow>().rows()) {
        if (row->min <= rank && row->max >= rank) {
            return row.get();
        }
    }
    return nullptr;
}

}  // namespace GlazeBallTables
