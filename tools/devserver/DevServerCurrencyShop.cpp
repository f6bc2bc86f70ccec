// The currency shops of the game side: the purchase counts sent at entry, the open request answered with
// each goods' remaining purchases, and a purchase paid through the one charge and given through the one
// grant. Every shop sells the rows of its goods table (the one the client lists and prices); the purchases of
// a day count against `maxbuy`, those of all days against `totalmaxbuy`.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerShared.h"
#include "devserver/DevServerTables.h"
#include "devserver/StateJson.h"

#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/ShopPacket.h"
#include "app/ui/helper/ShopTypes.h"
#include "app/ui/shopscore/ChargeCards.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

struct ShopGoods {
    std::uint32_t id = 0;
    DungeonReward delivered;
    // The row's prices in order, up to the first later one without a type, as the window shows them.
    std::vector<pkt::OneReward> prices;
    std::uint32_t daily = 0;  // 0: no daily limit
    std::uint32_t total = 0;  // 0: no limit in all
    std::uint32_t needlevel = 0;
};

// Shop type -> its goods by id, read from the goods tables once per data folder.
using ShopGoodsTables = std::map<std::uint8_t, std::map<std::uint32_t, ShopGoods>>;

ShopGoods goodsOfRow(const nlohmann::json& row) {
    ShopGoods goods;
    goods.id = unsignedAt(row, "defineid");
    goods.delivered = {unsignedAt(row, "itemtype"), unsignedAt(row, "itemid"), unsignedAt(row, "num")};
    // The first price always counts (one without a type cannot be paid, so the goods are not sold).
    for (const auto& [type, id, amount] :
         {std::array{"mtype1", "mid1", "mnum1"}, std::array{"mtype2", "mid2", "mnum2"},
          std::array{"mtype3", "mid3", "mnum3"}}) {
        if (!goods.prices.empty() && unsignedAt(row, type) == 0) {
            break;
        }
        goods.prices.push_back({unsignedAt(row, type), unsignedAt(row, id), unsignedAt(row, amount)});
    }
    goods.daily = unsignedAt(row, "maxbuy");
    goods.total = unsignedAt(row, "totalmaxbuy");
    goods.needlevel = unsignedAt(row, "needlevel");
    return goods;
}

const ShopGoodsTables& shopGoods(const std::string& folder) {
    static std::map<std::string, ShopGoodsTables> loaded;
    auto [found, made] = loaded.try_emplace(folder);
    if (made) {
        for (const ShopTypeName& shop : kShopTypes) {
            const nlohmann::json table =
                readTable(folder, std::string(shop.goodsTable).c_str(), "currency shop");
            std::map<std::uint32_t, ShopGoods>& goods = found->second[toInt(shop.type)];
            for (const nlohmann::json& row : table) {
                if (row.is_object() && unsignedAt(row, "defineid") > 0) {
                    goods.emplace(unsignedAt(row, "defineid"), goodsOfRow(row));
                }
            }
        }
    }
    return found->second;
}

const ShopGoods* goodsOf(const std::string& folder, std::uint8_t shop, std::uint32_t id) {
    const ShopGoodsTables& tables = shopGoods(folder);
    const auto goods = tables.find(shop);
    if (goods == tables.end()) {
        return nullptr;
    }
    const auto found = goods->second.find(id);
    return found == goods->second.end() ? nullptr : &found->second;
}

// What the grant keeps: items and currencies; other kinds are not sold here.
bool deliverable(const ShopGoods& goods) {
    return goods.delivered.count > 0 && (goods.delivered.rewardType == RewardType::commodity ||
                                         goods.delivered.rewardType >= RewardType::unbind);
}

std::int64_t shopDay() {
    return (static_cast<std::int64_t>(engine::Clock::nowSeconds()) + kServerZone) / kDaySeconds;
}

// A role's purchases by shop type and goods id: today's (of server day `day`) and those of all days.
struct ShopPurchases {
    std::int64_t day = 0;
    std::map<std::uint8_t, std::map<std::uint32_t, std::uint32_t>> bought;
    std::map<std::uint8_t, std::map<std::uint32_t, std::uint32_t>> total;
};
HG_DEVSERVER_STATE(ShopPurchases, "ShopPurchases", day, bought, total);

