#pragma once

// The team dungeon's tables: the difficulties of each weekday (`gongzhanshenjie`) and the titles earned by
// score and rank (`gongzhantitle`), both list tables read in table order.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct GongzhanshenjieRow {
    static constexpr std::string_view kTable = "gongzhanshenjie";
    std::int64_t defineid = 0;
    std::int64_t week = 0;
    std::int64_t difficult = 0;
    std::string difdes;
    std::string name;
    std::int64_t color = 0;
    std::string power;
    std::string Characteristics;
    std::string hunshi;
    std::int64_t show = 0;
    std::int64_t heroicon = 0;
    std::int64_t integral = 0;
    std::int64_t currency = 0;
    std::vector<RewardEntry> item;
};
HG_CONFIG_ROW(GongzhanshenjieRow, defineid, week, difficult, difdes, name, color, power, Characteristics,
              hunshi, show, heroicon, integral, currency, item);

struct GongzhantitleRow {
    static constexpr std::string_view kTable = "gongzhantitle";
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t color = 0;
    std::int64_t needintegral = 0;
    std::int64_t needsort = 0;
    AttrMap attr;
};
HG_CONFIG_ROW(GongzhantitleRow, defineid, name, color, needintegral, needsort, attr);

// One rank tier of the ranking's rewards: ranks `defineid` to `EndRank`, both inclusive.
struct GongzhanRankRewardRow {
    static constexpr std::string_view kTable = "gongzhan_rank_reward";
    std::int64_t defineid = 0;
    std::int64_t EndRank = 0;
    std::vector<RewardEntry> Reward;
};
HG_CONFIG_ROW(GongzhanRankRewardRow, defineid, EndRank, Reward);

// All tiers, `defineid` ascending.
std::vector<GongzhanRankRewardRow> groupDupRankTiers();
// The position in `tiers` of the first tier holding the rank; none past the last tier.
std::optional<std::size_t> groupDupTierOf(const std::vector<GongzhanRankRewardRow>& tiers, std::int64_t rank);

// The first row with the id in table order; an empty row when none has it.
GongzhanshenjieRow groupDupRowOf(std::int64_t defineid);
// The rows offered on a weekday, in difficulty order.
std::vector<const GongzhanshenjieRow*> groupDupRowsOfDay(std::int64_t week);

}  // namespace gamedata

// The first title, in table order, whose score need is met and whose worst rank is not passed; none when no
// row fits.
std::optional<gamedata::GongzhantitleRow> getTitleCfg(std::int64_t score, std::int64_t rank);
