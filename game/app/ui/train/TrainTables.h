#pragma once

// The sea trials' own tables: the chapter map and the trial shops.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gamedata {

// One chapter of the trials map; the list's order is the chapters' order.
struct TrainMapRow {
    static constexpr std::string_view kTable = "trainmap";
    std::int64_t defineid = 0;
    std::int64_t mapid = 0;  // trial chapter id
    std::int64_t icon = 0;   // number of the chapter's map icon
    std::int64_t x = 0;
    std::int64_t y = 0;
};
HG_CONFIG_ROW(TrainMapRow, defineid, mapid, icon, x, y);

// One good of a chapter's shop; `DefineID` is sent as the product id.
struct SeaTrialsShopRow {
    static constexpr std::string_view kTable = "dup_sea_trials_shop";
    std::int64_t defineid = 0;
    std::int64_t DefineID = 0;
    std::int64_t ChapterID = 0;
    std::int64_t Count = 0;  // purchases one player may make
    std::int64_t OrgPrice = 0;
    double DisCount = 0;
    std::vector<RewardEntry> Product;
};
HG_CONFIG_ROW(SeaTrialsShopRow, defineid, DefineID, ChapterID, Count, OrgPrice, DisCount, Product);

// The unbind price paid: `OrgPrice` × `DisCount` taken to two decimals, then up to the next whole number
// (3400 × 0.3 is 1020, not the 1019.99… of binary floating point). A row without a usable factor sells at
// its original price rather than for nothing.
std::int64_t seaTrialsPrice(const SeaTrialsShopRow& row);

}  // namespace gamedata
