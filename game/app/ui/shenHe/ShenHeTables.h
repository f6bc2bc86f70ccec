#pragma once

// The soul-master card tables the card state reads: the chapters of the battle charts
// (`douzhenzhangjie`), the charts each card belongs to (`shenhe_doutu`) and the master shop's goods
// (`shenheshop`). The achievements' rows are the formation's (`bag::ZhentuChengjiuRow`).

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gamedata {

struct DouzhenzhangjieRow {
    static constexpr std::string_view kTable = "douzhenzhangjie";
    std::int64_t defineid = 0;
    std::int64_t locklv = 0;   // player level that opens the chapter
    std::int64_t locknum = 0;  // activated charts of the previous chapter that open it
    std::vector<std::int64_t> zhentu;
};
HG_CONFIG_ROW(DouzhenzhangjieRow, defineid, locklv, locknum, zhentu);

struct ShenHeShopItem {
    std::int64_t RewardType = 0;
    std::int64_t DefineID = 0;
    std::int64_t Count = 0;
};
HG_CONFIG_ROW(ShenHeShopItem, RewardType, DefineID, Count);

struct ShenHeShopRow {
    static constexpr std::string_view kTable = "shenheshop";
    std::int64_t defineid = 0;
    std::vector<ShenHeShopItem> Item;
};
HG_CONFIG_ROW(ShenHeShopRow, defineid, Item);

// One chart that uses a card: a `shenhe_doutu` row is the list of these under the card's id.
struct ShenHeDoutuEntry {
    std::int64_t chapter = 0;
    std::int64_t defineid = 0;  // the chart
    std::vector<std::int64_t> shenheId;
};

// The charts of a card, in the table's order; empty (and logged once per bad entry) when the row is missing
// or not a list of such records.
std::vector<ShenHeDoutuEntry> shenHeDoutuOf(std::int64_t cardId);

}  // namespace gamedata
