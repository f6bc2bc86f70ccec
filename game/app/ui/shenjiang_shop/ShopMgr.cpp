/*
 * Keeps the client's copy of the store's server records and turns server replies into record
 * changes, notices and windows. `onModuleLoad` ties each packet to its handler; a handler that
 * changes a record does so before it notifies the windows, so listeners read the new state. The
 * free send functions only narrow their arguments to the packet's fields and, where a reply is
 * waited for, name its type. Red points are worked out from the records, so they have to be
 * recomputed after a change. The awaited purchase count, the shop page and the private shop marks
 * live in function-local statics beside the `ShopMgr` singleton, and the pool reset at the end
 * clears them too.
 */
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/ShopTypes.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopEvents.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "app/ui/shenjiang_shop/StoreUI.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Market purchases sent and not yet answered: an answer beyond them was asked for by nobody.
int& marketBuysAwaited() {
    static int awaited = 0;
    return awaited;
}

// Function ids of the faction pool and of the awakening shop.
constexpr std::int64_t kFuncShenYu = 25;
constexpr std::int64_t kFuncJueXingShop = 26;
// Both the oracle value that turns the faction mark on and the amount one hero exchange takes off.
constexpr std::uint32_t kLuckyPerHero = 1000;
constexpr double kDaySeconds = 86400;

// Empty until the first `SendOpenMarket`, and again after the pool reset.
std::optional<int>& shopPage() {
    static std::optional<int> page;
    return page;
}

ShopMgr& mgr() {
    return ShopMgr::get();
}

// The private shops' marks: window key plus 10000 (ordinary) or 10001 (awakening); the main shop button is
// on while either is.
struct PrivateShopMarks {
    bool normal = false;
    bool juexing = false;
};
PrivateShopMarks& privateMarks() {
    static PrivateShopMarks marks;
    return marks;
}

// Stores the mark before sending, since the main button's state is the OR of both: turning the
// ordinary mark off leaves the button on while the awakening mark is still set.
void setPrivateShopMarks(std::uint8_t shoptype, bool on) {
    PrivateShopMarks& marks = privateMarks();
    if (shoptype == PrivateShopType::Normal) {
        marks.normal = on;
        RedPoint::sendRedPoint(on, RedPoint::key(eUI::UI_SHENJINAG, 10000));
    } else if (shoptype == PrivateShopType::JueXing) {
        marks.juexing = on;
        RedPoint::sendRedPoint(on, RedPoint::key(eUI::UI_SHENJINAG, 10001));
    } else {
        // An unknown shop type changes no mark, so the main button is not sent again either.
        return;
    }
    RedPoint::sendRedPoint(marks.normal || marks.juexing, eUI::UI_MainShop);
}

void RecvS2C_OpenShop(const pkt::SC_OpenShop& msg) {
    mgr().shopdata = msg;
    // Only a reply with `isrefresh` 0 opens the window. Any other value updates the list in place
    // and puts out the shop's mark, as the refresh has been used.
    if (msg.isrefresh == 0) {
        openWindow(eUI::UI_SHENJINAG, static_cast<int>(msg.shoptype));
        return;
    }
    EventManager::sendEvent(EVT::SHOP_REFRESH_ITEM);
    setPrivateShopMarks(msg.shoptype, false);
}

// Marks the bought slot by its `pos` and takes over the remaining money. If no slot has that
// position, only the money changes, and the event is still sent.
void RecvSC_ShopBuyGoodsOk(const pkt::SC_ShopBuyGoodsOk& msg) {
    if (!mgr().shopdata) {
        mgr().shopdata = pkt::SC_OpenShop{};
        mgr().shopdata->shoptype = msg.shoptype;
    }
    pkt::SC_OpenShop& shop = *mgr().shopdata;
    for (pkt::ShopItem& item : shop.item) {
        if (item.pos == msg.pos) {
            item.buycd = 1;
            break;
        }
    }
    shop.mymoney = msg.leftmoney;
    EventManager::sendEvent(evt::REFRESH_ONE{msg.pos});
}

