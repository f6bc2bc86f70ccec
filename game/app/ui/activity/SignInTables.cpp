/*
 * Looks up sign-in, draw, gold week, marathon and online gift rows through the shared config
 * loader. Single rows and the sorted lists are pointers into the loader's tables, while reward
 * lists are returned as copies. Nothing is cached here, so each call reads the tables again.
 */
#include "app/ui/activity/SignInTables.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace SignInTables {
namespace {

constexpr std::int64_t kDaysPerSet = 30;

// Stricter than a plain number test: a fraction such as 2.5, or a number written as text, reads as
// 0.
std::int64_t numberOf(const gamedata::Json& cell, const char* name) {
    const auto found = cell.find(name);
    return found != cell.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

}  // namespace

// Day 5 is row 5 in the first set and row 35 in the second. The day is not range-checked.
std::int64_t signRowOf(std::int64_t day, bool secondSet) {
    return secondSet ? day + kDaysPerSet : day;
}

const gamedata::SignEncRow* signRow(std::int64_t row) {
    return gamedata::loader().row<gamedata::SignEncRow>(row);
}

// Works on the raw JSON because `SignEncRow` has no reward fields; the column name is the kind's
// number as text. A missing column is an ordinary empty list and is not logged, unlike a missing
// row or a malformed column.
std::vector<gamedata::RewardRecord> signRewards(std::int64_t row, SignType kind) {
    std::vector<gamedata::RewardRecord> rewards;
    const gamedata::Json* raw = gamedata::loader().getConfigByID(gamedata::SignEncRow::kTable, row);
    if (raw == nullptr || !raw->is_object()) {
        engine::log::error("sign-in: signenc has no row {}", row);
        return rewards;
    }
    const std::string key = std::to_string(static_cast<int>(kind));
    const auto list = raw->find(key);
    if (list == raw->end()) {
        return rewards;
    }
    if (!list->is_array()) {
        engine::log::error("sign-in: signenc row {} column {} is not a reward list", row, key);
        return rewards;
    }
    for (const gamedata::Json& cell : *list) {
        if (!cell.is_object()) {
            engine::log::error("sign-in: signenc row {} column {} holds a reward that is not a record", row,
                               key);
            // One bad cell costs only itself; the rewards around it are kept.
            continue;
        }
        rewards.push_back({numberOf(cell, "enctype"), numberOf(cell, "id"), numberOf(cell, "num")});
    }
    return rewards;
}

std::vector<gamedata::RewardRecord> drawPrizes(std::int64_t level) {
    for (const auto& [key, row] : gamedata::loader().table<gamedata::SignRandomEncRow>().rows()) {
        // Both bounds belong to the band. If bands overlap, the first in table order wins.
        if (level >= row->minlevel && level <= row->maxlevel) {
            return row->enclist;
        }
    }
    return {};
}

const gamedata::GoldDayRow* goldDayRow(std::int64_t defineid) {
    return gamedata::loader().row<gamedata::GoldDayRow>(defineid);
}

std::vector<const gamedata::MarathonRow*> marathonRows() {
    std::vector<const gamedata::MarathonRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::MarathonRow>().rows()) {
        rows.push_back(row.get());
    }
    // Sorted by `defineid`, so callers do not depend on the order in which the table iterates its
    // keys.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* left, const auto* right) { return left->defineid < right->defineid; });
    return rows;
}

std::vector<const gamedata::OnlineGiftRow*> onlineGifts() {
    std::vector<const gamedata::OnlineGiftRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::OnlineGiftRow>().rows()) {
        rows.push_back(row.get());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* left, const auto* right) { return left->defineid < right->defineid; });
    return rows;
}

}  // namespace SignInTables
