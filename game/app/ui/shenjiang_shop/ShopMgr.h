#pragma once

// The store's data pool: the private shop, item store, recruitment pools, VIP gift and recharge goods records
// the server sends, the shop requests other features call, and the store's red points. No window of its own.

#include "app/public/CommonPacketRecharge.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/ShopPacket.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One goods of the item store: `buytimes` is how many purchases remain (0 sold out, negative no limit);
// `total` the purchase limit, so the next purchase is number total - buytimes + 1.
struct StoreItem {
    std::int64_t id = 0;
    std::int64_t defineid = 0;
    std::int64_t price = 0;
    std::int64_t type = 0;
    std::int64_t total = 0;
    std::int64_t buytimes = 0;

    static StoreItem of(const pkt::StoreItem& wire);
};
struct StoreData {
    std::int64_t shoptype = 0;
    std::vector<StoreItem> item;
    double priceoff = 1;
    // Built on every `SC_StoreItem`; a purchase reply updates them even for a goods the list lacks.
    std::map<std::int64_t, StoreItem> byDefineid;
    std::map<std::int64_t, StoreItem> byId;
    // `itemByDefineid`: the record of an item definition; null when the store does not sell it.
    const StoreItem* itemByDefineid(std::int64_t defineid) const;
    const StoreItem* itemById(std::int64_t id) const;
};

class ShopMgr {
  public:
    static ShopMgr& get();

    std::optional<pkt::SC_OpenShop> shopdata;
    // The item store as other features read it: empty and not held before the first `SC_StoreItem`.
    StoreData storedata;
    bool storeHeld = false;
    std::optional<pkt::SC_XBBaseInfo> zhaojiangdata;
    std::optional<std::vector<pkt::BuyListItem>> buylist;
    std::optional<std::vector<std::int64_t>> buyVipList;
    // Survive `clear`.
    std::vector<pkt::ChargeGoods> chargelist;
    std::optional<int> zhaojiangtype;

    // The first goods whose `idmark` is the id; null when there is none or no list yet.
    const pkt::ChargeGoods* getChargeDataById(std::int64_t id) const;
    // The pool record at 1-based position, or null.
    pkt::XBBaseInfo* pool(int position);

    void showRedPoint();
    // The private shop's red point of that kind (`PrivateShopType`), and the shop entrance's with it.
    static void setPrivateShopRedPoint(std::uint8_t shoptype, bool on);
    void updateStoreRedState();
    bool updateShenYuRedPoint();
    // The day timer's end: every pool countdown above 0 drops by one.
    void updateCD();
    void initTimer();
    void clear();
    // Everything, as at start-up (a new process).
    void reset();

  private:
    ShopMgr() = default;
};

// Countdown text "%02d:%02d:%02d"; hours are not wrapped at 24.
std::string gettimestr(std::int64_t seconds);

void SendCS_ShopRefresh(int shopType);
// `CSStoreBuyGoods`: buys count of the store item, awaiting `SC_StoreBuyOk`.
void CSStoreBuyGoods(std::int64_t storeItemId, std::int64_t count);
void sendStoreBuyVipEvent(int vipLevel);
void openShenYuMsg();
// `CS_OpenStore`: shoptype 0 answers with the pools, 1 with the item store.
void sendOpenStore(int shopType);
// The store window's first request: the pools, with the waiting layer up until they come.
void sendOpenStoreAwaitingPools();
void sendZhaoJiang(int zjtype, int pooltype);
// The faction pool's prayer (zjtype 1 one hero, 2 ten), which the server answers with
// `SC_ZhaoJiang_zhenying` rather than `SC_ZhaoJiang`.
void sendFactionZhaoJiang(int zjtype);
// Exchanges a full faction pool's luck for the hero.
void sendFactionExchange(std::int64_t heroId);
// Buys the goods at a 1-based cell of a hero shop.
void sendShopBuyGoods(int shopType, std::size_t cell);

std::optional<int> pendingShopPage();

namespace ShopMsg {
// Registers the handlers and arms the day timer.
void onModuleLoad();
}  // namespace ShopMsg