// Only the record of the shop the message names takes its free refreshes: the other shop's record keeps its
// own count.
void RecvSC_ShopUpdate(const pkt::SC_ShopUpdate& msg) {
    setPrivateShopMarks(msg.shoptype, true);
    std::optional<pkt::SC_OpenShop>& shop = mgr().shopdata;
    // A record created here takes the message's shop type, so the comparison below matches and the
    // count is kept.
    if (!shop) {
        shop = pkt::SC_OpenShop{};
        shop->shoptype = msg.shoptype;
    }
    if (shop->shoptype == msg.shoptype) {
        shop->freetimes = msg.freetimes;
    } else {
        engine::log::info("free refreshes of shop {} kept off the held shop {}", msg.shoptype,
                          shop->shoptype);
    }
    EventManager::sendEvent(EVT::SHOP_FREETIME_REFRESH);
}

// Builds the list and both indexes in a local first, so the held store is replaced in one step and
// no entry of the old list survives.
void RecvSC_StoreItem(const pkt::SC_StoreItem& msg) {
    StoreData data;
    data.shoptype = msg.shoptype;
    data.priceoff = msg.priceoff;
    for (const pkt::StoreItem& wire : msg.item) {
        const StoreItem entry = StoreItem::of(wire);
        data.item.push_back(entry);
        // When two entries share a `defineid`, the list keeps both but this index keeps the later
        // one.
        data.byDefineid[entry.defineid] = entry;
        data.byId[entry.id] = entry;
    }
    mgr().storedata = std::move(data);
    // Tells a received list, even an empty one, from no list at all; `RecvSC_StoreBuyOk` ignores
    // purchases until this is set.
    mgr().storeHeld = true;
    EventManager::sendEvent(EVT::OPEN_STORE);
}

void RecvSC_StoreBuyOk(const pkt::SC_StoreBuyOk& msg) {
    if (!mgr().storeHeld) {
        engine::log::info("store purchase reply before the store list; ignored");
        return;
    }
    StoreData& data = mgr().storedata;
    const StoreItem entry = StoreItem::of(msg.item);
    // The entry is held in three places, the two indexes and the list, and all of them must take
    // the new purchase count or lookups would disagree with what the list shows.
    data.byDefineid[entry.defineid] = entry;
    data.byId[entry.id] = entry;
    const auto found = std::find_if(data.item.begin(), data.item.end(),
                                    [&](const StoreItem& one) { return one.id == entry.id; });
    if (found != data.item.end()) {
        *found = entry;
    }
    EventManager::sendEvent(EVT::SHOPPURCHASE_OPERATOR_COMPLETE);
    EventManager::sendEvent(evt::REFRESH_STOREONE{entry.id});
}

// Replaces the whole pools record, so a pointer obtained from `pool` earlier must not be used
// after this.
void RecvSC_XBBaseInfo(const pkt::SC_XBBaseInfo& msg) {
    mgr().zhaojiangdata = msg;
    EventManager::sendEvent(EVT::OPEN_ZHAOJIANG);
    EventManager::sendEvent(evt::RECV_UPDATEINFO{});
}

// The number of heroes decides the outcome: none releases the summoning flag and shows the daily
// limit tip, one goes to the single result window, two or more go to the ten-result window. The
// window is opened before the event that carries its heroes.
void RecvSC_ZhaoJiang(const pkt::SC_ZhaoJiang& msg) {
    if (msg.retlist.empty()) {
        StoreUI::setIsZhaoJiang(false);
        GlobalFun::showErroTips("今日已达最大抽将限制，请明日再来!");
        return;
    }
    if (msg.retlist.size() == 1) {
        openWindow(eUI::UI_ZhaoJiangResult);
        EventManager::sendEvent(evt::RECV_ZHAOJIANGRESULT{msg.retlist.front(), 0});
        return;
    }
    openWindow(eUI::UI_TenResultUI);
    EventManager::sendEvent(evt::TENRESULT_OPEN{msg.retlist});
}

