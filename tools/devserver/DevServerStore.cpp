// The store, recruitment, private shop, currency shop and recharge requests of the game side. Prices are paid
// in diamonds from the role's balance; a request the role cannot pay is refused with a tip. Payment orders
// are created for the order texts of the login id and echo the request's nonce as their `order`.

#include "devserver/DevServerStore.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerDayEvents.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/StoreChargePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include "app/public/PacketRoutes.h"
#include "app/public/ShopPacket.h"

#include "devserver/DevServerShared.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// A role's private shop and VIP gifts: the refreshes made by shop type (the goods turn with them), the
// positions bought since the last refresh, and the VIP levels whose gift was bought.
struct PrivateShop {
    std::map<std::uint32_t, std::uint32_t> refreshes;
    std::map<std::uint32_t, std::set<std::uint32_t>> bought;
    std::set<std::uint32_t> vipGifts;
};
HG_DEVSERVER_STATE(PrivateShop, "PrivateShop", refreshes, bought, vipGifts);

// When a role's next free premium draw is due (server seconds; 0: one is due from the start), kept with the
// role so that the countdown runs on across openings and restarts.
struct RecruitFreeDraws {
    std::int64_t premiumDueAt = 0;
};
HG_DEVSERVER_STATE(RecruitFreeDraws, "RecruitFreeDraws", premiumDueAt);

namespace store {
HG_DEVSERVER_FIELDS(CreatedOrder, order, goods, serial);
}  // namespace store

// The store's goods as bought so far, and the orders made (their serials count on from `serial`, across
// restarts, so that no two orders share one).
struct StoreSales {
    std::vector<pkt::StoreItem> goods;
    int serial = 0;
    std::optional<store::CreatedOrder> lastOrder;
};
HG_DEVSERVER_STATE(StoreSales, "StoreSales", goods, serial, lastOrder);

namespace {

// The order texts travel as login texts, which the login event "createOrder" brings here.
static_assert(sendIdOf<pkt::CS_PacketJsonMessage> == packetId(EScriptPacketType::EPacket_CS_Login));

// The private shop's goods in turn, its positions, their price step and its refreshes.
constexpr std::uint32_t kShopGoods[] = {40100, 40101, 40002, 40003, 40013, 40001};
// Sold with a price ladder: the energy item, the stamina item, the campaign order and the two truce tokens.
constexpr std::uint32_t kLadderGoods[] = {40002, 40003, 40013, 40015, 40016};
constexpr std::uint32_t kShopPositions = 6;
constexpr std::uint32_t kShopPriceStep = 10;
constexpr std::uint32_t kShopMoney = RewardType::unbind;
constexpr std::uint32_t kFreeRefreshes = 3;
constexpr std::uint32_t kRefreshPrice = 20;
// An oracle exchange costs this much luck (the pools' `num20`).
constexpr std::uint32_t kOracleLuckPrice = 1000;
constexpr std::uint32_t kOracleLuck = 180;

constexpr std::uint32_t kMultiDraw = 2;
// The recruit pools by `pooltype` and what their draws are paid with.
constexpr std::uint32_t kGoodPool = 1;
constexpr std::uint32_t kTwentyPool = 10;
constexpr std::uint32_t kGoodToken = 40006;
constexpr std::uint32_t kPremiumToken = 40007;
constexpr std::uint32_t kTwentyTicket = 50037;
constexpr std::uint32_t kPremiumSingle = 10;
constexpr std::uint32_t kPremiumTen = 90;
// A free premium draw comes this long after the last one.
constexpr std::int64_t kPremiumFreeSeconds = 3600;
constexpr std::uint32_t kTwentyPrice = 180;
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
    std::optional<store::CreatedOrder> lastOrder() { return sales().lastOrder; }

    bool start() override;

  private:
    void sendPools(Session& session);
    void sendPrivateShop(Session& session, std::uint8_t shoptype, bool refreshed);
    static std::optional<pkt::ShopItem> privateGoods(const PrivateShop& shop, std::uint8_t shoptype,
                                                     std::uint32_t pos);
    // VIP level -> (gift item, price in diamonds), from `viptimes`.
    std::map<std::uint32_t, std::pair<std::uint32_t, double>> vipGifts_;