// Today's counts start afresh on a new server day.
ShopPurchases& today(ShopPurchases& purchases) {
    if (purchases.day != shopDay()) {
        purchases.day = shopDay();
        purchases.bought.clear();
    }
    return purchases;
}

// Purchases left of the goods, the lower of the daily and the lifetime limit; nothing without a limit.
std::optional<std::uint32_t> leftOf(const ShopGoods& goods, ShopPurchases& purchases, std::uint8_t shop) {
    std::optional<std::uint32_t> left;
    const auto lower = [&left](std::uint32_t limit, std::uint32_t used) {
        const std::uint32_t rest = limit > used ? limit - used : 0;
        left = left ? std::min(*left, rest) : rest;
    };
    if (goods.daily > 0) {
        lower(goods.daily, today(purchases).bought[shop][goods.id]);
    }
    if (goods.total > 0) {
        lower(goods.total, purchases.total[shop][goods.id]);
    }
    return left;
}

// The largest count one request may buy of goods without a limit.
constexpr std::uint32_t kMostAtOnce = 999;

}  // namespace

bool cardOrderAccepted(const nlohmann::json& request) {
    if (request.value("payWay", 0) != ChargeCards::kCardWay) {
        return true;
    }
    const nlohmann::json ext = request.contains("dataJson") && request["dataJson"].is_object()
                                   ? request["dataJson"].value("ext", nlohmann::json::object())
                                   : nlohmann::json::object();
    const std::string code = ext.is_object() ? ext.value("frpId", std::string()) : std::string();
    const bool known =
        std::find(ChargeCards::kCodes.begin(), ChargeCards::kCodes.end(), code) != ChargeCards::kCodes.end();
    const bool filled = ext.is_object() && !ext.value("cardAmt", std::string()).empty() &&
                        !ext.value("cardNo", std::string()).empty() &&
                        !ext.value("cardPwd", std::string()).empty();
    if (!known || !filled) {
        // The card's number and password are not logged.
        engine::log::info("devserver: a card order with card code \"{}\" refused", code);
        return false;
    }
    return true;
}

void DevServer::sendShopDataInit(Session& session, const Character& role) {
    pkt::SC_ShopDataInit init;
    ShopPurchases& purchases = today(roleFeatureState<ShopPurchases>(role));
    for (const ShopTypeName& shop : kShopTypes) {
        pkt::ShopDataInitOneShop one;
        one.shoptype = toInt(shop.type);
        for (const auto& [id, count] : purchases.bought[one.shoptype]) {
            one.buylist.push_back({id, count});
        }
        for (const auto& [id, count] : purchases.total[one.shoptype]) {
            one.totallist.push_back({id, count});
        }
        if (!one.buylist.empty() || !one.totallist.empty() || shop.type == ShopType::Arena) {
            init.shopdatalist.push_back(one);
        }
    }
    send(session, packetId(PktType::SC_ShopDataInit), init);
}

namespace {

class CurrencyShopFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // A purchase of `num` of the goods, refused with a tip when the role cannot have or pay it.
    bool buy(Session& session, std::uint8_t shop, std::uint32_t id, std::int32_t num);
    void buyAll(Session& session, std::uint8_t shop);
};

}  // namespace

void CurrencyShopFeature::add() {
    const auto served = [this]<class S>(PacketId type, std::function<void(Session&, const S&)> handler) {
        addRoute(packetId(type), [handler](Session& session, const engine::net::Frame& frame) {
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                handler(session, *request);
            }
        });
    };
    served(PktType::CS_OpenMarket, std::function<void(Session&, const pkt::CS_OpenMarket&)>(
                                       [this](Session& session, const pkt::CS_OpenMarket& request) {
                                           pkt::SC_OpenMarket reply{request.shoptype, {}};
                                           ShopPurchases* purchases =
                                               roleFeatureState<ShopPurchases>(session);
                                           const ShopGoodsTables& tables = shopGoods(dataFolder());
                                           const auto shop = tables.find(request.shoptype);
                                           if (purchases != nullptr && shop != tables.end()) {
                                               for (const auto& [id, goods] : shop->second) {
                                                   if (const std::optional<std::uint32_t> left =
                                                           leftOf(goods, *purchases, request.shoptype)) {
                                                       reply.buylist.push_back({id, *left});
                                                   }
                                               }
                                           }
                                           send(session, packetId(PktType::SC_OpenMarket), reply);
                                       }));
    served(PktType::CS_MarketBuyGoods, std::function<void(Session&, const pkt::CS_MarketBuyGoods&)>(
                                           [this](Session& session, const pkt::CS_MarketBuyGoods& request) {
                                               buy(session, request.shoptype, request.itemid, request.num);
                                           }));
    // Every goods left of the shop at once, or nothing when the balance does not cover them all (`ret` 1).
    served(PktType::CS_MarketBuyAllGoods,
           std::function<void(Session&, const pkt::CS_MarketBuyAllGoods&)>(
               [this](Session& session, const pkt::CS_MarketBuyAllGoods& request) {
                   buyAll(session, request.shoptype);
               }));
}

