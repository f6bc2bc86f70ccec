#pragma once

// The mine's config rows: the count prices `mysteriousmineGoumai` (shared by the mine and the glaze cave,
// each with its own columns) and the rank rewards `mysteriousmineRank`; the count-purchase price rule both
// map windows use.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct MineCountBand {
    std::int64_t min = 0;
    std::int64_t max = 0;
};
HG_CONFIG_ROW(MineCountBand, min, max);

struct MineGoumaiRow {
    static constexpr std::string_view kTable = "mysteriousmineGoumai";
    std::int64_t defineid = 0;
    MineCountBand diggnumber;
    std::vector<gamedata::RewardEntry> diggcost;
    MineCountBand atknumber;
    std::vector<gamedata::RewardEntry> atkcost;
    MineCountBand Liulidiggnumber;
    std::vector<gamedata::RewardEntry> Liulidiggcost;
    MineCountBand Liuliatknumber;
    std::vector<gamedata::RewardEntry> Liuliatkcost;
};
HG_CONFIG_ROW(MineGoumaiRow, defineid, diggnumber, diggcost, atknumber, atkcost, Liulidiggnumber,
              Liulidiggcost, Liuliatknumber, Liuliatkcost);

struct MineRankRow {
    static constexpr std::string_view kTable = "mysteriousmineRank";
    std::int64_t defineid = 0;
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    std::vector<gamedata::RewardEntry> Reward1;
    std::vector<gamedata::RewardEntry> Reward2;
    std::vector<gamedata::RewardEntry> Reward3;
};
HG_CONFIG_ROW(MineRankRow, defineid, StartRank, EndRank, Reward1, Reward2, Reward3);

namespace KuangDongTables {

// Which map's columns a purchase reads.
enum class MineMap { Mine, Cave };
// `BuyType` of the purchase requests.
inline constexpr int kBuyDigg = 1;
inline constexpr int kBuyAttack = 2;

// The daily cap of that kind: `max` of the band in the table's last row (0 without rows).
std::int64_t buyCap(MineMap map, int buyType);
// The price of n counts with `bought` already bought today: every count at the unit price of the band that
// holds bought + n (0 when no band does).
std::int64_t buyPrice(MineMap map, int buyType, std::int64_t bought, std::int64_t n);

// The rewards of a rank on tab 1, 2 or 3: the first row whose band holds the rank; empty when none does.
std::vector<gamedata::RewardEntry> rankRewards(std::int64_t rank, int tab);

}  // namespace KuangDongTables