    // Holds every sample goods: one a store kept from an earlier run lacks is added to it.
    StoreSales& sales() {
        StoreSales& held = featureState<StoreSales>();
        for (const pkt::StoreItem& goods : sampleGoods_) {
            if (std::none_of(held.goods.begin(), held.goods.end(),
                             [&](const pkt::StoreItem& one) { return one.id == goods.id; })) {
                held.goods.push_back(goods);
            }
        }
        return held;
    }
    // The price of `num` more of the goods: each purchase's step of its `storeitemprice` ladder (the last
    // step past its end), or the flat price for goods without one.
    double priceOf(const pkt::StoreItem& goods, std::uint32_t num) const;

    std::vector<pkt::StoreItem> sampleGoods_ = {makeStoreGoods(1, 40100, 20, 5),
                                                makeStoreGoods(2, 40001, 50, -1)};
    // defineid -> the unit price of each purchase in turn.
    std::map<std::uint32_t, std::vector<double>> priceLadders_;

    void handleOpenStore(Session& session, const pkt::CS_OpenStore& request);
    void handleStoreBuyGoods(Session& session, const pkt::CS_StoreBuyGoods& request);
    void handleZhaoJiang(Session& session, const pkt::CS_ZhaoJiang& request);
    void handleOpenShop(Session& session, const pkt::CS_OpenShop& request);
    void handleShopRefresh(Session& session, const pkt::CS_ShopRefresh& request);
    void handleShopBuyGoods(Session& session, const pkt::CS_ShopBuyGoods& request);
    void handleStoreBuyVipEnc(Session& session, const pkt::CS_StoreBuyVipEnc& request);
    // Takes what `count` draws of the pool cost; false, with a refusal shown, when the role cannot pay.
    bool payDraw(Session& session, const RoleState& state, std::uint32_t pool, std::size_t count);
    void handleZYZJBuy(Session& session, const pkt::CS_ZYZJ_buy& request);
    void handleChargeQueryGoods(Session& session, const pkt::CS_ChargeQueryGoods& request);
};

}  // namespace

void StoreFeature::handleOpenStore(Session& session, const pkt::CS_OpenStore& request) {
    if (request.shoptype == 0) {
        sendPools(session);
        return;
    }
    pkt::SC_StoreItem store;
    store.shoptype = request.shoptype;
    store.item = sales().goods;
    store.priceoff = 1;
    send(session, packetId(PktType::SC_StoreItem), store);
}

void StoreFeature::handleStoreBuyGoods(Session& session, const pkt::CS_StoreBuyGoods& request) {
    RoleState* state = roleState(session);
    std::vector<pkt::StoreItem>& sold = sales().goods;
    const auto goods = std::find_if(sold.begin(), sold.end(),
                                    [&](const pkt::StoreItem& one) { return one.id == request.id; });
    if (state == nullptr || goods == sold.end() || request.num == 0) {
        refuse(session, "没有这个商品");
        return;
    }
    // The limit first: only goods of a ladder are priced purchase by purchase, and they have
    // one.
    if ((goods->buytimes >= 0 && goods->buytimes < static_cast<std::int64_t>(request.num)) ||
        !charge::pay(*this, session, charge::kDiamonds, priceOf(*goods, request.num))) {
        refuse(session, "钻石不足");
        return;
    }
    if (goods->buytimes > 0) {
        goods->buytimes = static_cast<std::int16_t>(goods->buytimes - request.num);
    }
    grant(session, *state, 0, {DungeonReward{goods->type, goods->defineid, request.num}}, 0);
    send(session, packetId(PktType::SC_StoreBuyOk), pkt::SC_StoreBuyOk{*goods});
}

void StoreFeature::handleZhaoJiang(Session& session, const pkt::CS_ZhaoJiang& request) {
    RoleState* state = roleState(session);
    const std::size_t count = request.zjtype == kMultiDraw ? (request.pooltype == kTwentyPool ? 20 : 10) : 1;
    if (state == nullptr || !payDraw(session, *state, request.pooltype, count)) {
        return;
    }
    pkt::SC_ZhaoJiang reply;
    std::vector<DungeonReward> drawn;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t hero = kDrawHeroes[i % std::size(kDrawHeroes)];
        drawn.push_back({RewardType::partner, hero, 1});
        reply.retlist.push_back(hero);
    }
    grant(session, *state, 0, drawn, 0);
    countTask(*this, session, TaskKind::Recruit);
    send(session, packetId(PktType::SC_ZhaoJiang), reply);
    sendPools(session);
}

