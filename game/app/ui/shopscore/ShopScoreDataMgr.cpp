/*
 * Joins three sources into one answer about whether a goods can be bought: rows cached from the
 * goods tables, purchase counts sent by the server, and the player's own level, money and items.
 * onModuleLoad routes four packets into the single instance; SC_ShopDataInit replaces the server
 * records and then rebuilds the caches through init, while later updates change one goods at a
 * time. CanBuyByDefined looks the row up in the cache, fills a ShopBuyer from record and player,
 * and leaves the verdict to gamedata::CanBuyByDefined. CanGetAward repeats that check over one
 * tab. The ShopScore functions at the end forward to the same instance.
 */
#include "app/ui/shopscore/ShopScoreDataMgr.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/PortSetRegistration.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/kuangdong/Kuangdong.h"
#include "app/ui/shopscore/ShopScoreTables.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

// The awakening feature: the awakening private shop's flag follows it.
constexpr std::int64_t kFuncJueXing = 26;

// Turns the packet's lists into maps keyed by goods id, so that countOf can look them up; if an id
// occurs twice, the later entry wins.
ShopServerRecord recordOf(const pkt::ShopDataInitOneShop& shop) {
    ShopServerRecord record;
    record.shoptype = shop.shoptype;
    record.cond = shop.cond;
    for (const pkt::ShopDataInitOneItem& one : shop.buylist) {
        record.buylist[one.id] = {one.id, one.num};
    }
    for (const pkt::ShopDataInitOneItem& one : shop.totallist) {
        record.totallist[one.id] = {one.id, one.num};
    }
    return record;
}

// An id without an entry counts as 0 purchases. The cast brings the 64-bit table id down to the
// 32-bit key that the packets use.
std::uint32_t countOf(const std::map<std::uint32_t, ShopServerEntry>& list, std::int64_t goodsId) {
    const auto found = list.find(static_cast<std::uint32_t>(goodsId));
    return found == list.end() ? 0 : found->second.num;
}

}  // namespace

HG_FEATURE_PORT_SET(ShopCondSources, ShopScore::condSources, "ShopCondSources", "shop threshold port",
                    "filled");

// An empty result is meaningful: thresholdMet then falls back to the value the server sent for the
// shop.
std::optional<std::int64_t> ShopScore::towerStars() {
    return ShenJZD::maxStars();
}

std::optional<std::int64_t> ShopScore::mineLayer() {
    return Kuangdong::currentLayer();
}

std::int64_t ShopScore::teamHonour() {
    // No pool holds the team battle's honour yet (the team data is not taken in): 0, as before the team
    // information arrives.
    return 0;
}

ShopScoreDataMgr& ShopScoreDataMgr::get() {
    static ShopScoreDataMgr instance;
    return instance;
}

// Empties both caches together, since they must describe the same rows. Only pointers are dropped,
// and the server records and marks stay.
void ShopScoreDataMgr::clear() {
    ShopDataClientCache.clear();
    ShopDataClientCacheByDefineid.clear();
}

// Puts the same row pointer into both caches: the vector keeps the table's order for listing, the
// index serves lookup by id. A defineid repeated within a tab is listed twice, but the index keeps
// the last row. Rebuilding also discards whatever replaceTab had put in.
void ShopScoreDataMgr::InitData() {
    clear();
    for (const ShopTypeName& shop : kShopTypes) {
        const ShopScore::ShopConfig* config = ShopScore::Shop_DataConfig(shop.type);
        if (config == nullptr) {
            continue;
        }
        // The try sits inside the loop so that one unreadable table does not stop the remaining
        // shops from loading.
        try {
            for (const auto& [key, goods] : gamedata::loader().table<Row>(config->table).rows()) {
                ShopDataClientCache[shop.type][goods->tabno].push_back(goods.get());
                ShopDataClientCacheByDefineid[shop.type][goods->tabno][goods->defineid] = goods.get();
            }
        } catch (const gamedata::ConfigError& error) {
            engine::log::error("currency shop {}: goods table {} unreadable ({}); the shop lists nothing",
                               shop.enumShop, config->table, error.what());
        }
    }
}

// Sets the two flags without sending them; the shop button learns of them at the next showRedPoint
// or flag setter.
void ShopScoreDataMgr::init() {
    _hdShopRedPoint = true;
    _tqShopRedPoint = GlobalFun::funcIsOpen(kFuncJueXing);
    InitData();
}

