/*
 * Carries one goods from the player's press to the payment SDK and then takes in the server's word
 * on the charge. A start copies the goods into a single pending slot under a fresh nonce, and the
 * order request sent to the server carries that nonce. The answer must return it; its serial and
 * args are then joined with the stored goods, the slot is emptied and the order goes to
 * SdkMgr::doPay. App Store purchases skip the request and go to the SDK directly. Serials handed
 * over are remembered until a charge success names them.
 */
#include "app/ui/shenjiang_shop/chargeMsg.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/StoreChargePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/platform/Native.h"
#include "launcher/Launcher.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <random>
#include <set>

namespace {

struct Pending {
    // A copy taken at the start: price, id and names of the payment come from here, while the
    // answer adds only the serial and args.
    pkt::ChargeGoods goods;
    // What the answer must carry as `order`.
    std::string nonce;
};

// One slot for the whole client, so at most one order awaits its answer. It may be empty; test it
// before reading through it.
std::optional<Pending>& pending() {
    static std::optional<Pending> slot;
    return slot;
}

// The serials of the orders this run paid and the server has not yet confirmed. A charge success for
// another (one paid in an earlier run, or a server repeating itself) is the server's word alone.
std::set<std::string>& paidSerials() {
    static std::set<std::string> serials;
    return serials;
}
// At 64 held serials one is dropped before the next goes in. A dropped serial costs only a log
// entry, since RecvSC_ChargeOk sends its event either way.
constexpr std::size_t kPaidSerialsKept = 64;

const Config& clientConfig() {
    return Config::get();
}

bool desktop() {
    return isDesktop(clientConfig().platform);
}

bool reviewOutsideDesktop() {
    return clientConfig().IOSTISHEN && !desktop();
}

// A numeric channel code goes as a number, anything else as the text it is.
nlohmann::json channelValue(const std::string& code) {
    long long number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    // The whole text must be consumed: "250" becomes the number 250, while "25a" stops at the
    // letter and stays text. A number too large for long long reports an error and stays text too.
    if (!code.empty() && error == std::errc() && end == code.data() + code.size()) {
        return number;
    }
    return code;
}

std::string newNonce() {
    // kept across resets: counters and random engines whose values only have to differ
    static std::mt19937_64 engine{std::random_device{}()};
    static std::uint64_t counter = 0;
    // The counter alone keeps nonces of one run apart; the random part makes a match with another
    // run's nonce unlikely. The third nonce may read "3-48213377".
    return std::to_string(++counter) + "-" + std::to_string(engine() % 1'000'000'000ULL);
}

bool orderPending() {
    return pending().has_value();
}

// A new start replaces an order still awaiting its answer: nothing is paid before the answer hands the order
// to the SDK, and the old answer no longer matches the nonce, so it pays nothing either.
std::string startPending(const pkt::ChargeGoods& goods) {
    if (pending()) {
        engine::log::info("payment of goods {} replaces goods {}, still awaiting its order", goods.goods,
                          pending()->goods.goods);
    }
    pending() = Pending{goods, newNonce()};
    return pending()->nonce;
}

SdkMgr::PayOrder payOrderOf(const pkt::ChargeGoods& goods, const pkt::SC_ApplyMkOrderReq& reply) {
    SdkMgr::PayOrder order;
    order.serial = reply.serial;
    order.args = reply.args;
    order.worth_money = goods.worth_money;
    order.goods = goods.goods;
    order.cl_name = goods.cl_name;
    order.first_desc = goods.first_desc;
    return order;
}

// The fields the SDK needs; an order missing one is not paid rather than paid with made-up values.
std::optional<std::string> missingField(const SdkMgr::PayOrder& order) {
    // The first gap found is the one reported: an order with a price of 0 and no serial yields
    // "worth_money".
    if (order.goods.empty()) {
        return "goods";
    }
    if (order.worth_money <= 0) {
        return "worth_money";
    }
    if (order.cl_name.empty()) {
        return "cl_name";
    }
    if (order.serial.empty()) {
        return "serial";
    }
    return std::nullopt;
}

void openPaymentPage(const std::string& address) {
    if (!chargeMsg::isPaymentPageAllowed(address)) {
        engine::log::error("payment page refused: not an https address of a listed host");
        return;
    }
    engine::Native::get().openURL(address);
}

void RecvSC_ApplyMkOrderReq(const pkt::SC_ApplyMkOrderReq& msg) {
    // A repeated answer ends here, because the first one emptied the slot before paying.
    if (!orderPending()) {
        engine::log::info("order answer without a pending order; ignored");
        return;
    }
    // The slot is left as it is, so the right answer can still arrive and be paid.
    if (msg.order != pending()->nonce) {
        engine::log::error("order answer for another request; the pending goods {} is not paid by it",
                           pending()->goods.goods);
        return;
    }
    if (clientConfig().DEBUG >= 2) {
        engine::log::debug("order answer for goods {}", pending()->goods.goods);
    }
    SdkMgr::PayOrder order = payOrderOf(pending()->goods, msg);
    if (clientConfig().ISKVR_PACKAGE) {
        if (clientConfig().USEOFFICIAL) {
            // For this kind of answer the second arg is the page address. Without one an empty
            // string is passed on, which isPaymentPageAllowed refuses.
            if (!order.args.empty() && order.args.front() == "2") {
                // The payment goes on in the browser; the order stays pending until it expires.
                openPaymentPage(order.args.size() > 1 ? order.args[1] : std::string());
                return;
            }
            if (!order.args.empty()) {
                // The serial must be read before args is replaced. Args of "A", "B", "C" give
                // serial "A" and the single arg "B"; with no args the serial of the answer stands.
                order.serial = order.args.front();
                order.args = order.args.size() > 1 ? std::vector<std::string>{order.args[1]}
                                                   : std::vector<std::string>{};
            }
        } else if (isAndroid(clientConfig().platform) && order.args.size() > 1) {
            std::string joined;
            // Each arg is followed by a tab, the last one included, so "a" and "b" become one
            // string of a, tab, b, tab. A single arg is left unchanged by the size test above.
            for (const std::string& arg : order.args) {
                joined += arg;
                joined += '\t';
            }
            order.args = {joined};
        }
    }
    if (const std::optional<std::string> missing = missingField(order)) {
        engine::log::error("payment order for goods {} lacks {}; not paid", order.goods, *missing);
        // The attempt ends here: another answer with the same nonce is then ignored, and the
        // player has to start again.
        pending().reset();
        return;
    }
    // Emptied before the SDK is called, so the same answer arriving twice cannot pay twice. The
    // order built above holds its own copies and does not need the slot any more.
    pending().reset();
    if (paidSerials().size() >= kPaidSerialsKept) {
        paidSerials().erase(paidSerials().begin());
    }
    // Recorded before doPay, so a success is recognised however soon it comes. The serial kept is
    // the one handed to the SDK, after any replacement from args.
    paidSerials().insert(order.serial);
    SdkMgr::doPay(order);
}

// Only a settled answer ends the receipt's re-validation; a failed one keeps it for the next try. Ok 3 (the
// login token expired) says nothing about the receipt.
bool settles(std::uint8_t ok) {
    // Ok 1 or 2 settles the receipt; 0 and 3 leave it in the list.
    return ok > 0 && ok != 3;
}

void RecvSC_ChargeAns(const pkt::SC_ChargeAns& msg) {
    if (isIos(clientConfig().platform)) {
        nlohmann::json& orders = SdkMgr::state().AppleOrderList;
        // Guards the lookup below, since operator[] on a mutable json object would insert an entry
        // for an unknown id.
        const bool held = orders.is_object() && orders.contains(msg.orderId);
        if (msg.ok > 0 && held) {
            // A reference into the list, so it must be used before the erase further down removes
            // the entry.
            const nlohmann::json& entry = orders[msg.orderId];
            Launcher::callIos(Launcher::ocClassName, "tellGuangGao",
                              {{"roleId", LoginMgr::get().getUserId()},
                               {"orderSerial", msg.orderId},
                               {"productPrice", entry.value("price", nlohmann::json()).dump()}});
        }
        if (held && settles(msg.ok)) {
            orders.erase(msg.orderId);
        } else if (held) {
            engine::log::info("receipt {} not settled (ok {}); kept for the next validation", msg.orderId,
                              msg.ok);
        }
        SdkMgr::saveAppleOrders();
        return;
    }
    // Outside iOS only the expired login is acted on; other results pass without effect here.
    if (msg.ok == 3) {
        GlobalFun::showErroTips("登录token失效请重新登录游戏!");
        SdkMgr::LoginOut();
    }
}

void RecvSC_ChargeOk(const pkt::SC_ChargeOk& msg) {
    // The erase both tests and forgets the serial, so a second success for the same order is
    // logged as unpaid. The event below is sent in either case.
    if (paidSerials().erase(msg.orderno) == 0) {
        engine::log::repeatedError(
            "charge ok unpaid",
            "recharge: SC_ChargeOk for order '{}' (goods {}) that no payment of this run "
            "made; taken as the server's word",
            msg.orderno, msg.productname);
    }
    EventManager::sendEvent(evt::CHARGE_SUCCESS{msg.productname, msg.goods});
    // Only the official Android package reports the charge to the activity, with the amount
    // multiplied by 100: a money of 6 goes out as "600".
    if (clientConfig().USEOFFICIAL && clientConfig().ISKVR_PACKAGE && isAndroid(clientConfig().platform)) {
        Launcher::callAndroid(
            Launcher::mainActivity, "tellGuangGao",
            nlohmann::json::array({LoginMgr::get().getUserId(), msg.orderno,
                                   std::to_string(static_cast<long long>(msg.money) * 100)}));
    }
}

// Each half of the message picks its own text. With yueka25 at 3 and yueka50 at 0 it is text
// 110413 filled with 3, followed by text 110416.
void RecvSC_AppStoreRestore(const pkt::SC_AppStoreRestore& msg) {
    const std::string first =
        msg.yueka25 > 0 ? GlobalFun::getConsStr(110413, msg.yueka25) : GlobalFun::getConsStr(110415);
    const std::string second =
        msg.yueka50 > 0 ? GlobalFun::getConsStr(110414, msg.yueka50) : GlobalFun::getConsStr(110416);
    openWindow(eUI::UI_CommonNewMessage, CommonNewMessageBox::Args{.text = first + second});
}

// Rebuilds the order from the packet alone; neither the pending slot nor the paid serials take
// part.
void RecvSC_ZrkOrderRePay(const pkt::SC_ZrkOrderRePay& msg) {
    SdkMgr::PayOrder order;
    order.order = msg.order;
    order.serial = msg.serial;
    order.productid = msg.productid;
    // Stays 0 when the text does not begin with a number, because from_chars then leaves its
    // target untouched.
    double money = 0;
    std::from_chars(msg.worth_money.data(), msg.worth_money.data() + msg.worth_money.size(), money);
    order.worth_money = money;
    order.args = msg.args;
    SdkMgr::doNotCompletedHalvornOrder(order);
}

void sendOrderText(const std::string& text, bool awaitAnswer) {
    pkt::CS_PacketJsonMessage msg;
    msg.jsonstr = text;
    if (awaitAnswer) {
        SendGamePacket(msg, awaits<pkt::SC_ApplyMkOrderReq>);
    } else {
        SendGamePacket(msg);
    }
}

}  // namespace

namespace chargeMsg {

std::string goodsQueryCode() {
    // With ISPL_PACKAGE set and ISKVR_PACKAGE not, neither fixed code applies and the sub-channel
    // id below is used.
    if (reviewOutsideDesktop()) {
        if (clientConfig().ISKVR_PACKAGE) {
            return "102";
        }
        if (!clientConfig().ISPL_PACKAGE) {
            return "100";
        }
    }
    return SdkMgr::getSubChannelId();
}

std::string orderChannelId() {
    std::string channel = SdkMgr::getSubChannelId();
    // Later assignments win. USENORVAK_SDK gives "20" even when ISPL_PACKAGE is set too, and the
    // block after this one can still replace it with "102" or "100".
    if (clientConfig().USENORVAK_SDK) {
        channel = "20";
    } else if (clientConfig().ISPL_PACKAGE && !desktop()) {
        channel = "250";
    }
    if (reviewOutsideDesktop()) {
        if (clientConfig().ISKVR_PACKAGE) {
            channel = "102";
        } else if (!clientConfig().ISPL_PACKAGE) {
            channel = "100";
        }
    }
    return channel;
}

std::string orderRequestText(const pkt::ChargeGoods& goods, const std::string& nonce) {
    // The channelId may be one of the fixed codes, while ext.sdk keeps the plain sub-channel id
    // beside it.
    const nlohmann::json request{
        {"device", isIos(clientConfig().platform) ? 2 : 1},
        {"event", "createOrder"},
        {"channelId", channelValue(orderChannelId())},
        {"goods", goods.goods},
        {"ext", {{"sdk", SdkMgr::getSubChannelId()}, {"idfa", SdkMgr::getIDFA()}}},
        {"nonce", nonce},
    };
    return request.dump();
}

bool isPaymentPageAllowed(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (address.rfind(scheme, 0) != 0) {
        return false;
    }
    const std::string rest = address.substr(scheme.size());
    // The authority ends at the first of these characters, or at the end of the text when none is
    // there. From "host:443/a" it is "host:443", and the port is cut off below to leave "host".
    const std::size_t end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    // No user part: "https://listed@elsewhere" must not pass as the listed host.
    if (authority.find('@') != std::string::npos || authority.empty()) {
        return false;
    }
    const std::size_t colon = authority.rfind(':');
    const std::string host = colon == std::string::npos ? authority : authority.substr(0, colon);
    const std::vector<std::string>& hosts = clientConfig().deployment.paymentPageHosts;
    // The host must equal an entry exactly: a subdomain or other letter case does not match, and
    // an empty list refuses every address.
    return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

std::string officialOrderText(const pkt::ChargeGoods& goods, int payWay,
                              const std::optional<nlohmann::json>& dataJson, const std::string& nonce) {
    nlohmann::json request{
        {"device", 1},
        {"event", "createOrder"},
        {"channelId", channelValue(SdkMgr::getSubChannelId())},
        {"goods", goods.goods},
        {"payWay", payWay},
        {"nonce", nonce},
    };
    // Without data the key is left out altogether rather than sent as null.
    if (dataJson) {
        request["dataJson"] = *dataJson;
    }
    return request.dump();
}

// A second request for the same goods, such as after a change of payment way, keeps the nonce.
// Whichever answer comes first then matches and takes the order to payment or refusal, and later
// ones find the slot empty. The exception is the browser page, which leaves the slot filled.
void requestOfficialOrder(const pkt::ChargeGoods& goods, int payWay,
                          const std::optional<nlohmann::json>& dataJson) {
    // The window's goods is the one the player pays now: an order of other goods still pending is replaced,
    // so its late answer pays nothing.
    const std::string nonce =
        orderPending() && pending()->goods.goods == goods.goods ? pending()->nonce : startPending(goods);
    // The text may carry card data: only the fact is logged.
    engine::log::debug("official order requested for goods {} (way {})", goods.goods, payWay);
    sendOrderText(officialOrderText(goods, payWay, dataJson, nonce), true);
}

void payByEdition(const pkt::ChargeGoods& goods,
                  const std::function<void(const pkt::ChargeGoods&)>& openOfficial) {
    const Config& config = clientConfig();
    if (config.USEOFFICIAL && isIos(config.platform) && !config.IOS_JAILBREAK) {
        // No order answer comes for an App Store purchase; holding the slot still retires an older order's
        // late answer.
        startPending(goods);
        // No serial is set, as no server order precedes this purchase; for that reason the order
        // goes to doPay without the missingField check, which would reject it.
        SdkMgr::PayOrder order;
        order.goods = goods.goods;
        order.worth_money = goods.worth_money;
        order.cl_name = goods.cl_name;
        order.first_desc = goods.first_desc;
        SdkMgr::doPay(order);
        return;
    }
    if (config.USEOFFICIAL) {
        // The window's payment-way requests complete this order.
        startPending(goods);
        // The slot is filled first, so pendingGoods and pendingNonce already answer for these
        // goods while the window opens.
        openOfficial(goods);
        return;
    }
    requestOrderSerial(goods);
}

std::string pendingNonce() {
    return orderPending() ? pending()->nonce : std::string();
}

std::optional<pkt::ChargeGoods> pendingGoods() {
    if (!orderPending()) {
        return std::nullopt;
    }
    return pending()->goods;
}

// After this an answer still on its way is logged and ignored.
void clearPending() {
    pending().reset();
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_ApplyMkOrderReq);
    RegistScriptPacket(RecvSC_ChargeAns);
    RegistScriptPacket(RecvSC_ChargeOk);
    RegistScriptPacket(RecvSC_AppStoreRestore);
    RegistScriptPacket(RecvSC_ZrkOrderRePay);
    // The channel bridge drops a refused order through this.
    CoreHooks::get().sendZrkDelOrder = [] { SendGamePacket(pkt::CS_ZrkDelOrder{}); };
}

}  // namespace chargeMsg

void QueryGoods() {
    SendGamePacket(pkt::CS_ChargeQueryGoods{chargeMsg::goodsQueryCode()});
}

void requestOrderSerial(const pkt::ChargeGoods& goods) {
    const std::string nonce = startPending(goods);
    sendOrderText(chargeMsg::orderRequestText(goods, nonce), true);
}

void reCharge(const pkt::ChargeGoods* goods) {
    if (goods == nullptr) {
        engine::log::error("reCharge: data is null");
        return;
    }
    if (desktop()) {
        // The desktop road has its own request with channelId fixed at 0, but uses the same slot
        // and nonce, so its answer is matched like any other.
        const std::string nonce = startPending(*goods);
        const nlohmann::json order{{"channelId", 0},
                                   {"device", 1},
                                   {"event", "createOrder"},
                                   {"goods", goods->goods},
                                   {"nonce", nonce}};
        sendOrderText(order.dump(), false);
        return;
    }
    chargeMsg::payByEdition(*goods,
                            [](const pkt::ChargeGoods& paid) { openWindow(eUI::UI_OfficialCharge, paid); });
}

// Answers to orders started before a reset match nothing afterwards. The nonce counter is not
// reset, so new nonces still differ from the old ones.
HG_REGISTER_STATE("chargeMsg pending order", [] {
    pending().reset();
    paidSerials().clear();
});
