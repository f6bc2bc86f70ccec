#pragma once

// The common goods row of the currency shops (`GMshop`, `infiniteshop`) and the older `arenashop`.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct ShopGoodsRow {
    std::int64_t defineid = 0;
    std::int64_t tabno = 0;
    std::int64_t sortweight = 0;
    std::int64_t itemtype = 0;
    std::int64_t itemid = 0;
    std::int64_t num = 0;
    std::int64_t mtype1 = 0;
    std::int64_t mid1 = 0;
    std::int64_t mnum1 = 0;
    std::int64_t mtype2 = 0;
    std::int64_t mid2 = 0;
    std::int64_t mnum2 = 0;
    std::int64_t mtype3 = 0;
    std::int64_t mid3 = 0;
    std::int64_t mnum3 = 0;
    std::int64_t cond = 0;
    std::int64_t needlevel = 0;
    std::int64_t maxbuy = 0;
    std::int64_t totalmaxbuy = 0;
    std::string rebate;
};
HG_CONFIG_ROW(ShopGoodsRow, defineid, tabno, sortweight, itemtype, itemid, num, mtype1, mid1, mnum1, mtype2,
              mid2, mnum2, mtype3, mid3, mnum3, cond, needlevel, maxbuy, totalmaxbuy, rebate);

inline constexpr std::string_view kGMShopTable = "GMshop";
inline constexpr std::string_view kInfiniteShopTable = "infiniteshop";

struct ArenaShopRow {
    static constexpr std::string_view kTable = "arenashop";
    std::int64_t defineid = 0;
    std::int64_t tabno = 0;
    std::int64_t itemtype = 0;
    std::int64_t itemid = 0;
    std::int64_t num = 0;
    std::int64_t cond = 0;
    std::int64_t minlevel = 0;
    std::int64_t maxlevel = 0;
    std::int64_t maxbuy = 0;
    std::int64_t totalbuy = 0;
    std::int64_t mtype1 = 0;
    std::int64_t mid1 = 0;
    std::int64_t mnum1 = 0;
    std::int64_t mtype2 = 0;
    std::int64_t mid2 = 0;
    std::int64_t mnum2 = 0;
};
HG_CONFIG_ROW(ArenaShopRow, defineid, tabno, itemtype, itemid, num, cond, minlevel, maxlevel, maxbuy,
              totalbuy, mtype1, mid1, mnum1, mtype2, mid2, mnum2);

// The first VIP level shown as a "GM" level.
inline constexpr std::int64_t VIPGMFIRST = 12;

struct Price {
    std::int64_t type = 0;
    std::int64_t id = 0;
    std::int64_t amount = 0;
};
// The row's prices in order, up to the first absent one.
std::vector<Price> shopPrices(const ShopGoodsRow& row);

// What `CanBuyByDefined` needs of the player, as the shop asking sees it.
struct ShopBuyer {
    bool conditionMet = true;  // each shop judges the row's `cond` by its own measure
    std::int64_t level = 0;
    std::int64_t boughtTotal = 0;
    std::int64_t boughtToday = 0;
    double privilegeFactor = 1;  // multiplies `maxbuy`: the GM shop's VIP factor, else 1
    // The balance of a money type, or nothing when the money bag holds no such type.
    std::function<std::optional<double>(std::int64_t rewardType)> money;
    // Count of an item in the bag's ordinary-item list.
    std::function<std::int64_t(std::int64_t itemId)> itemCount;
};
// 0 when the row can be bought, else the code of the first failing test: 1 condition, 2 level, 3 lifetime
// limit, 4 daily limit, 5 to 7 the first, second or third price.
int CanBuyByDefined(const ShopGoodsRow& row, const ShopBuyer& buyer);

// A privilege factor from `viptimes`: 0 or below counts as 1.
double privilegeFactor(double gmtimes);
// The `viptimes` column of a GMshop row's factor: "gmtimes" + (cond − VIPGMFIRST).
std::string privilegeFactorColumn(const ShopGoodsRow& row);
// The GM shop row's factor at that VIP level: its column of the level's `viptimes` row, 1 when missing.
double privilegeFactor(const ShopGoodsRow& row, std::int64_t vipLevel);
// Purchases left: nothing when there is no limit; else the server's count, else the limit.
std::optional<double> purchasesLeft(const ShopGoodsRow& row, std::optional<std::int64_t> serverRemaining,
                                    double factor = 1);
// The discount mark: "" for none, "8.5折" for "85", "8折" for "80".
std::string rebateText(const std::string& rebate);
// A tab's listed rows (needlevel reached): buyable ones first, then those with none left; each by
// `sortweight`.
std::vector<const ShopGoodsRow*> shopTabRows(std::string_view table, std::int64_t tab,
                                             std::int64_t playerLevel,
                                             const std::function<bool(const ShopGoodsRow&)>& soldOut);
// Texts of the two windows.
std::string gmShopConditionText(std::int64_t cond);
std::string infiniteShopRefusal(int code, std::int64_t cond, std::int64_t cumulativeRecharge);
std::string shopLimitWord(const ShopGoodsRow& row);

}  // namespace gamedata
