#pragma once

// The layered forbidden-land tower's tables: layers, stages, attribute bonuses and box offers.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

using SjzdAwardEntry = RewardRecord;

// One layer; the first ten rows in `defineid` order are layers 1 to 10.
struct SjzdLayerRow {
    static constexpr std::string_view kTable = "sjzdLayer";
    std::int64_t defineid = 0;
    // First-clear rewards, and the rewards for clearing the layer again.
    std::vector<SjzdAwardEntry> awardlist;
    std::vector<SjzdAwardEntry> ordinaryawardlist;
};
HG_CONFIG_ROW(SjzdLayerRow, defineid, awardlist, ordinaryawardlist);

// One stage; `defineid` rises with the stage order inside its layer.
struct SjzdMonsterRow {
    static constexpr std::string_view kTable = "sjzdmonster";
    std::int64_t defineid = 0;
    std::int64_t layerid = 0;
    std::int64_t monsterid = 0;  // a MonsterDefine row
    std::int64_t color = 0;      // quality colour 1-8 of the monster's name
    // Recommended combat power of difficulties 1-3.
    std::int64_t nd1 = 0;
    std::int64_t nd2 = 0;
    std::int64_t nd3 = 0;
};
HG_CONFIG_ROW(SjzdMonsterRow, defineid, layerid, monsterid, color, nd1, nd2, nd3);

struct SjzdPropRow {
    static constexpr std::string_view kTable = "sjzdprop";
    std::int64_t defineid = 0;
    std::string attrname;  // attribute key
    std::int64_t var = 0;  // percentage
    std::string pic;
};
HG_CONFIG_ROW(SjzdPropRow, defineid, attrname, var, pic);

// A box offer: what its openings may give. `defineid` is also the stage that drops the box; `enclist` is
// given free at once and `showList` lists what a paid opening can give.
struct SjzdBoxAwardRow {
    static constexpr std::string_view kTable = "sjzdBoxAward";
    std::int64_t defineid = 0;
    std::vector<SjzdAwardEntry> awardlist;
    std::vector<SjzdAwardEntry> enclist;
    std::vector<SjzdAwardEntry> showList;
};
HG_CONFIG_ROW(SjzdBoxAwardRow, defineid, awardlist, enclist, showList);

// Diamonds (`liquan`) of the first to the fifth paid opening of a box, before the offer's rate.
inline constexpr std::array<std::int64_t, 5> kSjzdBoxOpeningPrices{3000, 5000, 7000, 10000, 15000};
// Coupons (`unbind`) of the first to the fifth box bought at each box stage of a three-star sweep.
inline constexpr std::array<std::int64_t, 5> kSjzdSweepBoxPrices{30, 50, 70, 100, 150};

}  // namespace gamedata
