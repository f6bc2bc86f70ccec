#pragma once

// The glaze-ball lottery's tables: `ball` (row 1 the single draw, row 2 the ten draw: the points a draw
// earns and its price) and `BallrankingAward` (the two rankings' rewards by rank range, both ends included).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct BallRow {
    static constexpr std::string_view kTable = "ball";
    std::int64_t defineid = 0;
    std::int64_t jifen = 0;
    std::int64_t times = 0;
    std::vector<gamedata::RewardEntry> money;
};
HG_CONFIG_ROW(BallRow, defineid, jifen, times, money);

// The export leaves the two reward lists unnamed; they are read as `list1` (ordinary) and `list2` (elite).
struct BallRankingAwardRow {
    static constexpr std::string_view kTable = "BallrankingAward";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::vector<gamedata::RewardRecord> list1;
    std::vector<gamedata::RewardRecord> list2;
};
HG_CONFIG_ROW(BallRankingAwardRow, defineid, min, max, list1, list2);

namespace GlazeBallTables {

inline constexpr std::int64_t kSingleDraw = 1;
inline constexpr std::int64_t kTenDraw = 2;

// The first `money` entry of the row: the draw's price; an empty entry when the row or the entry is missing.
gamedata::RewardEntry price(std::int64_t row);
// Every reward row in table order.
std::vector<BallRankingAwardRow> rankRewards();
// The first row whose range holds the rank; nothing when none does.
const BallRankingAwardRow* rankRewardRow(std::int64_t rank);

}  // namespace GlazeBallTables