// Applies the prayer to the held faction record locally instead of waiting for a new pools record.
// The red point comes last because it reads the changed `lucky` and `freecnt`.
void RecvSC_ZhaoJiang_zhenying(const pkt::SC_ZhaoJiang_zhenying& msg) {
    if (pkt::XBBaseInfo* faction = mgr().pool(PoolType::Shan)) {
        for (const pkt::OneZhenyingGet& one : msg.retlist) {
            faction->lucky += one.lucky;
        }
        // With `curcnt` 5, ten results give 15 and leave `freecnt` alone. A single result with the
        // free prayer unused goes to 6, back to 5 below, and sets `freecnt` to 1.
        faction->curcnt = static_cast<std::uint8_t>(faction->curcnt + msg.retlist.size());
        // The free prayer does not count against the day's prayers.
        if (faction->freecnt == 0 && msg.retlist.size() == 1) {
            faction->curcnt = static_cast<std::uint8_t>(faction->curcnt - 1);
            faction->freecnt = 1;
        }
    } else {
        engine::log::error("faction prayer results without a faction pool record");
    }
    EventManager::sendEvent(evt::RECV_UPDATEINFO{msg.retlist});
    mgr().updateShenYuRedPoint();
}

void ZhaoJiangReward(const pkt::SC_ZYZJ_buyRet& msg) {
    // A refused exchange leaves the oracle value untouched and opens nothing.
    if (msg.err != 0) {
        return;
    }
    if (pkt::XBBaseInfo* faction = mgr().pool(PoolType::Shan)) {
        // Takes the price of one hero and stops at 0 instead of going below it: 1300 becomes 300,
        // 900 becomes 0.
        faction->lucky = faction->lucky >= kLuckyPerHero ? faction->lucky - kLuckyPerHero : 0;
    }
    EventManager::sendEvent(evt::RECV_UPDATEINFO{});
    openWindow(eUI::UI_SpecialCueUI);
    // No closing action is passed, so the window has nothing further to run after its tap.
    EventManager::sendEvent(evt::SPECIAL_OPEN{msg.partnerid, std::nullopt});
    mgr().updateShenYuRedPoint();
}

void RecvSC_ChargeQueryGoods(const pkt::SC_ChargeQueryGoods& msg) {
    mgr().chargelist = msg.goodslist;
    EventManager::sendEvent(evt::RECV_CHARGELIST{msg});
}

void RecvSC_VipLevelAns(const pkt::SC_VipLevelAns& msg) {
    VipRecord record;
    record.level = msg.level;
    record.chargelevel = msg.chargelevel;
    record.itemlvl = msg.itemlvl;
    record.itemtime = msg.itemtime;
    record.curnum = msg.curnum;
    record.allnum = msg.allnum;
    record.nextnum = msg.nextnum;
    PlayerDataHandlers::onRecvVipData(record);
}

void RecvSC_StoreBuyVipData(const pkt::SC_StoreBuyVipData& msg) {
    // The list holds the VIP levels whose gift is already bought; `updateStoreRedState` looks for
    // levels missing from it.
    mgr().buyVipList = std::vector<std::int64_t>(msg.list.begin(), msg.list.end());
}

// The first purchase may arrive before the list, so the list is created on demand.
void RecvSC_StoreBuyVipEncOk(const pkt::SC_StoreBuyVipEncOk& msg) {
    if (!mgr().buyVipList) {
        mgr().buyVipList.emplace();
    }
    mgr().buyVipList->push_back(msg.level);
    EventManager::sendEvent(EVT::SHOP_GIFTBUYOK);
}

void RecvSC_MarketBuyAllOk(const pkt::SC_MarketBuyAllOk& msg) {
    if (msg.shoptype == static_cast<int>(ShopType::GMSHOP) && msg.ret == 0) {
        // The buy-all must be announced before the shop is asked for again, because it is the next
        // open reply that carries out the purchase.
        ShopMsg::ports().gmShopBuyAllStarted();
        SendGamePacket(pkt::CS_OpenMarket{msg.shoptype}, awaits<pkt::SC_OpenMarket>);
        return;
    }
    GlobalFun::showErroTips("购买失败！");
}

void armDayTimer() {
    const std::shared_ptr<TimerData> timer = TimerData::create();
    timer->elapse = kDaySeconds;
    timer->TimerMgrFunc = [](int) { mgr().updateCD(); };
    TimerMgr::SetTimer(timer);
}

}  // namespace

StoreItem StoreItem::of(const pkt::StoreItem& wire) {
    StoreItem entry;
    entry.id = wire.id;
    entry.type = wire.type;
    entry.defineid = wire.defineid;
    entry.price = wire.price;
    entry.total = wire.total;
    entry.buytimes = wire.buytimes;
    return entry;
}

