/*
 * Reads the arena's rows from the game data loader and works out prices, daily limits and reward
 * lists from them. Nothing is cached: the row lists are collected and sorted anew on each call,
 * while the pointers in them refer to rows that the loader's tables hold. Missing price or
 * allowance data is logged and becomes an empty list or 0.
 */
#include "app/ui/peakroad/PeakRoadTables.h"

#include "app/public/config/GameDataLoader.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace PeakRoadTables {

std::vector<std::int64_t> priceList(BuyKind kind) {
    const auto& rows = gamedata::loader().table<SubmitArenaBuyPriceRow>().rows();
    if (rows.empty()) {
        engine::log::error("peak road: {} has no row; purchases are priced at 0",
                           SubmitArenaBuyPriceRow::kTable);
        return {};
    }
    // Only the first row of the table counts, whatever its key is.
    const SubmitArenaBuyPriceRow& row = *rows.begin()->second;
    return kind == BuyKind::Attack ? row.Attack : row.Revenge;
}

// With prices 10, 20, 30, `bought` 2 and `count` 3, the purchases are numbers 3, 4 and 5, each
// costing 30, so the total is 90. A `count` of 0 costs 0.
std::int64_t priceOf(const std::vector<std::int64_t>& prices, std::int64_t bought, std::int64_t count) {
    if (prices.empty()) {
        return 0;
    }
    std::int64_t total = 0;
    for (std::int64_t number = bought + 1; number <= bought + count; ++number) {
        // Purchase numbers start at 1 and indexes at 0. The clamp keeps a negative `bought` from
        // turning into a huge unsigned index; such numbers cost the first price.
        const auto index = static_cast<std::size_t>(std::max<std::int64_t>(number, 1) - 1);
        total += index < prices.size() ? prices[index] : prices.back();
    }
    return total;
}

std::int64_t dailyAllowance(BuyKind kind, std::int64_t vipLevel) {
    const char* column = kind == BuyKind::Attack ? "submitarenaattack" : "submitarenarevenge";
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", vipLevel);
    if (row == nullptr || !row->is_object()) {
        engine::log::error("peak road: viptimes has no row for VIP level {}; nothing may be bought",
                           vipLevel);
        return 0;
    }
    const auto found = row->find(column);
    if (found == row->end() || !found->is_number()) {
        engine::log::error("peak road: viptimes {} has no column {}; nothing may be bought", vipLevel,
                           column);
        return 0;
    }
    return found->get<std::int64_t>();
}

std::vector<const SubmitArenaAchievementRow*> achievementRows() {
    std::vector<const SubmitArenaAchievementRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<SubmitArenaAchievementRow>().rows()) {
        rows.push_back(row.get());
    }
    // The reward window partitions this list without sorting it again, so it relies on the
    // ascending order.
    std::sort(rows.begin(), rows.end(),
              [](const auto* left, const auto* right) { return left->defineid < right->defineid; });
    return rows;
}

// Returns null when no row has exactly this threshold, so callers must test the result. Each call
// rebuilds and sorts the whole list before searching it.
const SubmitArenaAchievementRow* achievementRow(std::int64_t threshold) {
    for (const SubmitArenaAchievementRow* row : achievementRows()) {
        if (row->defineid == threshold) {
            return row;
        }
    }
    return nullptr;
}

std::vector<const SubmitArenaRankRow*> rankRows() {
    std::vector<const SubmitArenaRankRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<SubmitArenaRankRow>().rows()) {
        rows.push_back(row.get());
    }
    // Rows with the same `StartRank` keep the order in which the table yields them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* left, const auto* right) { return left->StartRank < right->StartRank; });
    return rows;
}

}  // namespace PeakRoadTables
