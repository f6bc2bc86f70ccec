#pragma once

// The currency shops (their goods by tab, the purchase counts and checks, the shop window): this header is
// what the rest of the client may use of it.

#include "app/global/HookBag.h"
#include "app/public/ShopPacket.h"
#include "app/public/config/ShopTables.h"
#include "app/ui/MainModule/MainModule.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The answer of the purchase check: ok, or the first failing step (1 threshold, 2 level, 3 total limit,
// 4 daily limit, 5 to 7 the first to third price).
struct ShopBuyCheck {
    bool ok = false;
    int reason = 0;
    explicit operator bool() const { return ok; }
};

// Where the shop thresholds that other features own are read: each owner above the shops (the arena, the
// guild, the infinite shop) fills its own when it loads. The tower and the mine lie below the shops, which
// read them directly; the team honour has no pool yet and reads 0.
struct ShopCondSources : hookbag::PortSet {
    HG_PORT(arenaBestRank, std::int64_t());
    HG_PORT(guildLevel, std::int64_t());
    // The recharge amount the infinite shop keeps.
    HG_PORT(infiniteRecharge, std::int64_t());
};

// What the currency shops ask of the features that own some shops or their marks: each owner fills its own
// when it loads.
struct MarketHooks : hookbag::PortSet {
    // Before the reputation shop's open request: the arena's rank request.
    HG_PORT(beforeReputationShop, void());
    // The GM shop's and the infinite shop's open replies: their own pools keep the purchases and their own
    // windows open.
    HG_PORT(gmShopOpened, void(const pkt::SC_OpenMarket& reply));
    HG_PORT(infiniteShopOpened, void(const pkt::SC_OpenMarket& reply));
    // The guild shop's new-goods and new-outfits marks, and the player's visit that clears them.
    HG_PORT(guildNewGoods, bool());
    HG_PORT(guildNewOutfits, bool());
    HG_PORT(guildShopTouched, void());
};
MarketHooks& marketHooks();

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
// The threshold sources the pool reads (kept across the main scene's exit).
ShopCondSources& condSources();
// The tower's best star count (nothing until its layer data is held), the current mine layer (nothing until
// the mine data arrived) and the team honour.
std::optional<std::int64_t> towerStars();
std::optional<std::int64_t> mineLayer();
std::int64_t teamHonour();
}  // namespace ShopScore
