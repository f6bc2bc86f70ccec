// The currency shops of the game side: the purchase counts sent at entry, the open request answered with
// each goods' remaining purchases, and a purchase paid from the role's balance. The goods are those of the
// arena prestige shop's sample table (data/shengwangshop.json); other shops open with nothing bought.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/ShopPacket.h"
#include "app/ui/shopscore/ChargeCards.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint8_t kArenaShop = 1;
constexpr std::uint32_t kPrestige = RewardType::sw;

struct ShopGoods {
    std::uint32_t id;
    std::uint32_t item;
    std::uint32_t num;
    std::uint32_t price;
    std::uint32_t daily;
};
// As data/shengwangshop.json lists them.
constexpr ShopGoods kArenaGoods[] = {
    {1, 40100, 1, 200, 5}, {2, 40001, 10, 500, 2}, {3, 40352, 1, 1000, 1}, {4, 40063, 5, 800, 1}};

const ShopGoods* goodsOf(std::uint8_t shop, std::uint32_t id) {
    if (shop != kArenaShop) {
        return nullptr;
    }
    const auto found = std::find_if(std::begin(kArenaGoods), std::end(kArenaGoods),
                                    [&](const ShopGoods& one) { return one.id == id; });
    return found == std::end(kArenaGoods) ? nullptr : found;
}

// A role's purchases today by shop type and goods id.
struct ShopPurchases {
    std::map<std::uint8_t, std::map<std::uint32_t, std::uint32_t>> bought;
};
HG_DEVSERVER_STATE(ShopPurchases, "ShopPurchases", bought);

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
    pkt::ShopDataInitOneShop arena;
    arena.shoptype = kArenaShop;
    for (const auto& [id, count] : roleFeatureState<ShopPurchases>(role).bought[kArenaShop]) {
        arena.buylist.push_back({id, count});
        arena.totallist.push_back({id, count});
    }
    init.shopdatalist.push_back(arena);
    send(session, packetId(PktType::SC_ShopDataInit), init);
}

namespace {

class CurrencyShopFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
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
    served(PktType::CS_OpenMarket,
           std::function<void(Session&, const pkt::CS_OpenMarket&)>(
               [this](Session& session, const pkt::CS_OpenMarket& request) {
                   pkt::SC_OpenMarket reply{request.shoptype, {}};
                   ShopPurchases* purchases = roleFeatureState<ShopPurchases>(session);
                   if (request.shoptype == kArenaShop && purchases != nullptr) {
                       for (const ShopGoods& one : kArenaGoods) {
                           const std::uint32_t bought = purchases->bought[kArenaShop][one.id];
                           reply.buylist.push_back({one.id, one.daily > bought ? one.daily - bought : 0});
                       }
                   }
                   send(session, packetId(PktType::SC_OpenMarket), reply);
               }));
    served(PktType::CS_MarketBuyGoods,
           std::function<void(Session&, const pkt::CS_MarketBuyGoods&)>(
               [this](Session& session, const pkt::CS_MarketBuyGoods& request) {
                   RoleState* state = roleState(session);
                   const ShopGoods* goods = goodsOf(request.shoptype, request.itemid);
                   if (state == nullptr || goods == nullptr || request.num <= 0) {
                       refuse(session, "购买失败！");
                       return;
                   }
                   const auto count = static_cast<std::uint32_t>(request.num);
                   std::uint32_t& bought =
                       roleFeatureState<ShopPurchases>(session)->bought[request.shoptype][goods->id];
                   const double cost = static_cast<double>(goods->price) * count;
                   if (bought + count > goods->daily || !charge::pay(*this, session, kPrestige, cost)) {
                       refuse(session, "购买失败！");
                       return;
                   }
                   bought += count;
                   grant(session, *state, 0,
                         {DungeonReward{RewardType::commodity, goods->item, goods->num * count}}, 0);
                   send(
                       session, packetId(PktType::SC_ShopDataUpdateOneShopOneGoods),
                       pkt::SC_ShopDataUpdateOneShopOneGoods{request.shoptype, 0, goods->id, bought, bought});
                   send(session, packetId(PktType::SC_MarketBuyOk),
                        pkt::SC_MarketBuyOk{request.shoptype, goods->id, goods->daily - bought});
               }));
    // Every goods left of the shop at once, or nothing when the balance does not cover them all (`ret` 1).
    served(
        PktType::CS_MarketBuyAllGoods,
        std::function<void(
            Session&, const pkt::CS_MarketBuyAllGoods&)>([this](Session& session,
                                                                const pkt::CS_MarketBuyAllGoods& request) {
            RoleState* state = roleState(session);
            ShopPurchases* purchases = roleFeatureState<ShopPurchases>(session);
            if (state == nullptr || purchases == nullptr) {
                return;
            }
            std::map<std::uint32_t, std::uint32_t>& bought = purchases->bought[request.shoptype];
            double cost = 0;
            std::vector<std::pair<const ShopGoods*, std::uint32_t>> left;
            for (const ShopGoods& one : kArenaGoods) {
                const ShopGoods* goods = goodsOf(request.shoptype, one.id);
                if (goods != nullptr && goods->daily > bought[goods->id]) {
                    left.emplace_back(goods, goods->daily - bought[goods->id]);
                    cost += static_cast<double>(goods->price) * left.back().second;
                }
            }
            if (left.empty() || !charge::pay(*this, session, kPrestige, cost)) {
                send(session, packetId(PktType::SC_MarketBuyAllOk),
                     pkt::SC_MarketBuyAllOk{request.shoptype, 1});
                return;
            }
            std::vector<DungeonReward> gained;
            for (const auto& [goods, count] : left) {
                bought[goods->id] += count;
                gained.push_back({RewardType::commodity, goods->item, goods->num * count});
                send(session, packetId(PktType::SC_ShopDataUpdateOneShopOneGoods),
                     pkt::SC_ShopDataUpdateOneShopOneGoods{request.shoptype, 0, goods->id, bought[goods->id],
                                                           bought[goods->id]});
            }
            grant(session, *state, 0, gained, 0);
            send(session, packetId(PktType::SC_MarketBuyAllOk), pkt::SC_MarketBuyAllOk{request.shoptype, 0});
        }));
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(CurrencyShop, devserver::CurrencyShopFeature);
