// The store, recruitment, private shop, currency shop and recharge requests of the game side. Prices are paid
// in diamonds from the role's balance; a request the role cannot pay is refused with a tip. Payment orders
// are created for the order texts of the login id and echo the request's nonce as their `order`.

#include "devserver/DevServerStore.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kMultiDraw = 2;
// Heroes the draws hand out, in turn.
constexpr std::uint32_t kDrawHeroes[] = {21001, 21002, 21003, 21004, 21005};

pkt::StoreItem makeStoreGoods(std::uint32_t id, std::uint32_t defineid, std::int32_t price,
                              std::int16_t left) {
    pkt::StoreItem one;
    one.id = id;
    one.type = 4;
    one.defineid = defineid;
    one.price = price;
    one.total = left < 0 ? 0 : left;
    one.buytimes = left;
    return one;
}

pkt::ChargeGoods makeChargeGoods(std::string product, std::uint32_t yuan, std::uint8_t idmark,
                                 std::string service) {
    pkt::ChargeGoods one;
    one.goods = std::move(product);
    one.worth_money = yuan;
    one.worth_game = yuan * 10;
    one.cl_name = std::to_string(yuan * 10) + "钻石";
    one.service = std::move(service);
    one.first_desc = "<font color='FFFF00' size='20'>首充双倍</font>";
    one.goodslist = {pkt::OneReward{RewardType::liquan, 0, yuan * 10}};
    one.idmark = idmark;
    one.display = 1;
    return one;
}

pkt::XBBaseInfo poolOf(std::uint32_t cd, std::uint32_t itemid, std::uint8_t pooltype, std::uint32_t num1,
                       std::uint32_t num10) {
    pkt::XBBaseInfo pool;
    pool.maxcnt = 5;
    pool.cd = cd;
    pool.itemid = itemid;
    pool.pooltype = pooltype;
    pool.num1 = num1;
    pool.num10 = num10;
    return pool;
}

class StoreFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    void createOrder(Session& session, const nlohmann::json& request);
    bool pushChargeOk(const std::string& product);
    std::optional<store::CreatedOrder> lastOrder() const { return state_.lastOrder; }

  private:
    void sendPools(Session& session);

    // The store's goods, and the orders and draws made so far (their serials count on from it).
    struct State {
        std::vector<pkt::StoreItem> goods;
        int serial = 0;
        std::optional<store::CreatedOrder> lastOrder;
    };
    State state_;
};

}  // namespace

void StoreFeature::add() {
    answerLoginEvent("createOrder",
                     [this](Session& session, const nlohmann::json& text) { createOrder(session, text); });
    state_.goods = {makeStoreGoods(1, 40100, 20, 5), makeStoreGoods(2, 40001, 50, -1)};
    // The store's goods lead the list, whichever feature added its own goods first.
    std::vector<pkt::ChargeGoods> ownGoods = {makeChargeGoods("dev.product.600", 6, 1, "ubind"),
                                              makeChargeGoods("dev.product.3000", 30, 2, "ubind"),
                                              makeChargeGoods("dev.product.12800", 128, 17, "ubind")};
    ownGoods.back().display = 0;
    chargeGoods().insert(chargeGoods().begin(), ownGoods.begin(), ownGoods.end());

    const auto served = [this]<class S>(PktType type, std::function<void(Session&, const S&)> handler) {
        addRoute(packetId(type), [handler](Session& session, const engine::net::Frame& frame) {
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                handler(session, *request);
            }
        });
    };
    served(PktType::CS_OpenStore, std::function<void(Session&, const pkt::CS_OpenStore&)>(
                                      [this](Session& session, const pkt::CS_OpenStore& request) {
                                          if (request.shoptype == 0) {
                                              sendPools(session);
                                              return;
                                          }
                                          pkt::SC_StoreItem store;
                                          store.shoptype = request.shoptype;
                                          store.item = state_.goods;
                                          store.priceoff = 1;
                                          send(session, packetId(PktType::SC_StoreItem), store);
                                      }));
    served(PktType::CS_StoreBuyGoods,
           std::function<void(Session&, const pkt::CS_StoreBuyGoods&)>(
               [this](Session& session, const pkt::CS_StoreBuyGoods& request) {
                   RoleState* state = roleState(session);
                   const auto goods =
                       std::find_if(state_.goods.begin(), state_.goods.end(),
                                    [&](const pkt::StoreItem& one) { return one.id == request.id; });
                   if (state == nullptr || goods == state_.goods.end() || request.num == 0) {
                       refuse(session, "没有这个商品");
                       return;
                   }
                   const double cost = static_cast<double>(goods->price) * request.num;
                   if ((goods->buytimes >= 0 && goods->buytimes < static_cast<std::int32_t>(request.num)) ||
                       state->money[RewardType::liquan] < cost) {
                       refuse(session, "钻石不足");
                       return;
                   }
                   if (goods->buytimes > 0) {
                       goods->buytimes = static_cast<std::int16_t>(goods->buytimes - request.num);
                   }
                   grant(session, *state, 0, {DungeonReward{goods->type, goods->defineid, request.num}}, 0);
                   state->money[RewardType::liquan] -= cost;
                   send(session, packetId(PktType::S2C_PlayerMoneyModify),
                        pkt::SC_PlayerMoneyModify{RewardType::liquan, -cost});
                   send(session, packetId(PktType::SC_StoreBuyOk), pkt::SC_StoreBuyOk{*goods});
               }));
    served(PktType::CS_ZhaoJiang,
           std::function<void(Session&, const pkt::CS_ZhaoJiang&)>(
               [this](Session& session, const pkt::CS_ZhaoJiang& request) {
                   RoleState* state = roleState(session);
                   const std::size_t count =
                       request.zjtype == kMultiDraw ? (request.pooltype == 10 ? 20 : 10) : 1;
                   const double cost = count == 1 ? 10 : 90;
                   if (state == nullptr || state->money[RewardType::liquan] < cost) {
                       refuse(session, "钻石不足");
                       return;
                   }
                   state->money[RewardType::liquan] -= cost;
                   send(session, packetId(PktType::S2C_PlayerMoneyModify),
                        pkt::SC_PlayerMoneyModify{RewardType::liquan, -cost});
                   pkt::SC_InventoryPartnerList heroes;
                   heroes.operate = "updateone";
                   pkt::SC_ZhaoJiang reply;
                   for (std::size_t i = 0; i < count; ++i) {
                       const std::uint32_t hero = kDrawHeroes[i % std::size(kDrawHeroes)];
                       pkt::InventoryPartner partner{};
                       partner.defineid = hero;
                       partner.uuid = "draw-" + std::to_string(++state_.serial);
                       partner.level = 1;
                       heroes.items.push_back(partner);
                       reply.retlist.push_back(hero);
                   }
                   send(session, packetId(PktType::S2C_InventoryPartnerList), heroes);
                   send(session, packetId(PktType::SC_ZhaoJiang), reply);
                   sendPools(session);
               }));
    served(PktType::C2S_OpenShop,
           std::function<void(Session&, const pkt::CS_OpenShop&)>(
               [this](Session& session, const pkt::CS_OpenShop& request) {
                   pkt::SC_OpenShop shop;
                   shop.refreshtimestr = "12:00";
                   shop.shoptype = request.shoptype;
                   shop.refreshmoney = 20;
                   shop.refreshtimes = 10;
                   shop.freetimes = 3;
                   for (std::uint32_t pos = 1; pos <= 6; ++pos) {
                       shop.item.push_back(pkt::ShopItem{
                           pos, 4, 40100, 1, static_cast<std::uint8_t>(RewardType::unbind), 10 * pos, 0, 0});
                   }
                   send(session, packetId(PktType::S2C_OpenShop), shop);
               }));
    served(PktType::CS_ChargeQueryGoods,
           std::function<void(Session&, const pkt::CS_ChargeQueryGoods&)>(
               [this](Session& session, const pkt::CS_ChargeQueryGoods& request) {
                   send(session, packetId(PktType::SC_ChargeQueryGoods),
                        pkt::SC_ChargeQueryGoods{request.mcode, chargeGoods()});
               }));
}