// Uses find at each level instead of operator[], so a lookup can't create empty shops or tabs.
// Such entries would mislead initGoods, which tests for an empty cache, and CanGetAward, which
// takes the last tab.
ShopScoreDataMgr::Row* ShopScoreDataMgr::row(ShopType shop, std::int64_t tab, std::int64_t goodsId) const {
    const auto byShop = ShopDataClientCacheByDefineid.find(shop);
    if (byShop == ShopDataClientCacheByDefineid.end()) {
        return nullptr;
    }
    const auto byTab = byShop->second.find(tab);
    if (byTab == byShop->second.end()) {
        return nullptr;
    }
    const auto found = byTab->second.find(goodsId);
    return found == byTab->second.end() ? nullptr : found->second;
}

// The pointer reaches into the cache, so it must not be kept across clear or InitData. Null means
// that the shop or tab is not cached.
const std::vector<ShopScoreDataMgr::Row*>* ShopScoreDataMgr::tabRows(ShopType shop, std::int64_t tab) const {
    const auto byShop = ShopDataClientCache.find(shop);
    if (byShop == ShopDataClientCache.end()) {
        return nullptr;
    }
    const auto byTab = byShop->second.find(tab);
    return byTab == byShop->second.end() ? nullptr : &byTab->second;
}

// Creates the shop and tab if they are absent. The caches store the bare pointers, so the rows
// must be non-null and outlive their stay here.
void ShopScoreDataMgr::replaceTab(ShopType shop, std::int64_t tab, const std::vector<Row*>& rows) {
    ShopDataClientCache[shop][tab] = rows;
    std::map<std::int64_t, Row*>& index = ShopDataClientCacheByDefineid[shop][tab];
    // Without this, ids of the former rows would still be found by row although the tab no longer
    // lists them.
    index.clear();
    for (Row* one : rows) {
        index[one->defineid] = one;
    }
}

// Null both before any server data has come and when that data held nothing for this shop.
const ShopServerRecord* ShopScoreDataMgr::record(ShopType shop) const {
    if (!ServerDataList) {
        return nullptr;
    }
    const auto found = ServerDataList->find(shop);
    return found == ServerDataList->end() ? nullptr : &found->second;
}

// Compares the row's cond with a value that depends on the shop; a cond of 0 means no threshold at
// all.
bool ShopScoreDataMgr::thresholdMet(ShopType shop, const Row& goods, const ShopServerRecord* rec) const {
    if (goods.cond == 0) {
        return true;
    }
    // A missing record counts as 0, so in the default case a goods with cond 5 stays locked until
    // the server sends a value of at least 5.
    const std::int64_t serverValue = rec != nullptr ? rec->cond : 0;
    const PlayerData& player = PlayerData::get();
    switch (shop) {
        case ShopType::Arena:
            // The one comparison that runs downwards, because a smaller rank is better: with cond
            // 100, rank 80 passes and rank 120 does not.
            return ShopScore::condSources().arenaBestRank() <= goods.cond;
        case ShopType::JTSD:
            return ShopScore::condSources().guildLevel() >= goods.cond;
        case ShopType::SJZD:
            return ShopScore::towerStars().value_or(serverValue) >= goods.cond;
        case ShopType::TEAMPVPSD:
            return ShopScore::teamHonour() >= goods.cond;
        case ShopType::SMKD: {
            // Before the mine data no layer is reached.
            const std::optional<std::int64_t> layer = ShopScore::mineLayer();
            return layer.has_value() && *layer >= goods.cond;
        }
        case ShopType::Liuli:
            return player.getLevel() >= goods.cond;
        case ShopType::GMSHOP:
            return player.getVipLevel() >= goods.cond;
        case ShopType::InfiniteShop:
            return ShopScore::condSources().infiniteRecharge() >= goods.cond;
        default:
            return serverValue >= goods.cond;
    }
}