// The pool's own order of payment, as its window offers it: the good pool only with its tokens (no price is
// shown there), the premium single draw free when its countdown has run out, else with a token before
// diamonds, the twenty-draw with its ticket before diamonds; the diamond prices are those of the pool
// records.
bool StoreFeature::payDraw(Session& session, const RoleState& state, std::uint32_t pool, std::size_t count) {
    const auto payItem = [&](std::uint32_t item, std::size_t n) {
        return charge::payAll(*this, session, {{RewardType::commodity, item, static_cast<std::uint32_t>(n)}});
    };
    if (pool == kGoodPool) {
        if (!payItem(kGoodToken, count)) {
            refuse(session, "招募令不足");
            return false;
        }
        return true;
    }
    if (pool == kTwentyPool) {
        if (charge::stackOf(state, kTwentyTicket) > 0) {
            return payItem(kTwentyTicket, 1);
        }
        if (!charge::pay(*this, session, charge::kDiamonds, kTwentyPrice)) {
            refuse(session, "钻石不足");
            return false;
        }
        return true;
    }
    RecruitFreeDraws* free = roleFeatureState<RecruitFreeDraws>(session);
    const std::int64_t now = static_cast<std::int64_t>(engine::Clock::nowSeconds());
    if (count == 1 && free != nullptr && free->premiumDueAt <= now) {
        free->premiumDueAt = now + kPremiumFreeSeconds;
        return true;
    }
    if (count == 1 && charge::stackOf(state, kPremiumToken) > 0) {
        return payItem(kPremiumToken, 1);
    }
    if (!charge::pay(*this, session, charge::kDiamonds, count == 1 ? kPremiumSingle : kPremiumTen)) {
        refuse(session, "钻石不足");
        return false;
    }
    return true;
}

void StoreFeature::handleOpenShop(Session& session, const pkt::CS_OpenShop& request) {
    sendPrivateShop(session, request.shoptype, false);
}

void StoreFeature::handleShopRefresh(Session& session, const pkt::CS_ShopRefresh& request) {
    RoleState* state = roleState(session);
    PrivateShop* shop = roleFeatureState<PrivateShop>(session);
    if (state == nullptr || shop == nullptr) {
        return;
    }
    if (shop->refreshes[request.shoptype] >= kFreeRefreshes) {
        if (!charge::pay(*this, session, kShopMoney, kRefreshPrice)) {
            refuse(session, "钻石不足，请充值");
            return;
        }
    }
    ++shop->refreshes[request.shoptype];
    shop->bought[request.shoptype].clear();
    sendPrivateShop(session, request.shoptype, true);
}

void StoreFeature::handleShopBuyGoods(Session& session, const pkt::CS_ShopBuyGoods& request) {
    RoleState* state = roleState(session);
    PrivateShop* shop = roleFeatureState<PrivateShop>(session);
    if (state == nullptr || shop == nullptr) {
        return;
    }
    const std::optional<pkt::ShopItem> goods = privateGoods(*shop, request.shoptype, request.pos);
    if (!goods || goods->buycd > 0 || !charge::pay(*this, session, goods->moneytype, goods->money)) {
        refuse(session, "购买失败！");
        return;
    }
    shop->bought[request.shoptype].insert(request.pos);
    grant(session, *state, 0, {DungeonReward{goods->itemtype, goods->defineid, goods->num}}, 0);
    send(session, packetId(PktType::SC_ShopBuyGoodsOk),
         pkt::SC_ShopBuyGoodsOk{request.shoptype, request.pos,
                                static_cast<std::uint32_t>(charge::balanceOf(*state, goods->moneytype))});
}

void StoreFeature::handleStoreBuyVipEnc(Session& session, const pkt::CS_StoreBuyVipEnc& request) {
    RoleState* state = roleState(session);
    PrivateShop* shop = roleFeatureState<PrivateShop>(session);
    const auto gift = vipGifts_.find(request.level);
    if (state == nullptr || shop == nullptr) {
        return;
    }
    if (gift == vipGifts_.end() || characterTemplate().vip.level < request.level ||
        shop->vipGifts.contains(request.level)) {
        refuse(session, "无法购买该礼包");
        return;
    }
    if (!charge::pay(*this, session, RewardType::liquan, gift->second.second)) {
        refuse(session, "钻石不足，请充值");
        return;
    }
    shop->vipGifts.insert(request.level);
    grant(session, *state, 0, {DungeonReward{RewardType::commodity, gift->second.first, 1}}, 0);
    send(session, packetId(PktType::SC_StoreBuyVipEncOk), pkt::SC_StoreBuyVipEncOk{request.level});
}