void StoreFeature::sendPools(Session& session) {
    pkt::SC_XBBaseInfo pools;
    pools.xblist = {poolOf(0, 40100, 1, 0, 0), poolOf(3600, 40101, 2, 10, 90), poolOf(7200, 0, 1, 20, 180)};
    pools.num20 = 180;
    send(session, packetId(PktType::SC_XBBaseInfo), pools);
}

void StoreFeature::createOrder(Session& session, const nlohmann::json& request) {
    const std::string goods = request.value("goods", std::string());
    const auto found = std::find_if(chargeGoods().begin(), chargeGoods().end(),
                                    [&](const pkt::ChargeGoods& one) { return one.goods == goods; });
    if (found == chargeGoods().end()) {
        engine::log::info("devserver: an order for unknown goods \"{}\"; left unanswered", goods);
        return;
    }
    if (!cardOrderAccepted(request)) {
        return;
    }
    const store::CreatedOrder order{request.value("nonce", std::string()), goods,
                                    "dev-order-" + std::to_string(++state_.serial)};
    state_.lastOrder = order;
    send(session, packetId(PktType::SC_ApplyMkOrderReq),
         pkt::SC_ApplyMkOrderReq{order.order, order.serial, {"devserver"}});
}

bool StoreFeature::pushChargeOk(const std::string& product) {
    const auto found = std::find_if(chargeGoods().begin(), chargeGoods().end(),
                                    [&](const pkt::ChargeGoods& one) { return one.goods == product; });
    if (found == chargeGoods().end()) {
        return false;
    }
    found->first_charge = 1;
    pkt::SC_ChargeOk ok;
    ok.productname = product;
    ok.money = found->worth_money;
    ok.orderno = state_.lastOrder ? state_.lastOrder->serial : std::string();
    ok.goods = *found;
    return push(packetId(PktType::SC_ChargeOk), ok);
}

namespace store {

std::optional<CreatedOrder> lastOrder(DevServer& server) {
    const StoreFeature* feature = server.feature<StoreFeature>();
    return feature != nullptr ? feature->lastOrder() : std::nullopt;
}

bool pushChargeOk(DevServer& server, const std::string& product) {
    StoreFeature* feature = server.feature<StoreFeature>();
    return feature != nullptr && feature->pushChargeOk(product);
}

bool pushChargeAns(DevServer& server, const std::string& orderId, std::uint8_t ok) {
    return server.push(packetId(PktType::SC_ChargeAns), pkt::SC_ChargeAns{orderId, ok});
}

}  // namespace store

}  // namespace devserver

HG_DEVSERVER_FEATURE(Store, devserver::StoreFeature);