// Reason 0 alone means buyable. Goods that are not in the cache are logged and refused with reason
// 1 before any player data is read.
ShopBuyCheck ShopScoreDataMgr::CanBuyByDefined(ShopType shop, std::int64_t tab, std::int64_t goodsId) const {
    const Row* goods = row(shop, tab, goodsId);
    if (goods == nullptr) {
        engine::log::error("currency shop {}: no goods {} in tab {}", toInt(shop), goodsId, tab);
        return {false, 1};
    }
    const ShopServerRecord* rec = record(shop);
    const PlayerData& player = PlayerData::get();
    gamedata::ShopBuyer buyer;
    buyer.conditionMet = thresholdMet(shop, *goods, rec);
    // The mine shop hands over the VIP level in the field where the other shops give the player
    // level.
    buyer.level = shop == ShopType::SMKD ? player.getVipLevel() : player.getLevel();
    if (rec != nullptr) {
        buyer.boughtTotal = countOf(rec->totallist, goodsId);
        buyer.boughtToday = countOf(rec->buylist, goodsId);
    }
    if (shop == ShopType::GMSHOP) {
        buyer.privilegeFactor = gamedata::privilegeFactor(*goods, player.getVipLevel());
    }
    // A money type missing from the bag yields nullopt and not 0, which keeps an unknown balance
    // apart from an empty one.
    buyer.money = [&player](std::int64_t type) -> std::optional<double> {
        const auto balance = player.MoneyBag.find(type);
        return balance == player.MoneyBag.end() ? std::nullopt : std::optional<double>(balance->second);
    };
    buyer.itemCount = [](std::int64_t itemId) {
        return InventoryData::get().GetItemCount(ItemShowType::nomalcom, itemId);
    };
    const int reason = gamedata::CanBuyByDefined(*goods, buyer);
    return {reason == 0, reason};
}

bool ShopScoreDataMgr::CanGetAward(ShopType shop) const {
    if (shop == Enum_Shop::moshen) {
        return false;
    }
    // Without a record the purchase counts are unknown, and goods already used up could pass as
    // buyable.
    if (record(shop) == nullptr) {
        return false;
    }
    const auto cached = ShopDataClientCache.find(shop);
    if (cached == ShopDataClientCache.end() || cached->second.empty()) {
        return false;
    }
    // The map is ordered by tab number, so the last entry is the highest tab: of tabs 1, 2 and 4
    // it is 4. The empty check above is what makes rbegin valid.
    const std::int64_t top = cached->second.rbegin()->first;
    for (const Row* goods : cached->second.rbegin()->second) {
        if (CanBuyByDefined(shop, top, goods->defineid)) {
            return true;
        }
    }
    return false;
}

// Both flags share one button, so switching one off leaves it lit while the other is on.
void ShopScoreDataMgr::showRedPoint() const {
    RedPoint::sendRedPoint(_hdShopRedPoint || _tqShopRedPoint, eUI::UI_MainShop);
}

// The flag is stored before showRedPoint runs, as that call reads both flags to work out the
// shared button.
void ShopScoreDataMgr::setHdShopRedPointState(bool on) {
    _hdShopRedPoint = on;
    RedPoint::sendRedPoint(on, RedPoint::key(eUI::UI_SHENJINAG, RedPoint::kPrivateShop));
    showRedPoint();
}

void ShopScoreDataMgr::setTqShopRedPointState(bool on) {
    _tqShopRedPoint = on;
    RedPoint::sendRedPoint(on, RedPoint::key(eUI::UI_SHENJINAG, RedPoint::kAwakeningPrivateShop));
    showRedPoint();
}

bool ShopScoreDataMgr::tianqiIsSelected(std::int64_t defineid) const {
    return tianqiMarkInfo &&
           std::find(tianqiMarkInfo->begin(), tianqiMarkInfo->end(), defineid) != tianqiMarkInfo->end();
}

// Returns a copy, and an empty one when no marks have arrived, so callers can't tell these two
// cases apart.
std::vector<std::uint32_t> ShopScoreDataMgr::getTQMarkInfo() const {
    return tianqiMarkInfo.value_or(std::vector<std::uint32_t>{});
}

void ShopScoreDataMgr::onShopDataInit(const pkt::SC_ShopDataInit& msg) {
    // Starts from an empty map, so a shop that this message leaves out loses its earlier record.
    ServerDataList.emplace();
    for (const pkt::ShopDataInitOneShop& shop : msg.shopdatalist) {
        const std::optional<ShopType> type = shopTypeFromValue(shop.shoptype);
        if (!type) {
            engine::log::error("SC_ShopDataInit: shop type {} names no shop; its counts are left out",
                               shop.shoptype);
            continue;
        }
        (*ServerDataList)[*type] = recordOf(shop);
    }
    init();
}