void StoreFeature::handleZYZJBuy(Session& session, const pkt::CS_ZYZJ_buy& request) {
    // The pools' luck stays below an exchange's price here.
    const std::uint8_t err = kOracleLuck < kOracleLuckPrice ? 1 : 0;
    send(session, packetId(PktType::SC_ZYZJ_buyRet), pkt::SC_ZYZJ_buyRet{err, request.partnerid});
}

void StoreFeature::handleChargeQueryGoods(Session& session, const pkt::CS_ChargeQueryGoods& request) {
    send(session, packetId(PktType::SC_ChargeQueryGoods),
         pkt::SC_ChargeQueryGoods{request.mcode, chargeGoods()});
}

void StoreFeature::add() {
    answerLoginEvent("createOrder",
                     [this](Session& session, const nlohmann::json& text) { createOrder(session, text); });
    // The store's goods lead the list, whichever feature added its own goods first.
    std::vector<pkt::ChargeGoods> ownGoods = {makeChargeGoods("dev.product.600", 6, 1, "ubind"),
                                              makeChargeGoods("dev.product.3000", 30, 2, "ubind"),
                                              makeChargeGoods("dev.product.12800", 128, 17, "ubind")};
    ownGoods.back().display = 0;
    chargeGoods().insert(chargeGoods().begin(), ownGoods.begin(), ownGoods.end());

    answer(PktType::CS_OpenStore, &StoreFeature::handleOpenStore);
    answer(PktType::CS_StoreBuyGoods, &StoreFeature::handleStoreBuyGoods);
    answer(PktType::CS_ZhaoJiang, &StoreFeature::handleZhaoJiang);
    answer(PktType::C2S_OpenShop, &StoreFeature::handleOpenShop);
    answer(PktType::CS_ShopRefresh, &StoreFeature::handleShopRefresh);
    answer(PktType::CS_ShopBuyGoods, &StoreFeature::handleShopBuyGoods);
    answer(PktType::CS_StoreBuyVipEnc, &StoreFeature::handleStoreBuyVipEnc);
    answer(PktType::CS_ZYZJ_buy, &StoreFeature::handleZYZJBuy);
    // A consumed channel order and an app store restore await nothing.
    takeQuietly(packetId(PktType::CS_ZrkDelOrder));
    takeQuietly(packetId(PktType::CS_AppStoreRestore));
    pushAtEnterMain([this](Session& session, const Character& role) {
        const PrivateShop& shop = roleFeatureState<PrivateShop>(role);
        send(session, packetId(PktType::SC_StoreBuyVipData),
             pkt::SC_StoreBuyVipData{std::vector<std::uint32_t>(shop.vipGifts.begin(), shop.vipGifts.end())});
    });
    answer(PktType::CS_ChargeQueryGoods, &StoreFeature::handleChargeQueryGoods);
}

bool StoreFeature::start() {
    // The goods the stamina and energy dialog sells, each as often as its ladder has steps.
    if (const auto ladders = readJsonFile(dataFolder() + "/storeitemprice.json");
        ladders && ladders->is_object()) {
        std::uint32_t id = 3;
        for (const std::uint32_t defineid : kLadderGoods) {
            const nlohmann::json steps = ladders->value(std::to_string(defineid), nlohmann::json::array());
            std::vector<double>& ladder = priceLadders_[defineid];
            for (const nlohmann::json& step : steps.is_array() ? steps : nlohmann::json::array()) {
                if (step.is_number() && step.get<double>() >= 0) {
                    ladder.push_back(step.get<double>());
                }
            }
            if (ladder.empty()) {
                engine::log::error("devserver: storeitemprice holds no prices of store goods {}", defineid);
                priceLadders_.erase(defineid);
                ++id;
                continue;
            }
            sampleGoods_.push_back(makeStoreGoods(id++, defineid, static_cast<std::int32_t>(ladder.front()),
                                                  static_cast<std::int16_t>(ladder.size())));
        }
    } else {
        engine::log::error("devserver: the store's price ladders need {}/storeitemprice.json", dataFolder());
    }
    const auto rows = readJsonFile(dataFolder() + "/viptimes.json");
    if (!rows) {
        engine::log::error("devserver: the VIP gifts need {}/viptimes.json", dataFolder());
        return false;
    }
    for (const nlohmann::json& row : *rows) {
        if (const auto gift = numberAt<std::uint32_t>(row, "vipenc"); gift != 0) {
            vipGifts_[numberAt<std::uint32_t>(row, "viplvl")] = {gift, numberAt<double>(row, "priceoff")};
        }
    }
    return true;
}