bool CurrencyShopFeature::buy(Session& session, std::uint8_t shop, std::uint32_t id, std::int32_t num) {
    RoleState* state = roleState(session);
    const Character* role = roleOf(session);
    const ShopGoods* goods = goodsOf(dataFolder(), shop, id);
    if (state == nullptr || role == nullptr || goods == nullptr || num <= 0 || !deliverable(*goods) ||
        goods->needlevel > role->level) {
        refuse(session, "购买失败！");
        return false;
    }
    ShopPurchases& purchases = today(*roleFeatureState<ShopPurchases>(session));
    const auto count = static_cast<std::uint32_t>(num);
    if (count > leftOf(*goods, purchases, shop).value_or(kMostAtOnce) ||
        !charge::payAll(*this, session, goods->prices, count)) {
        refuse(session, "购买失败！");
        return false;
    }
    const std::uint32_t bought = purchases.bought[shop][goods->id] += count;
    const std::uint32_t total = purchases.total[shop][goods->id] += count;
    grant(session, *state, 0,
          {{goods->delivered.rewardType, goods->delivered.defineId, goods->delivered.count * count}}, 0);
    send(session, packetId(PktType::SC_ShopDataUpdateOneShopOneGoods),
         pkt::SC_ShopDataUpdateOneShopOneGoods{shop, 0, goods->id, bought, total});
    send(session, packetId(PktType::SC_MarketBuyOk),
         pkt::SC_MarketBuyOk{shop, goods->id, leftOf(*goods, purchases, shop).value_or(0)});
    return true;
}

void CurrencyShopFeature::buyAll(Session& session, std::uint8_t shop) {
    RoleState* state = roleState(session);
    ShopPurchases* purchases = roleFeatureState<ShopPurchases>(session);
    const ShopGoodsTables& tables = shopGoods(dataFolder());
    const auto goods = tables.find(shop);
    if (state == nullptr || purchases == nullptr) {
        return;
    }
    // Only goods with a limit have a whole to buy.
    std::vector<pkt::OneReward> prices;
    std::vector<std::pair<const ShopGoods*, std::uint32_t>> left;
    for (const auto& [id, one] :
         goods != tables.end() ? goods->second : std::map<std::uint32_t, ShopGoods>{}) {
        const std::uint32_t rest = leftOf(one, *purchases, shop).value_or(0);
        if (rest > 0 && deliverable(one)) {
            left.emplace_back(&one, rest);
            for (const pkt::OneReward& price : one.prices) {
                prices.push_back({price.RewardType, price.defineid, price.count * rest});
            }
        }
    }
    if (left.empty() || !charge::payAll(*this, session, prices)) {
        send(session, packetId(PktType::SC_MarketBuyAllOk), pkt::SC_MarketBuyAllOk{shop, 1});
        return;
    }
    std::vector<DungeonReward> gained;
    for (const auto& [one, count] : left) {
        const std::uint32_t bought = purchases->bought[shop][one->id] += count;
        const std::uint32_t total = purchases->total[shop][one->id] += count;
        gained.push_back({one->delivered.rewardType, one->delivered.defineId, one->delivered.count * count});
        send(session, packetId(PktType::SC_ShopDataUpdateOneShopOneGoods),
             pkt::SC_ShopDataUpdateOneShopOneGoods{shop, 0, one->id, bought, total});
    }
    grant(session, *state, 0, gained, 0);
    send(session, packetId(PktType::SC_MarketBuyAllOk), pkt::SC_MarketBuyAllOk{shop, 0});
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(CurrencyShop, devserver::CurrencyShopFeature);