// Looks in the index first, then walks the list. The pointer refers into the held record and is
// good only until the store data is replaced or cleared.
const StoreItem* StoreData::itemByDefineid(std::int64_t defineid) const {
    const auto found = byDefineid.find(defineid);
    if (found != byDefineid.end()) {
        return &found->second;
    }
    // A list set by hand (no indexes built) still answers.
    for (const StoreItem& entry : item) {
        if (entry.defineid == defineid) {
            return &entry;
        }
    }
    return nullptr;
}

// Unlike `itemByDefineid` this has no fallback to the list, so a list set by hand without indexes
// gives null.
const StoreItem* StoreData::itemById(std::int64_t id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &found->second;
}

ShopMgr& ShopMgr::get() {
    static ShopMgr instance;
    return instance;
}

// The first goods with the id wins. The pointer goes into `chargelist` and does not outlive the
// next goods list or a `reset`.
const pkt::ChargeGoods* ShopMgr::getChargeDataById(std::int64_t id) const {
    for (const pkt::ChargeGoods& goods : chargelist) {
        if (goods.idmark == id) {
            return &goods;
        }
    }
    return nullptr;
}

const pkt::ChargeGoods* chargeGoodsById(std::int64_t id) {
    return ShopMgr::get().getChargeDataById(id);
}

void ShopMsg::showRedPoints() {
    ShopMgr::get().showRedPoint();
}

// Positions count from 1 as in `PoolType`: with two pools held, 2 returns the second and 3 returns
// null. The check for values below 1 comes before the cast, which would turn a negative position
// into a huge index.
pkt::XBBaseInfo* ShopMgr::pool(int position) {
    if (!zhaojiangdata || position < 1 || static_cast<std::size_t>(position) > zhaojiangdata->xblist.size()) {
        return nullptr;
    }
    return &zhaojiangdata->xblist[static_cast<std::size_t>(position - 1)];
}

// On when the function is open and either the free prayer is unused or the oracle value reaches
// 1000. A missing pool record switches the mark off.
bool ShopMgr::updateShenYuRedPoint() {
    const pkt::XBBaseInfo* faction = pool(PoolType::Shan);
    const bool on = faction != nullptr && GlobalFun::funcIsOpen(kFuncShenYu) &&
                    (faction->freecnt == 0 || faction->lucky >= kLuckyPerHero);
    RedPoint::sendRedPoint(on, eUI::UI_ShenYu);
    return on;
}

// Works out the recruitment and gift marks and lights the store entrance if either is on. A tab
// whose record is absent gets no event and counts as off for the entrance. The faction check
// stands on the left of its `||` so that it is not skipped when recruitment is already on.
void ShopMgr::updateStoreRedState() {
    bool recruit = false;
    bool gifts = false;
    if (zhaojiangdata) {
        const pkt::XBBaseInfo* good = pool(PoolType::LiangPin);
        const pkt::XBBaseInfo* premium = pool(PoolType::JiPin);
        recruit =
            (good != nullptr && good->cd == 0 && good->curcnt < good->maxcnt) ||
            (premium != nullptr && GlobalFun::getCountById(ItemShowType::nomalcom, premium->itemid) > 0) ||
            (premium != nullptr && premium->cd == 0);
        // The faction pool's own mark is kept current either way.
        recruit = updateShenYuRedPoint() || recruit;
        EventManager::sendEvent(evt::SHOP_TOPREDSTATE{1, recruit});
    }
    if (buyVipList) {
        const std::int64_t vip = PlayerData::get().getVipLevel();
        // Goes through levels 0 to the player's VIP level and stops at the first gift not bought:
        // at VIP 3 with 0, 1 and 3 bought, level 2 turns the mark on.
        for (std::int64_t level = 0; level <= vip && !gifts; ++level) {
            gifts = std::find(buyVipList->begin(), buyVipList->end(), level) == buyVipList->end();
        }
        EventManager::sendEvent(evt::SHOP_TOPREDSTATE{3, gifts});
    }
    RedPoint::sendRedPoint(recruit || gifts, eUI::UI_STORE);
}

