#pragma once

// The academy pass's config rows: seasons (`vlk`), levels (`vlklv`), the two reward tracks of a season
// (`vlkjiangli`), tasks (`vlkmission`), shop goods (`vlkshop`) and level offers (`vlkbuy`).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/velkaris/Velkaris.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A goods or price entry of the shop.
using VlkGoods = gamedata::RewardRecord;

// A season, keyed by the season number.
struct VlkRow {
    static constexpr std::string_view kTable = "vlk";
    std::int64_t defineid = 0;
    std::int64_t groupid = 0;
    std::int64_t time = 0;
    std::int64_t enctime = 0;
};
HG_CONFIG_ROW(VlkRow, defineid, groupid, time, enctime);

// A pass level: `exp` is the total experience that reaches it; `show` above 0 marks a stage reward, 2 a big
// one.
struct VlkLvRow {
    static constexpr std::string_view kTable = "vlklv";
    std::int64_t lv = 0;
    std::int64_t exp = 0;
    std::int64_t show = 0;
};
HG_CONFIG_ROW(VlkLvRow, lv, exp, show);

// One reward track: `levels[L - 1]` holds the rewards of level L; `groupicon` the display ids the notice
// board sums up, in its order.
struct VlkTrack {
    std::vector<std::int64_t> groupicon;
    std::vector<std::vector<VlkReward>> levels;
};
HG_CONFIG_ROW(VlkTrack, groupicon, levels);

// The tracks of a season group: element 0 the free track, element 1 the badge track.
struct VlkJiangLiRow {
    static constexpr std::string_view kTable = "vlkjiangli";
    std::int64_t groupid = 0;
    std::vector<VlkTrack> tracks;
};
HG_CONFIG_ROW(VlkJiangLiRow, groupid, tracks);

struct VlkMissionRow {
    static constexpr std::string_view kTable = "vlkmission";
    std::int64_t defineid = 0;
    std::int64_t group = 0;
    std::string Describe;
    std::int64_t Param1 = 0;
    std::int64_t exp = 0;
    std::int64_t LvelLimit = 0;  // (sic)
    std::vector<std::int64_t> JumpTo;
};
HG_CONFIG_ROW(VlkMissionRow, defineid, group, Describe, Param1, exp, LvelLimit, JumpTo);

struct VlkShopRow {
    static constexpr std::string_view kTable = "vlkshop";
    std::int64_t defineid = 0;
    VlkGoods item;
    VlkGoods price;
};
HG_CONFIG_ROW(VlkShopRow, defineid, item, price);

// A level offer: row 1 prices single levels, rows 10 and 30 the bundles.
struct VlkBuyRow {
    static constexpr std::string_view kTable = "vlkbuy";
    std::int64_t defineid = 0;
    std::int64_t buytype = 0;
    std::int64_t spend = 0;
    std::int64_t cost = 0;
    std::string discount;
};
HG_CONFIG_ROW(VlkBuyRow, defineid, buytype, spend, cost, discount);

namespace VelkarisTables {

const VlkRow* season(std::int64_t number);
const VlkLvRow* level(std::int64_t lv);
const VlkJiangLiRow* rewards(std::int64_t groupid);
const VlkMissionRow* mission(std::int64_t taskid);
const VlkShopRow* shop(std::int64_t defineid);
const VlkBuyRow* offer(std::int64_t defineid);
// The levels of `vlklv` counted from 1 up to the first missing one.
int countLevels();
// The rewards of track `track` (0 free, 1 badge) at level `lv`; empty where the table has none.
const std::vector<VlkReward>& trackLevel(const VlkJiangLiRow* row, int track, int lv);

}  // namespace VelkarisTables
