#pragma once

// The soul-master card tables the card state reads: the chapters of the battle charts
// (`douzhenzhangjie`), the charts each card belongs to (`shenhe_doutu`) and the master shop's goods
// (`shenheshop`). The achievements' rows are the formation's (`bag::ZhentuChengjiuRow`).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct DouzhenzhangjieRow {
    static constexpr std::string_view kTable = "douzhenzhangjie";
    std::int64_t defineid = 0;
    std::int64_t locklv = 0;   // player level that opens the chapter
    std::int64_t locknum = 0;  // activated charts of the previous chapter that open it
    std::string name;
    std::vector<std::int64_t> zhentu;
};
HG_CONFIG_ROW(DouzhenzhangjieRow, defineid, locklv, locknum, name, zhentu);

using ShenHeShopItem = RewardEntry;

struct ShenHeShopRow {
    static constexpr std::string_view kTable = "shenheshop";
    std::int64_t defineid = 0;
    std::vector<ShenHeShopItem> Item;
    std::int64_t moneytype = 0;  // a reward type
    std::int64_t moneynumber = 0;
};
HG_CONFIG_ROW(ShenHeShopRow, defineid, Item, moneytype, moneynumber);

// One stage of the master challenge; the table is a list whose position is the stage id.
struct HstzRow {
    static constexpr std::string_view kTable = "hstz";
    std::int64_t defineid = 0;
    std::string Name;
    std::int64_t Color = 0;
    std::string Dialog;
    std::int64_t Show = 0;
    std::vector<ShenHeShopItem> Item;
};
// A battle base drawn under the heroes; ids run from 1001 without gaps.
struct ZhandoudizuoRow {
    static constexpr std::string_view kTable = "zhandoudizuo";
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t color = 0;
    std::string resource;
    std::string desc;
    std::int64_t lockchapter = 0;
    std::int64_t lock = 0;
};
HG_CONFIG_ROW(ZhandoudizuoRow, defineid, name, color, resource, desc, lockchapter, lock);

HG_CONFIG_ROW(HstzRow, defineid, Name, Color, Dialog, Show, Item);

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