// The ordinary shop's mark is switched on without a condition, while the awakening shop's depends
// on the player having reached its opening level.
void ShopMgr::showRedPoint() {
    updateStoreRedState();
    setPrivateShopRedPoint(PrivateShopType::Normal, true);
    setPrivateShopRedPoint(PrivateShopType::JueXing,
                           GlobalFun::getOpenLevel(kFuncJueXingShop) <= PlayerData::get().getLevel());
}

// Takes one off each running `cd` and stops at 0, the value `updateStoreRedState` treats as ready.
// No event is sent, so marks change only when they are next computed.
void ShopMgr::updateCD() {
    if (!zhaojiangdata) {
        return;
    }
    for (pkt::XBBaseInfo& one : zhaojiangdata->xblist) {
        if (one.cd > 0) {
            --one.cd;
        }
    }
}

void ShopMgr::initTimer() {
    armDayTimer();
}

// Leaves the shop record, buy list and VIP gift list present but empty, where `reset` makes them
// absent. The recharge goods, the recruitment type and the private shop marks are kept.
void ShopMgr::clear() {
    shopdata = pkt::SC_OpenShop{};
    storedata = StoreData();
    storeHeld = false;
    // Emptied records count as absent for the red points.
    zhaojiangdata.reset();
    buylist = std::vector<pkt::BuyListItem>{};
    buyVipList = std::vector<std::int64_t>{};
}

void ShopMgr::reset() {
    shopdata.reset();
    storedata = StoreData();
    storeHeld = false;
    zhaojiangdata.reset();
    buylist.reset();
    buyVipList.reset();
    chargelist.clear();
    zhaojiangtype.reset();
    // The marks live outside the object, so without this line the main shop button would be
    // computed from the old ones.
    privateMarks() = PrivateShopMarks{};
}

// Hours are not wrapped into days, and negative input counts as zero: 90061 gives 25:01:01, -5
// gives 00:00:00.
std::string gettimestr(std::int64_t seconds) {
    const std::int64_t value = std::max<std::int64_t>(seconds, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(value / 3600),
                  static_cast<long long>(value % 3600 / 60), static_cast<long long>(value % 60));
    return text;
}

void SendCS_ShopRefresh(int shopType) {
    SendGamePacket(pkt::CS_ShopRefresh{static_cast<std::uint8_t>(shopType)}, awaits<pkt::SC_OpenShop>);
}

void CSStoreBuyGoods(std::int64_t storeItemId, std::int64_t count) {
    SendGamePacket(
        pkt::CS_StoreBuyGoods{static_cast<std::uint32_t>(storeItemId), static_cast<std::uint32_t>(count)},
        awaits<pkt::SC_StoreBuyOk>);
}

void CSMarketBuyGoods(int shopType, std::int64_t goodsId, std::int64_t count) {
    // Counted before sending, so that the reply handler finds a purchase to match; each reply
    // takes one off again.
    ++marketBuysAwaited();
    SendGamePacket(pkt::CS_MarketBuyGoods{.shoptype = static_cast<std::uint8_t>(shopType),
                                          .itemid = static_cast<std::uint32_t>(goodsId),
                                          .num = static_cast<std::int32_t>(count)},
                   awaits<pkt::SC_MarketBuyOk>);
}

void sendStoreBuyVipEvent(int vipLevel) {
    SendGamePacket(pkt::CS_StoreBuyVipEnc{static_cast<std::uint8_t>(vipLevel)},
                   awaits<pkt::SC_StoreBuyVipEncOk>);
}

void sendStoreBuyAll(int shopType) {
    SendGamePacket(pkt::CS_MarketBuyAllGoods{static_cast<std::uint8_t>(shopType)},
                   awaits<pkt::SC_MarketBuyAllOk>);
}

void openShenYuMsg() {
    sendOpenStore(0);
}

void sendOpenStore(int shopType) {
    SendGamePacket(pkt::CS_OpenStore{static_cast<std::uint8_t>(shopType)});
}

// Sends the same request as `openShenYuMsg`, but waits for the pools record.
void sendOpenStoreAwaitingPools() {
    SendGamePacket(pkt::CS_OpenStore{0}, awaits<pkt::SC_XBBaseInfo>);
}

