// stand-in: store
#pragma once

// Stand-in for the shop state keeper `ShopMgr` and the store requests (the store feature will own them): the
// item store's list that the helper library, the jump table and the purchase dialogs read, the recharge goods
// that the privileges pay with, the store purchase and the currency-shop request.

#include "app/public/CommonPacketRecharge.h"

#include <cstdint>
#include <optional>
#include <vector>

// The item store's list (the store loads it from `SC_StoreItem`): `buytimes` is how many purchases remain,
// negative for no limit; `total` the purchases the day allows.
struct StoreItem {
    std::int64_t id = 0;
    std::int64_t defineid = 0;
    std::int64_t price = 0;
    std::int64_t type = 0;
    std::int64_t total = 0;
    std::int64_t buytimes = 0;
};
struct StoreData {
    std::vector<StoreItem> item;
    double priceoff = 1;
    // `itemByDefineid`: the record of an item definition; null when the store does not sell it.
    const StoreItem* itemByDefineid(std::int64_t defineid) const;
};
class ShopMgr {
  public:
    static ShopMgr& get();
    StoreData storedata;
    // The recharge goods list (`SC_ChargeQueryGoods`), which the recharge feature fills; empty until then.
    std::vector<pkt::ChargeGoods> chargelist;
    // The first goods whose `idmark` is the id; null when there is none or no list yet.
    const pkt::ChargeGoods* getChargeDataById(std::int64_t id) const;
    void clear() {
        storedata = StoreData();
        chargelist.clear();
    }

  private:
    ShopMgr() = default;
};
// `CSStoreBuyGoods`: buys count of the store item, awaiting `SC_StoreBuyOk` (whose handler is the store's).
void CSStoreBuyGoods(std::int64_t storeItemId, std::int64_t count);

// `SendOpenMarket`: the currency shop of that type, remembering the page for the shop window.
void SendOpenMarket(int shopType, int page = 1);
std::optional<int> pendingShopPage();
