/*
 * Looks up team dungeon rows, reward tiers and titles by linear scans over the loaded config
 * tables. Where several rows fit, the scan's order decides, so the order of the tables matters.
 */
#include "app/ui/GroupDup/GroupDupTables.h"

#include <algorithm>

namespace gamedata {

GongzhanshenjieRow groupDupRowOf(std::int64_t defineid) {
    for (const GongzhanshenjieRow* row : loader().table<GongzhanshenjieRow>().sequence()) {
        if (row->defineid == defineid) {
            return *row;
        }
    }
    return {};
}

// The pointers refer to the loader's own rows and are valid only as long as those are; the other
// lookups return copies.
std::vector<const GongzhanshenjieRow*> groupDupRowsOfDay(std::int64_t week) {
    std::vector<const GongzhanshenjieRow*> rows;
    for (const GongzhanshenjieRow* row : loader().table<GongzhanshenjieRow>().sequence()) {
        if (row->week == week) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<GongzhanRankRewardRow> groupDupRankTiers() {
    std::vector<GongzhanRankRewardRow> tiers;
    // By the rows' own first ranks, whatever keys the table gives them.
    for (const auto& entry : loader().table<GongzhanRankRewardRow>().rows()) {
        tiers.push_back(*entry.second);
    }
    // groupDupTierOf() returns the first match, so this order decides between overlapping tiers.
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const auto& a, const auto& b) { return a.defineid < b.defineid; });
    return tiers;
}

std::optional<std::size_t> groupDupTierOf(const std::vector<GongzhanRankRewardRow>& tiers,
                                          std::int64_t rank) {
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // With tiers 1-1 and 2-5, rank 4 gives position 1 and rank 6 gives none.
        if (tiers[i].defineid <= rank && rank <= tiers[i].EndRank) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace gamedata

std::optional<gamedata::GongzhantitleRow> getTitleCfg(std::int64_t score, std::int64_t rank) {
    for (const gamedata::GongzhantitleRow* row :
         gamedata::loader().table<gamedata::GongzhantitleRow>().sequence()) {
        // Both needs must hold in the same row. Score 500 at rank 12 fails a row needing 400 and
        // rank 10, but takes a later one needing 300 and rank 50.
        if (row->needintegral <= score && rank <= row->needsort) {
            return *row;
        }
    }
    return std::nullopt;
}
