#pragma once

// The currency shops (their goods by tab, the purchase counts and checks, the shop window): this header is
// what the rest of the client may use of it.

#include "app/public/config/ShopTables.h"
#include "app/ui/MainModule/MainModule.h"

#include <cstdint>
#include <map>
#include <vector>

// The answer of the purchase check: ok, or the first failing step (1 threshold, 2 level, 3 total limit,
// 4 daily limit, 5 to 7 the first to third price).
struct ShopBuyCheck {
    bool ok = false;
    int reason = 0;
    explicit operator bool() const { return ok; }
};

// `SendOpenMarket` (shop type, tab): the reply opens the shop's window on the tab.
void openMarket(int shopType, int tab = 1);

// What the currency shops' pool tells others.
namespace ShopScore {
using TabRows = std::map<std::int64_t, std::vector<gamedata::ShopGoodsRow*>>;
// Whether anything of the shop's highest tab can be bought; always false for the war-merit shop.
bool CanGetAward(ShopType shop);
ShopBuyCheck CanBuyByDefined(ShopType shop, std::int64_t tab, std::int64_t goodsId);
// The cached row of (shop, tab, goods id), or null.
gamedata::ShopGoodsRow* row(ShopType shop, std::int64_t tab, std::int64_t goodsId);
// Builds the goods caches from the tables unless they are held.
void initGoods();
// The shop's goods by tab, the very rows of the goods tables; null when the caches hold no such shop.
const TabRows* shopTabs(ShopType shop);
// The currency shops' red points, as the records stand.
void showRedPoint();
}  // namespace ShopScore