void sendZhaoJiang(int zjtype, int pooltype) {
    SendGamePacket(pkt::CS_ZhaoJiang{.zjtype = static_cast<std::uint8_t>(zjtype),
                                     .pooltype = static_cast<std::uint8_t>(pooltype)},
                   awaits<pkt::SC_ZhaoJiang>);
}

// Uses the same packet as `sendZhaoJiang` with the pool fixed, but waits for a different reply:
// faction results arrive as `SC_ZhaoJiang_zhenying`, and waiting for `SC_ZhaoJiang` would miss
// them.
void sendFactionZhaoJiang(int zjtype) {
    SendGamePacket(pkt::CS_ZhaoJiang{.zjtype = static_cast<std::uint8_t>(zjtype),
                                     .pooltype = static_cast<std::uint8_t>(PoolType::Shan)},
                   awaits<pkt::SC_ZhaoJiang_zhenying>);
}

void sendFactionExchange(std::int64_t heroId) {
    SendGamePacket(pkt::CS_ZYZJ_buy{static_cast<std::uint32_t>(heroId)}, awaits<pkt::SC_ZYZJ_buyRet>);
}

void sendShopBuyGoods(int shopType, std::size_t cell) {
    SendGamePacket(pkt::CS_ShopBuyGoods{static_cast<std::uint8_t>(shopType), static_cast<std::uint8_t>(cell)},
                   awaits<pkt::SC_ShopBuyGoodsOk>);
}

void SendOpenMarket(int shopType, int page) {
    // Stored before the port is called, so the page can already be read through `pendingShopPage`
    // while the shop is opening.
    shopPage() = page;
    ShopMsg::ports().openMarket(shopType, page);
}

// Reading does not use the page up; it stays until the next `SendOpenMarket` or the pool reset.
std::optional<int> pendingShopPage() {
    return shopPage();
}

namespace ShopMsg {

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_OpenShop);
    RegistScriptPacket(RecvSC_ShopBuyGoodsOk);
    RegistScriptPacket(RecvSC_ShopUpdate);
    RegistScriptPacket(RecvSC_StoreItem);
    RegistScriptPacket(RecvSC_StoreBuyOk);
    RegistScriptPacket(RecvSC_XBBaseInfo);
    RegistScriptPacket(RecvSC_ZhaoJiang);
    RegistScriptPacket(RecvSC_ZhaoJiang_zhenying);
    RegistScriptPacket(ZhaoJiangReward);
    RegistScriptPacket(RecvSC_ChargeQueryGoods);
    RegistScriptPacket(RecvSC_VipLevelAns);
    RegistScriptPacket([](const pkt::SC_SendBuyList& msg) { mgr().buylist = msg.buylist; });
    RegistScriptPacket(RecvSC_StoreBuyVipData);
    RegistScriptPacket(RecvSC_StoreBuyVipEncOk);
    RegistScriptPacket([](const pkt::SC_MarketBuyOk& msg) {
        // The count must not go below zero, so an unasked reply is logged and not subtracted.
        if (marketBuysAwaited() == 0) {
            engine::log::repeatedError(
                "market buy unasked",
                "shop: SC_MarketBuyOk for goods {} of shop {} that no purchase asked for; "
                "its count left ({}) is taken as the server's word",
                msg.itemid, msg.shoptype, msg.left);
        } else {
            --marketBuysAwaited();
        }
        // Sent for unasked replies as well, since the remaining count comes from the server. The
        // shop type goes along so that a listener can tell whose purchase this was.
        EventManager::sendEvent(evt::BUYOK_MARKET_SHOP{msg.itemid, msg.left, std::nullopt, msg.shoptype});
    });
    RegistScriptPacket(RecvSC_MarketBuyAllOk);
    mgr().initTimer();
}

}  // namespace ShopMsg

// The awaited count and the page are not members of `ShopMgr`, so its `reset` does not reach them.
// A count left over would let a later unasked reply pass as a requested one.
HG_REGISTER_POOL("ShopMgr", [] {
    ShopMgr::get().reset();
    marketBuysAwaited() = 0;
    shopPage().reset();
});

// Gives code outside this file's unnamed namespace a way to the marks, with the same effect on the
// main shop button as a server message.
void ShopMgr::setPrivateShopRedPoint(std::uint8_t shoptype, bool on) {
    setPrivateShopMarks(shoptype, on);
}