// The message carries the new counts, not increments: a daybuynum of 3 over a stored 2 gives 3,
// not 5.
void ShopScoreDataMgr::onShopDataUpdate(const pkt::SC_ShopDataUpdateOneShopOneGoods& msg) {
    const std::optional<ShopType> type = shopTypeFromValue(msg.shoptype);
    if (!type) {
        engine::log::error("SC_ShopDataUpdateOneShopOneGoods: shop type {} names no shop", msg.shoptype);
        return;
    }
    // An update may come before the full list; the map is then created here and holds just this
    // one goods.
    if (!ServerDataList) {
        ServerDataList.emplace();
    }
    ShopServerRecord& rec = (*ServerDataList)[*type];
    rec.shoptype = msg.shoptype;
    rec.cond = msg.cond;
    rec.buylist[msg.id] = {msg.id, msg.daybuynum};
    rec.totallist[msg.id] = {msg.id, msg.totalbuynum};
}

void ShopScoreDataMgr::onMarkItemList(const pkt::SC_MarkItemList& msg) {
    tianqiMarkInfo = msg.marklist;
}

void ShopScoreDataMgr::onMarkItem(const pkt::SC_MarkItem& msg) {
    std::vector<std::uint32_t>& marks = tianqiMarkInfo ? *tianqiMarkInfo : tianqiMarkInfo.emplace();
    // Erasing first keeps an id from being listed twice. With marks 7 and 9, marking 7 again gives
    // 9, 7; any flag other than 1 leaves only the removal.
    marks.erase(std::remove(marks.begin(), marks.end(), msg.id), marks.end());
    if (msg.flag == 1) {
        marks.push_back(msg.id);
    }
    // Sent after the marks have changed, so that a listener asking tianqiIsSelected gets the new
    // state.
    EventManager::sendEvent(evt::TIANQIMARK_NOTICE{msg.flag == 1, std::int64_t{msg.id}});
}

// Returns the pool to its state before any packet. The flags are cleared directly, so no red-point
// message goes out.
void ShopScoreDataMgr::reset() {
    clear();
    ServerDataList.reset();
    tianqiMarkInfo.reset();
    _hdShopRedPoint = false;
    _tqShopRedPoint = false;
}

// Changes no local mark; the list follows only when the SC_MarkItem answer reaches onMarkItem.
void SendCS_MarkItem(std::int64_t defineid, bool marked) {
    SendGamePacket(
        pkt::CS_MarkItem{static_cast<std::uint8_t>(marked ? 1 : 0), static_cast<std::uint32_t>(defineid)},
        awaits<pkt::SC_MarkItem>);
}

namespace ShopScoreMsg {

// The handlers capture the pool by reference, which holds because get returns a function-local
// static.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    ShopScoreDataMgr& pool = ShopScoreDataMgr::get();
    RegistScriptPacket([&pool](const pkt::SC_ShopDataInit& msg) { pool.onShopDataInit(msg); });
    RegistScriptPacket(
        [&pool](const pkt::SC_ShopDataUpdateOneShopOneGoods& msg) { pool.onShopDataUpdate(msg); });
    RegistScriptPacket([&pool](const pkt::SC_MarkItemList& msg) { pool.onMarkItemList(msg); });
    RegistScriptPacket([&pool](const pkt::SC_MarkItem& msg) { pool.onMarkItem(msg); });
}

}  // namespace ShopScoreMsg

HG_REGISTER_POOL("ShopScoreDataMgr", [] { ShopScoreDataMgr::get().reset(); });

bool ShopScore::CanGetAward(ShopType shop) {
    return ShopScoreDataMgr::get().CanGetAward(shop);
}

ShopBuyCheck ShopScore::CanBuyByDefined(ShopType shop, std::int64_t tab, std::int64_t goodsId) {
    return ShopScoreDataMgr::get().CanBuyByDefined(shop, tab, goodsId);
}

gamedata::ShopGoodsRow* ShopScore::row(ShopType shop, std::int64_t tab, std::int64_t goodsId) {
    return ShopScoreDataMgr::get().row(shop, tab, goodsId);
}

// Loads only into an empty cache, so repeated calls are cheap and a tab set by replaceTab survives
// them. If nothing could be loaded, the next call tries again.
void ShopScore::initGoods() {
    ShopScoreDataMgr& shops = ShopScoreDataMgr::get();
    if (shops.ShopDataClientCache.empty()) {
        shops.InitData();
    }
}

const ShopScore::TabRows* ShopScore::shopTabs(ShopType shop) {
    const ShopScoreDataMgr& shops = ShopScoreDataMgr::get();
    const auto found = shops.ShopDataClientCache.find(shop);
    return found == shops.ShopDataClientCache.end() ? nullptr : &found->second;
}

void ShopScore::showRedPoint() {
    ShopScoreDataMgr::get().showRedPoint();
}
