/*
 * Requests shops from the server and keeps the remaining stock that the replies report. Opening a
 * shop stores the wanted tab and sends a request; the window appears only when the reply arrives
 * and its counts have been stored. The guild's timed goods have their own stock map, with separate
 * open and buy messages. All of this lives in one shared instance, which the packet handlers fill
 * and reset() empties.
 */
#include "app/ui/shopscore/ShopMarket.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/FactionShopPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/PortSetRegistration.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/ShopScoreUI.h"
#include "app/ui/shopscore/ShopscoreEvents.h"

#include "engine/base/Log.h"

namespace {

// The soul-weapon feature: its shop opens only with it.
constexpr std::int64_t kFuncHunBing = 112;
// A timed purchase whose goods were sold out meanwhile.
constexpr std::uint32_t kSoldOut = 4;

}  // namespace

ShopMarket& ShopMarket::get() {
    static ShopMarket instance;
    return instance;
}

// Null means that no count is known for these goods, which differs from a pointer to 0. The
// pointer leads into the map, so it must not be kept past the next reply for the same shop or a
// reset.
const std::int64_t* ShopMarket::leftOf(ShopType shop, std::int64_t goodsId) const {
    const auto byShop = marketLeftList.find(shop);
    if (byShop == marketLeftList.end()) {
        return nullptr;
    }
    const auto found = byShop->second.find(goodsId);
    return found == byShop->second.end() ? nullptr : &found->second;
}

void ShopMarket::onOpenMarket(const pkt::SC_OpenMarket& msg) {
    const std::optional<ShopType> type = shopTypeFromValue(msg.shoptype);
    if (!type) {
        engine::log::error("SC_OpenMarket: shop type {} names no shop; nothing opens", msg.shoptype);
        return;
    }
    // The two shops handed to hooks return early, so they change neither the stored counts nor
    // openedShop, and this window is not opened for them.
    if (*type == ShopType::GMSHOP) {
        marketHooks().gmShopOpened(msg);
        return;
    }
    if (*type == ShopType::InfiniteShop) {
        marketHooks().infiniteShopOpened(msg);
        return;
    }
    // The shop's list is replaced as a whole: goods absent from the new reply lose their old
    // count. If an id appears twice, the later entry wins.
    std::map<std::int64_t, std::int64_t>& left = marketLeftList[*type];
    left.clear();
    for (const pkt::OneBuyItem& one : msg.buylist) {
        left[one.itemid] = one.left;
    }
    // Counts and openedShop are in place before the event and the window, so whatever reads them
    // in response sees the new shop.
    openedShop = *type;
    EventManager::sendEvent(EVT::UPDATE_SHOP_DATA);
    openWindow(eUI::UI_SHOPSCORE, ShopScoreUI::Args{static_cast<int>(msg.shoptype)});
}

void ShopMarket::onFactionShopOpen(const pkt::SC_FactionShopOpenRet& msg) {
    if (msg.errorcode != 0) {
        engine::log::info("guild timed goods refused (code {}); the last stock stays", msg.errorcode);
        return;
    }
    factionShopStock.clear();
    for (const pkt::FacShopItem& one : msg.itemlist) {
        factionShopStock[one.itemid] = {one.itemid, one.leftnum, one.myleftnum};
    }
}

void ShopMarket::onFactionShopBuy(const pkt::SC_FactionShopBuyRet& msg) {
    // A sold-out answer is treated as news, not as a refusal: like a success it updates the stock
    // entry and sends the event. The event then carries 4, while a success carries no code.
    if (msg.errorcode != 0 && msg.errorcode != kSoldOut) {
        engine::log::info("guild timed purchase of {} refused (code {})", msg.itemid, msg.errorcode);
        return;
    }
    factionShopStock[msg.itemid] = {msg.itemid, msg.leftnum, msg.myleftnum};
    EventManager::sendEvent(evt::BUYOK_MARKET_SHOP{
        msg.itemid, msg.myleftnum, msg.errorcode == kSoldOut ? std::optional<std::int64_t>(4) : std::nullopt,
        static_cast<std::int64_t>(toInt(ShopType::JTSD))});
}

// The tab returns to 1, the lowest value openMarket stores.
void ShopMarket::reset() {
    pendingMarketTab = 1;
    marketLeftList.clear();
    factionShopStock.clear();
    openedShop.reset();
}

HG_FEATURE_PORT_SET(MarketHooks, marketHooks, "MarketHooks", "market hook", "filled");

// A shop blocked by its feature check returns before anything is stored or sent. Otherwise the tab
// is stored ahead of the request, ready for the reply; a tab of 0 or less becomes 1, while 3 stays
// 3.
void openMarket(int shopType, int tab) {
    if (shopType == toInt(Enum_Shop::hunbing) && !GlobalFun::funcIsOpen(kFuncHunBing, true)) {
        return;
    }
    if (shopType == toInt(Enum_Shop::shengwang)) {
        marketHooks().beforeReputationShop();
    }
    ShopMarket::get().pendingMarketTab = tab < 1 ? 1 : tab;
    SendGamePacket(pkt::CS_OpenMarket{static_cast<std::uint8_t>(shopType)}, awaits<pkt::SC_OpenMarket>);
    // This shop also needs the timed goods, which come in a separate reply that fills
    // factionShopStock.
    if (shopType == toInt(Enum_Shop::juntuan)) {
        sendFactionShopOpen();
    }
}

void sendFactionShopBuy(std::int64_t goodsId) {
    SendGamePacket(pkt::CS_FactionShopBuy{static_cast<std::uint32_t>(goodsId)});
}

void sendFactionShopOpen() {
    SendGamePacket(pkt::CS_FactionShopOpen{});
}

namespace ShopMarketMsg {

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    // The handlers hold a reference to the shared instance, which is a function static and so
    // outlives their registration here.
    ShopMarket& market = ShopMarket::get();
    RegistScriptPacket([&market](const pkt::SC_OpenMarket& msg) { market.onOpenMarket(msg); });
    RegistScriptPacket([&market](const pkt::SC_FactionShopOpenRet& msg) { market.onFactionShopOpen(msg); });
    RegistScriptPacket([&market](const pkt::SC_FactionShopBuyRet& msg) { market.onFactionShopBuy(msg); });
    FeatureServices::get().openMarket = [](int shopType, int tab) { openMarket(shopType, tab); };
}

}  // namespace ShopMarketMsg

HG_REGISTER_POOL("ShopMarket", [] { ShopMarket::get().reset(); });