double StoreFeature::priceOf(const pkt::StoreItem& goods, std::uint32_t num) const {
    const auto ladder = priceLadders_.find(goods.defineid);
    if (ladder == priceLadders_.end()) {
        return static_cast<double>(goods.price) * num;
    }
    // The next purchase's number, counted from 1.
    const std::int64_t first = std::int64_t{goods.total} - goods.buytimes + 1;
    double sum = 0;
    for (std::int64_t k = first; k < first + num; ++k) {
        const auto step = static_cast<std::size_t>(
            std::clamp<std::int64_t>(k, 1, static_cast<std::int64_t>(ladder->second.size())));
        sum += ladder->second[step - 1];
    }
    return sum;
}

std::optional<pkt::ShopItem> StoreFeature::privateGoods(const PrivateShop& shop, std::uint8_t shoptype,
                                                        std::uint32_t pos) {
    if (pos == 0 || pos > kShopPositions) {
        return std::nullopt;
    }
    const auto refreshes = shop.refreshes.find(shoptype);
    const std::uint32_t turn = refreshes == shop.refreshes.end() ? 0 : refreshes->second;
    const auto bought = shop.bought.find(shoptype);
    const bool sold = bought != shop.bought.end() && bought->second.contains(pos);
    return pkt::ShopItem{pos,
                         static_cast<std::uint8_t>(RewardType::commodity),
                         kShopGoods[(pos - 1 + turn) % std::size(kShopGoods)],
                         1,
                         static_cast<std::uint8_t>(kShopMoney),
                         kShopPriceStep * pos,
                         static_cast<std::uint8_t>(sold ? 1 : 0),
                         0};
}

void StoreFeature::sendPrivateShop(Session& session, std::uint8_t shoptype, bool refreshed) {
    RoleState* state = roleState(session);
    PrivateShop* shop = roleFeatureState<PrivateShop>(session);
    if (state == nullptr || shop == nullptr) {
        return;
    }
    pkt::SC_OpenShop reply;
    reply.refreshtimestr = "12:00";
    reply.mymoney = static_cast<std::uint32_t>(charge::balanceOf(*state, kShopMoney));
    reply.refreshmoney = kRefreshPrice;
    reply.refreshtimes = 10;
    reply.shoptype = shoptype;
    const std::uint32_t made = shop->refreshes[shoptype];
    reply.freetimes = static_cast<std::uint8_t>(made < kFreeRefreshes ? kFreeRefreshes - made : 0);
    reply.isrefresh = refreshed ? 1 : 0;
    for (std::uint32_t pos = 1; pos <= kShopPositions; ++pos) {
        reply.item.push_back(*privateGoods(*shop, shoptype, pos));
    }
    send(session, packetId(PktType::S2C_OpenShop), reply);
}

void StoreFeature::sendPools(Session& session) {
    const RecruitFreeDraws* free = roleFeatureState<RecruitFreeDraws>(session);
    const std::int64_t now = static_cast<std::int64_t>(engine::Clock::nowSeconds());
    const auto premiumCd =
        static_cast<std::uint32_t>(free != nullptr ? std::max<std::int64_t>(0, free->premiumDueAt - now) : 0);
    pkt::SC_XBBaseInfo pools;
    pools.xblist = {poolOf(0, kGoodToken, 1, 0, 0),
                    poolOf(premiumCd, kPremiumToken, 2, kPremiumSingle, kPremiumTen),
                    poolOf(7200, 0, 1, 20, 180)};
    pools.num20 = kTwentyPrice;
    // The purple guarantee's cycle, named by its quality colour as the client reads it.
    pools.cycletype = 4;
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
                                    "dev-order-" + std::to_string(++sales().serial)};
    sales().lastOrder = order;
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
    ok.orderno = sales().lastOrder ? sales().lastOrder->serial : std::string();
    ok.goods = *found;
    return push(packetId(PktType::SC_ChargeOk), ok);
}

namespace store {

std::optional<CreatedOrder> lastOrder(DevServer& server) {
    StoreFeature* feature = server.feature<StoreFeature>();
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
