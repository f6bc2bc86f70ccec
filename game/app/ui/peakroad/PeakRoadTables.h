#pragma once

// The bounty arena's tables: the prices of bought counts (`SubmitArenaBuyPrice`), the highest-bounty
// achievement rewards (`SubmitArenaAchievementReward`, keyed by the threshold) and the rank reward bands
// (`SubmitArenaRankReward`, keyed by `StartRank`); and the daily purchase allowances of `viptimes`.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SubmitArenaBuyPriceRow {
    static constexpr std::string_view kTable = "SubmitArenaBuyPrice";
    std::int64_t defineid = 0;
    // Coupons, indexed by the day's purchase number (1 first).
    std::vector<std::int64_t> Attack;
    std::vector<std::int64_t> Revenge;
};
HG_CONFIG_ROW(SubmitArenaBuyPriceRow, defineid, Attack, Revenge);

struct SubmitArenaAchievementRow {
    static constexpr std::string_view kTable = "SubmitArenaAchievementReward";
    // The highest bounty that unlocks the row.
    std::int64_t defineid = 0;
    std::vector<gamedata::RewardEntry> Reward;
};
HG_CONFIG_ROW(SubmitArenaAchievementRow, defineid, Reward);

struct SubmitArenaRankRow {
    static constexpr std::string_view kTable = "SubmitArenaRankReward";
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    std::vector<gamedata::RewardEntry> Reward;
};
HG_CONFIG_ROW(SubmitArenaRankRow, StartRank, EndRank, Reward);

namespace PeakRoadTables {

enum class BuyKind { Attack = 0, Revenge = 1 };

// The price list of the kind; empty (logged) without the table's row.
std::vector<std::int64_t> priceList(BuyKind kind);
// Coupons for `count` more purchases after `bought` today; a purchase number past the list's end costs its
// last price, an empty list costs nothing.
std::int64_t priceOf(const std::vector<std::int64_t>& prices, std::int64_t bought, std::int64_t count);
// How many counts of the kind the VIP level may buy a day (`submitarenaattack` / `submitarenarevenge`); 0
// without the row or column.
std::int64_t dailyAllowance(BuyKind kind, std::int64_t vipLevel);
// The achievement rows by threshold ascending.
std::vector<const SubmitArenaAchievementRow*> achievementRows();
const SubmitArenaAchievementRow* achievementRow(std::int64_t threshold);
// The rank reward rows by `StartRank` ascending.
std::vector<const SubmitArenaRankRow*> rankRows();

}  // namespace PeakRoadTables
