/*
 * Looks up caps, unit prices and rank rewards in the loaded config rows and keeps no state of its
 * own. Both purchase functions pick their columns through one helper, so the mine and the cave
 * follow the same rules.
 */
#include "app/ui/kuangdong/KuangDongTables.h"

#include "app/public/config/GameDataLoader.h"

namespace KuangDongTables {
namespace {

struct MineColumns {
    const MineCountBand* band = nullptr;
    const std::vector<gamedata::RewardEntry>* cost = nullptr;
};

// Any buyType but kBuyDigg takes the attack columns. The result points into the row instead of
// copying it, so it must not outlive the row.
MineColumns columnsOf(const MineGoumaiRow& row, MineMap map, int buyType) {
    const bool digg = buyType == kBuyDigg;
    if (map == MineMap::Mine) {
        return digg ? MineColumns{&row.diggnumber, &row.diggcost} : MineColumns{&row.atknumber, &row.atkcost};
    }
    return digg ? MineColumns{&row.Liulidiggnumber, &row.Liulidiggcost}
                : MineColumns{&row.Liuliatknumber, &row.Liuliatkcost};
}

}  // namespace

std::int64_t buyCap(MineMap map, int buyType) {
    const auto& rows = gamedata::loader().table<MineGoumaiRow>().rows();
    if (rows.empty()) {
        return 0;
    }
    return columnsOf(*rows.rbegin()->second, map, buyType).band->max;
}

std::int64_t buyPrice(MineMap map, int buyType, std::int64_t bought, std::int64_t n) {
    // With bands 1-5 at 10 and 6-10 at 20, bought 4 and n 3 give total 7, so all three cost 20
    // each and the result is 60.
    const std::int64_t total = bought + n;
    for (const auto& [key, row] : gamedata::loader().table<MineGoumaiRow>().rows()) {
        const MineColumns columns = columnsOf(*row, map, buyType);
        if (columns.band->min <= total && total <= columns.band->max) {
            const std::int64_t unit = columns.cost->empty() ? 0 : columns.cost->front().Count;
            return unit * n;
        }
    }
    return 0;
}

std::vector<gamedata::RewardEntry> rankRewards(std::int64_t rank, int tab) {
    for (const auto& [key, row] : gamedata::loader().table<MineRankRow>().rows()) {
        if (row->StartRank <= rank && rank <= row->EndRank) {
            // Any tab other than 1 or 2 reads Reward3.
            return tab == 1 ? row->Reward1 : tab == 2 ? row->Reward2 : row->Reward3;
        }
    }
    return {};
}

}  // namespace KuangDongTables
