/*
 * Carries login, payment, sharing and device queries between the game and the native SDK through
 * the Launcher bridge. Requests go out with positional values on Android and with a named record
 * on iOS. Later answers come back through the handlers that onModuleLoad() registers, so it must
 * run before a login, payment or share is started. What has to last between request and answer,
 * such as a waiting callback, is held in state() and the small static accessors. The platform and
 * the package flags of Config choose the road a request takes.
 */
#include "app/sdkMgr/SdkMgr.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/network/LoginMgr.h"
#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Native.h"
#include "engine/platform/UserDefault.h"
#include "launcher/Launcher.h"

#include <cmath>
#include <cstdio>

namespace SdkMgr {
namespace {

using Json = nlohmann::json;
using Launcher::callAndroid;
using Launcher::callIos;
using Launcher::mainActivity;
using Launcher::ocClassName;
using Launcher::publisherSdk;
using Launcher::sdkBridge;

const Config& config() {
    return Config::get();
}
bool android() {
    return isAndroid(config().platform);
}
bool ios() {
    return isIos(config().platform);
}
bool ownAccount() {
    return config().USEOFFICIAL;
}
bool jailbroken() {
    return config().IOS_JAILBREAK;
}

// Bridge answers come as text or as numbers, so both read alike: 12 and "12" both give "12". Null,
// booleans, arrays and records give an empty text.
std::string textOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return std::to_string(value.get<long long>());
    }
    if (value.is_number()) {
        return value.dump();
    }
    return "";
}

// A result field given as text or number.
int resultOf(const Json& record) {
    // A missing field or text that does not start with a number reads as 0, which the callers do
    // not treat as success; "1" and 1 both read as 1.
    const auto it = record.find("result");
    if (it == record.end()) {
        return 0;
    }
    if (it->is_number()) {
        return it->get<int>();
    }
    if (it->is_string()) {
        try {
            return std::stoi(it->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// An answer that came as JSON text is decoded; a record passes as it is.
std::optional<Json> decodeAnswer(const Json& answer, const char* what) {
    if (answer.is_object()) {
        return answer;
    }
    if (answer.is_string()) {
        // With exceptions switched off, a parse failure gives a discarded value. It is tested
        // along with the kind, so callers may look up fields by name without further checks.
        Json decoded = Json::parse(answer.get<std::string>(), nullptr, false);
        if (!decoded.is_discarded() && decoded.is_object()) {
            return decoded;
        }
    }
    engine::log::error("{}: the answer is not a JSON record", what);
    return std::nullopt;
}

// Rounds instead of cutting off, because a decimal price is seldom exact in binary: 0.29 * 100
// comes out just under 29, and a plain cast would give 28.
int priceInCents(double yuan) {
    return engine::roundWhole<int>(yuan * 100);
}

// The key ends in the account that doPay() last stored, so the receipts of different accounts stay
// in separate records and can be found again after a restart.
std::string orderKey() {
    return std::string(AppleOrderKey) + engine::UserDefault::get().getStringForKey("chargeUserID");
}

std::vector<PayOrder>& desktopPaid() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::vector<PayOrder> orders;
    return orders;
}

std::vector<SdkMgr::DesktopShare>& desktopShared() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::vector<SdkMgr::DesktopShare> shares;
    return shares;
}

int& storeVisits() {
    // kept across resets: reset in its place by TestClient::resetAll
    static int visits = 0;
    return visits;
}

// One slot only: a second share started before the first is answered takes its place, and the
// first callback is then not called.
SdkMgr::ShareCallback& pendingShare() {
    // kept across resets: reset in its place by TestClient::resetAll
    static SdkMgr::ShareCallback callback;
    return callback;
}

// Pairs the configured ids with ProductKeyValue by index, so both lists must keep the same order.
// The loop stops at the shorter list, and an id without a partner is priced "0".
std::string productPriceOf(const std::string& productId) {
    const auto& ids = config().deployment.appStoreProductIds;
    for (std::size_t i = 0; i < ids.size() && i < ProductKeyValue.size(); ++i) {
        if (ids[i] == productId) {
            return std::to_string(ProductKeyValue[i]);
        }
    }
    return "0";
}

EventHandler& enterMainHandler() {
    // kept across resets: reset in its place by TestClient::resetAll
    static EventHandler handler([](const EventArgs&) { enterMain(); });
    return handler;
}

}  // namespace

State& state() {
    // kept across resets: reset in its place by TestClient::resetAll
    static State instance;
    return instance;
}

// With own accounts the callback gets empty fields at once, and with an SDK already logged in it
// gets the current user at once, so callers must be ready for it to run before this returns.
// Otherwise it waits in state() for onLoginAnswer(), where a second waiting login replaces the
// first.
void LoginSdk(LoginCallback callback) {
    if (ownAccount()) {
        if (callback) {
            callback("", "", "", "");
        }
        return;
    }
    if (isLogin() == 1) {
        if (callback) {
            callback(getUserId(), getToken(), getDataJson(), "");
        }
        return;
    }
    state().pendingLogin = std::move(callback);
    if (android()) {
        callAndroid(mainActivity, "LoginSdk");
    } else if (ios()) {
        callIos(publisherSdk, "login", Json{{"listner", "LoginSuccessCallback"}});
    }
}

// Android answers with a record or JSON text whose result must be 1; the iOS record has no result
// check. The old user and token are wiped first, so a failed answer does not leave an earlier
// login in place.
void onLoginAnswer(const Json& answer) {
    engine::log::info("LoginSdkCallBack");
    State& s = state();
    s.userId.clear();
    s.token.clear();
    Launcher::gameDataCollection(3);
    // Taken out of the state before it is called, so a callback that starts another login can
    // leave its own there without losing it. The explicit null is needed because a moved-from
    // std::function has no specified content.
    LoginCallback pending = std::move(s.pendingLogin);
    s.pendingLogin = nullptr;
    if (ios()) {
        s.userId = textOf(answer.value("userId", Json()));
        s.token = textOf(answer.value("token", Json()));
        // The login answer only calls a callback that was given: an answer without one (a login started
        // with no callback) goes straight on to the role query below.
        if (pending) {
            pending(s.userId, s.token, getDataJson(), "");
        }
    } else if (const auto decoded = decodeAnswer(answer, "LoginSdk")) {
        if (resultOf(*decoded) == 1) {
            s.userId = textOf(decoded->value("userId", Json()));
            s.token = textOf(decoded->value("token", Json()));
            const std::string msg = textOf(decoded->value("msg", Json()));
            // Kept for this edition because halvornPaymentConsume() later copies fields of the
            // login's msg into the payment message.
            if (config().ISQKIT && config().ISKVR_PACKAGE) {
                s.halvornData = msg;
            }
            if (pending) {
                pending(s.userId, s.token, getDataJson(), msg);
            }
        }
    }
    // An empty id means there is no login to pass on, and an answer that arrives outside the login
    // scene must not start a game login.
    if (!s.userId.empty() && CoreHooks::get().isLoginScene()) {
        CoreHooks::get().CSSendLogin(s.userId, s.token, 0);
    }
}

void LoginOut() {
    if (ownAccount()) {
        return;
    }
    if (android()) {
        callAndroid(sdkBridge, "logoutSdk");
    } else if (ios()) {
        callIos(publisherSdk, "LoinOut", Json::object());
    }
}

std::string getIMEI() {
    if (android()) {
        const auto answer = callAndroid(mainActivity, "getIMEI");
        return answer.ok ? textOf(answer.value) : "";
    }
    if (ios()) {
        return engine::Native::get().deviceId();
    }
    return "";
}

// Only iOS with own accounts asks for this id; in other builds, or when the call fails, the caller
// gets what getIMEI() gives and is not told which kind of id it holds.
std::string getIDFA() {
    if (ownAccount() && ios()) {
        const auto answer = callIos(ocClassName, "getIDFA");
        if (answer.ok) {
            return textOf(answer.value);
        }
    }
    return getIMEI();
}

// The Android method name depends on the package, and USENORVAK_SDK wins when both flags are set.
// A failed call gives "0", as does a desktop build.
std::string getChannelId() {
    if (android()) {
        const char* method = config().USENORVAK_SDK  ? "getChannelIdNorvak"
                             : config().ISPL_PACKAGE ? "getChannelIdPl"
                                                     : "getChannelId";
        const auto answer = callAndroid(mainActivity, method);
        return answer.ok ? textOf(answer.value) : "0";
    }
    if (ios()) {
        const auto answer = callIos(ocClassName, "getChannelId");
        return answer.ok ? textOf(answer.value) : "0";
    }
    return "0";
}

// Asked for only in the ISKVR_PACKAGE edition with own accounts, on Android or jailbroken iOS.
// Every other case, a failed call included, falls back to getChannelId().
std::string getSubChannelId() {
    if (config().ISKVR_PACKAGE && ownAccount()) {
        if (android()) {
            const auto answer = callAndroid(mainActivity, "getSubChannelId");
            if (answer.ok) {
                return textOf(answer.value);
            }
        } else if (ios() && jailbroken()) {
            const auto answer = callIos(ocClassName, "getSubChannelId");
            if (answer.ok) {
                return textOf(answer.value);
            }
        }
    }
    return getChannelId();
}

// The answer may be the text or the number 1. Anything else gives 0, a boolean included, since
// textOf() turns it into an empty text.
int isLogin() {
    Launcher::BridgeResult answer;
    if (android()) {
        answer = callAndroid(sdkBridge, "isLogin");
    } else if (ios()) {
        answer = callIos(ocClassName, "isLogin");
    }
    return answer.ok && textOf(answer.value) == "1" ? 1 : 0;
}

std::string getUserId() {
    const auto answer = android() ? callAndroid(sdkBridge, "getUserId")
                        : ios()   ? callIos(ocClassName, "getUserId")
                                  : Launcher::BridgeResult{};
    return answer.ok ? textOf(answer.value) : "0";
}

std::string getToken() {
    const auto answer = android() ? callAndroid(sdkBridge, "getToken")
                        : ios()   ? callIos(ocClassName, "getToken")
                                  : Launcher::BridgeResult{};
    return answer.ok ? textOf(answer.value) : "0";
}

std::string getDataJson() {
    if (!(config().ISKVR_PACKAGE || config().ISPL_PACKAGE)) {
        return "";
    }
    const auto answer = android() ? callAndroid(sdkBridge, "getDataJson")
                        : ios()   ? callIos(ocClassName, "getDataJson")
                                  : Launcher::BridgeResult{};
    return answer.ok ? textOf(answer.value) : "";
}

void setStatusBar(int value) {
    if (ownAccount()) {
        return;
    }
    if (ios()) {
        callIos(ocClassName, "setStatusBar", Json{{"value", value}});
    }
}

// The current player's id, when known, takes precedence over roleId, and own-account builds stop
// before any native call. Only the iOS road returns a value, passed on whether or not the call
// succeeded; the other roads return nullopt.
std::optional<Json> submitRoleInfo(int infoType, const std::string& roleId, const std::string& roleName,
                                   int level, int zoneId, const std::string& zoneName,
                                   const std::string& createTime, const std::optional<std::string>& extra) {
    std::string role = roleId;
    const auto player = CoreHooks::get().playerInfo();
    if (!player.id.empty()) {
        role = player.id;
    }
    if (ownAccount()) {
        return std::nullopt;
    }
    const std::string extraValue = extra.value_or(createTime);
    if (android()) {
        const std::string channel = getChannelId();
        const std::string build = Launcher::getAppBuildVersion();
        int buildNumber = 0;
        // std::stoi throws on text that is no number; such a build counts as 0 and so cannot take
        // the seven-value list below.
        try {
            buildNumber = build.empty() ? 0 : std::stoi(build);
        } catch (const std::exception&) {
            buildNumber = 0;
        }
        Json values;
        // The values go by position, so their count matters. Build 20 on channel "1" sends seven,
        // ending in createTime; channel "6079" or ISPL_PACKAGE sends eight, with the extra text;
        // the rest send six. The first test wins, even under ISPL_PACKAGE.
        if (buildNumber > 19 && channel == "1") {
            values =
                Json::array({infoType, role, roleName, std::to_string(level), zoneId, zoneName, createTime});
        } else if (channel == "6079" || config().ISPL_PACKAGE) {
            values = Json::array(
                {infoType, role, roleName, std::to_string(level), zoneId, zoneName, createTime, extraValue});
        } else {
            values = Json::array({infoType, role, roleName, std::to_string(level), zoneId, zoneName});
        }
        callAndroid(sdkBridge, "submitRoleInfo", values);
        return std::nullopt;
    }
    if (ios() && (config().ISPL_PACKAGE || jailbroken())) {
        const auto answer = callIos(ocClassName, "submitRoleInfo",
                                    Json{{"infoType", std::to_string(infoType)},
                                         {"roleId", role},
                                         {"roleName", roleName},
                                         {"level", std::to_string(level)},
                                         {"zoneId", std::to_string(zoneId)},
                                         {"zoneName", zoneName}});
        return answer.value;
    }
    return std::nullopt;
}

void saveAppleOrders() {
    engine::UserDefault::get().setStringForKey(orderKey(), state().AppleOrderList.dump());
}

const std::vector<PayOrder>& desktopPayments() {
    return desktopPaid();
}

void clearDesktopPayments() {
    desktopPaid().clear();
}

// The format %g drops needless zeros, so 6.0 shows as 6 and 0.5 as 0.5; it keeps six significant
// digits.
std::string desktopPaymentTip(const PayOrder& order) {
    char price[32];
    std::snprintf(price, sizeof price, "%g", order.worth_money);
    return std::string("此版本没有支付渠道，") + price + "元的订单未付款";
}

// Starts one payment on the road the build allows: the Android SDK, a desktop record, an App Store
// purchase or the iOS publisher SDK. The native roads report the outcome later, in onPayAnswer()
// or onTransaction().
void doPay(const PayOrder& order) {
    const std::string extra = order.args.empty() ? "" : order.args.front();
    // Stored before any purchase starts, because orderKey() reads it when the receipt arrives, and
    // that may be after a restart.
    engine::UserDefault::get().setStringForKey("chargeUserID", LoginMgr::get().getUserId());
    const auto player = CoreHooks::get().playerInfo();
    const auto& server = LoginMgr::get().curSelectArea;
    const int cents = priceInCents(order.worth_money);
    if (android()) {
        // These values go by position, so none may be added, dropped or reordered here alone. The
        // price goes as whole cents, 600 for an order of 6 yuan.
        callAndroid(
            mainActivity, "doPay",
            Json::array({"doPay", order.serial, cents, server.serverid, 10, order.goods, order.cl_name,
                         order.first_desc, extra, "0", "vip0", std::to_string(player.level), "gonghui",
                         player.name, player.id, server.name, "Quilvexa", "钻石"}));
        return;
    }
    if (!ios()) {
        // A desktop build has no SDK: the order is logged and kept so that a test can see what would be paid.
        engine::log::info("desktop payment of goods {} ({} yuan), order {}", order.goods, order.worth_money,
                          order.serial);
        desktopPaid().push_back(order);
        // The player pressed buy and waits for a word: the order is made, but nothing here can take the
        // money.
        CoreHooks::get().showTips(desktopPaymentTip(order));
        return;
    }
    const Json record{{"productPrice", std::to_string(cents)},
                      {"orderSerial", order.serial},
                      {"productName", order.cl_name},
                      {"gameServerId", std::to_string(server.serverid)},
                      {"extInfo", extra},
                      {"channelServerId", std::to_string(server.serverid)},
                      {"productId", order.goods},
                      {"productCount", "1"},
                      {"roleId", player.id},
                      {"serverName", server.name},
                      {"roleLevel", player.level},
                      {"productDesc", order.first_desc},
                      {"roleName", player.name}};
    // The App Store road needs only the product id. The waiting layer stays up until
    // onTransaction() hides it, so a call that fails at once has to hide it here.
    if (ownAccount() && !jailbroken()) {
        CoreHooks::get().showWaitingLayer();
        if (!callIos(ocClassName, "purchase", Json{{"productId", order.goods}}).ok) {
            CoreHooks::get().showTips("产品ID不存在:" + order.goods);
            CoreHooks::get().hideWaitingLayer();
        }
        return;
    }
    callIos(publisherSdk, "doPay", record);
}

// Acts only with both ISQKIT and ISKVR_PACKAGE set: result 1 goes on to halvornPaymentConsume()
// and 2 to sendZrkDelOrder(). A missing or unreadable result reads as 0 and does nothing.
void onPayAnswer(const Json& answer) {
    const auto decoded = decodeAnswer(answer, "doPay");
    if (!decoded) {
        return;
    }
    const bool consumeEdition = config().ISQKIT && config().ISKVR_PACKAGE;
    switch (resultOf(*decoded)) {
        case 1:
            if (consumeEdition) {
                halvornPaymentConsume(textOf(decoded->value("orderId", Json())),
                                      textOf(decoded->value("msg", Json())));
            }
            break;
        case 2:
            if (consumeEdition) {
                CoreHooks::get().sendZrkDelOrder();
            }
            break;
        default:
            break;
    }
}

// The dataJson field is JSON text inside a JSON record, so it is decoded, filled up from the login
// kept in halvornData and written back as text before the message is sent. A message that is no
// record is logged and dropped.
void halvornPaymentConsume(const std::string&, const std::string& message) {
    Json record = Json::parse(message, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        engine::log::error("payment consume: the message is not a JSON record");
        return;
    }
    Json data = Json::object();
    if (const auto it = record.find("dataJson"); it != record.end() && it->is_string()) {
        data = Json::parse(it->get<std::string>(), nullptr, false);
        // Falls back to an empty record, since adding a named field to a discarded value or an
        // array would throw.
        if (data.is_discarded() || !data.is_object()) {
            data = Json::object();
        }
    }
    const std::string& kept = state().halvornData;
    if (!kept.empty()) {
        const Json login = Json::parse(kept, nullptr, false);
        if (login.is_object()) {
            for (const char* key : {"openkey", "pfkey", "pay_token", "pf", "openid", "platform"}) {
                if (login.contains(key)) {
                    data[key] = login[key];
                }
            }
        }
        data["device"] = "1";
        if (data.contains("balance")) {
            // The balance goes out as text: the number 600 becomes "600", and text stays as it is.
            data["balance"] = data["balance"].is_string() ? data["balance"] : Json(textOf(data["balance"]));
        }
    }
    record["dataJson"] = data.dump();
    CoreHooks::get().sendLoginPacket(record.dump());
}

// Builds from the order the kind of message that onPayAnswer() passes on and sends it down the
// same road, so the kept login fields are merged in here too. A worth_money of 6 gives the balance
// "600".
void doNotCompletedHalvornOrder(const PayOrder& order) {
    if (!(config().ISQKIT && config().ISKVR_PACKAGE)) {
        return;
    }
    const Json data{{"device", "1"}, {"balance", std::to_string(priceInCents(order.worth_money))}};
    const Json message{{"event", "halvorn.payment.consume"},
                       {"channelId", getChannelId()},
                       {"orderuuid", order.serial},
                       {"ProductId", order.productid},
                       {"dataJson", data.dump()}};
    halvornPaymentConsume(order.order, message.dump());
}

// The transaction listener goes in before the products are requested. Builds without own accounts,
// and jailbroken ones, skip the store setup altogether.
void IosIAPInit() {
    if (!(ownAccount() && ios() && !jailbroken())) {
        return;
    }
    callIos(ocClassName, "iapInit", Json{{"listener", "iapTransaction"}});
    loadProducts();
}

void loadProducts() {
    callIos(ocClassName, "loadProducts",
            Json{{"products", config().deployment.appStoreProductIds}, {"listener", "iapProducts"}});
}

// Handles both endings of loadProducts(). An answer without errorString counts as loaded and
// clears the try counter. An error after a successful load only shows its text, as the products
// are already there.
void onProductsLoaded(const Json& answer) {
    State& s = state();
    const auto error = answer.is_object() ? answer.find("errorString") : answer.end();
    if (!answer.is_object() || error == answer.end()) {
        s.isLoadedProducts = true;
        s.productLoadAttempts = 0;
        return;
    }
    CoreHooks::get().showTips(textOf(*error) + " ");
    if (s.isLoadedProducts) {
        return;
    }
    // Asking again at once after every error would spin for as long as the store is unreachable; a few tries
    // with a pause between them are enough.
    if (++s.productLoadAttempts > kProductRetryLimit) {
        // The counter stays above the limit, so a later failure, for example after enterMain()
        // asks again, shows its tip but is not retried. A successful load sets it back to zero.
        engine::log::error("store: the products did not load after {} tries", kProductRetryLimit);
        return;
    }
    Launcher::performWithDelayGlobal(
        [] {
            // Looked up again when the pause ends, since another request may have loaded the
            // products meanwhile.
            if (!state().isLoadedProducts) {
                loadProducts();
            }
        },
        kProductRetryDelaySeconds);
}

// The waiting layer goes first, whatever the outcome, and finishTransaction is sent for every
// state, unknown ones included. The transaction must be a record, as value() throws on other
// kinds.
void onTransaction(const Json& transaction) {
    CoreHooks::get().hideWaitingLayer();
    const std::string status = textOf(transaction.value("state", Json()));
    const std::string productId = textOf(transaction.value("productId", Json()));
    const std::string transactionId = textOf(transaction.value("transactionId", Json()));
    // Encoded once here; validateOrder() and the saved list both carry this text, so orderChare()
    // can send it later unchanged.
    const std::string receipt = engine::Crypto::base64Encode(textOf(transaction.value("receipt", Json())));
    if (status == "purchased") {
        const std::string price = productPriceOf(productId);
        // Outside the main scene the receipt is only saved, and orderChare() can send it later.
        if (CoreHooks::get().isMainScene()) {
            validateOrder(productId, receipt);
        }
        state().AppleOrderList[transactionId] = Json{{"key", productId}, {"price", price}, {"data", receipt}};
        saveAppleOrders();
    } else if (status == "restored") {
        CoreHooks::get().showTips("已经购买过商品");
    } else if (status == "failed") {
        CoreHooks::get().showTips("支付失败");
    } else if (status == "cancelled") {
        CoreHooks::get().showTips("用户取消交易");
    }
    // Comes last, so that a purchased receipt has been handed to the saved list before the store
    // is told to close the transaction; the App Store does not deliver a finished transaction
    // again.
    callIos(ocClassName, "finishTransaction", Json{{"transactionId", transactionId}});
}

void validateOrder(const std::string& productId, const std::string& receipt) {
    const Json message{{"device", 2},
                       {"event", "validateOrder"},
                       {"channelId", getChannelId()},
                       {"productid", productId},
                       {"key", receipt}};
    CoreHooks::get().sendLoginPacket(message.dump());
}

// Reads the stored text and not AppleOrderList, so orders of an earlier run are found too. The
// stored record is left as it is, and another call sends the same receipts again. Entries that are
// no record are skipped.
void orderChare() {
    if (!CoreHooks::get().isMainScene() || !(ownAccount() && ios())) {
        return;
    }
    const std::string saved = engine::UserDefault::get().getStringForKey(orderKey());
    if (saved.empty()) {
        return;
    }
    const Json orders = Json::parse(saved, nullptr, false);
    if (!orders.is_object()) {
        engine::log::error("store: the saved receipts are not a JSON record");
        return;
    }
    for (const auto& [transactionId, order] : orders.items()) {
        if (order.is_object()) {
            validateOrder(textOf(order.value("key", Json())), textOf(order.value("data", Json())));
        }
    }
}

// A further chance for the products when the load begun by IosIAPInit() has not succeeded by the
// time the main scene is entered.
void enterMain() {
    if (config().ISKVR_PACKAGE && ownAccount() && ios() && !jailbroken() && !state().isLoadedProducts) {
        loadProducts();
    }
}

void sdkExit() {
    if (android()) {
        callAndroid(sdkBridge, "ExitSdk");
    }
}

// On desktop the text is recorded, desktopShareResult() is the answer and the callback runs before
// this returns. On iOS the callback waits in pendingShare() for shareWeChatResult. Android returns
// without calling it.
void shareWeChatText(const std::string& text, ShareCallback callback, int scene) {
    if (isDesktop(config().platform)) {
        desktopShared().push_back({text, scene});
        const int result = desktopShareResult();
        if (result != 0) {
            CoreHooks::get().showTips("尚未安装微信");
        }
        if (callback) {
            callback(result);
        }
        return;
    }
    if (!ios()) {
        return;
    }
    // Stored before the native call, so that an answer arriving during the call finds it.
    pendingShare() = std::move(callback);
    const auto answer = callIos(ocClassName, "sendTextContent",
                                Json{{"content", text}, {"callback", "shareWeChatResult"}, {"scene", scene}});
    if (!answer.ok || answer.value.is_null() || answer.value == false) {
        CoreHooks::get().showTips("尚未安装微信");
    }
}

const std::vector<DesktopShare>& desktopShares() {
    return desktopShared();
}

int& desktopShareResult() {
    // kept across resets: reset in its place by TestClient::resetAll
    static int result = 0;
    return result;
}

int desktopStoreVisits() {
    return storeVisits();
}

// Calls back with 1 when the player returns to the game, which says nothing of what was done in
// the store. Desktop only counts the visit but waits for the same event. Android and jailbroken
// iOS leave without calling back.
void openStoreInApp(std::function<void(int)> callback) {
    const bool desktop = isDesktop(config().platform);
    if (!desktop && (!ios() || jailbroken())) {
        return;
    }
    if (desktop) {
        ++storeVisits();
    } else {
        const auto& d = config().deployment;
        const std::string channel = getChannelId();
        // Checked in order: own accounts win over the channel, and an unknown channel, including
        // the "0" of a failed query, gets storePageReview.
        const std::string page = ownAccount()              ? d.storePageOfficial
                                 : channel == "appstore-b" ? d.storePageChannelB
                                 : channel == "appstore"   ? d.storePageChannel
                                                           : d.storePageReview;
        engine::Native::get().openURL(page);
    }
    // Called once, on the next return to the foreground; the token is the owner that removes it again.
    auto token = std::make_shared<int>(0);
    // The captured token lives as long as the handler does, so its address stays unique to this
    // registration even after the function returns.
    EventManager::registEvent(EVT::ENTERFOREGROUND,
                              EventHandler([token, callback](void* owner, const EventArgs&) {
                                  EventManager::removeObjectAllFunc(EVT::ENTERFOREGROUND, owner);
                                  if (callback) {
                                      callback(1);
                                  }
                              }),
                              token.get());
}

// On success the native value is returned unchanged, whatever its kind; failure and desktop give
// the number 0. openWeiXin() follows the same rule.
Json copy(const std::string& text) {
    const auto answer = android() ? callAndroid(sdkBridge, "copy", Json::array({text}))
                        : ios()   ? callIos(ocClassName, "copy", Json{{"content", text}})
                                  : Launcher::BridgeResult{};
    return answer.ok ? answer.value : Json(0);
}

Json openWeiXin() {
    const auto answer = android() ? callAndroid(sdkBridge, "openWeiXin")
                        : ios()   ? callIos(ocClassName, "openWeiXin", Json::object())
                                  : Launcher::BridgeResult{};
    return answer.ok ? answer.value : Json(0);
}

Json switchUser() {
    if (android() && config().ISKVR_PACKAGE) {
        const auto answer = callAndroid(sdkBridge, "swithcUser");
        return answer.ok ? answer.value : Json(0);
    }
    return 0;
}

Json plHideSwitchBtn(bool visible) {
    if (ios()) {
        const auto answer = callIos(ocClassName, "plHideSwitchBtn", Json{{"isVisible", visible}});
        return answer.ok ? answer.value : Json(0);
    }
    return 0;
}

// Ties the names the native side answers with to their handlers. A name must equal the one sent in
// the request, as iapProducts does in loadProducts(), or the answer finds no handler.
void onModuleLoad() {
    EventManager::registEvent(EVT::ENTER_MAIN, enterMainHandler());
    Launcher::onNativeAnswer("LoginSdk", onLoginAnswer);
    Launcher::onNativeAnswer("LoginSuccessCallback", [](const Json& answer) {
        LoginSuccessCallback(textOf(answer.value("userId", Json())), textOf(answer.value("token", Json())));
    });
    Launcher::onNativeAnswer("doPay", onPayAnswer);
    Launcher::onNativeAnswer("iapTransaction", onTransaction);
    Launcher::onNativeAnswer("iapProducts", onProductsLoaded);
    Launcher::onNativeAnswer("goBack", [](const Json&) { goBack(); });
    Launcher::onNativeAnswer("goExitGame", [](const Json&) { goExitGame(); });
    Launcher::onNativeAnswer("shareWeChatResult", [](const Json& answer) {
        // Emptied before the call, so a callback may start a new share without losing its own
        // callback. An answer that is no whole number is passed on as -1.
        ShareCallback callback = std::move(pendingShare());
        pendingShare() = nullptr;
        if (callback) {
            callback(answer.is_number_integer() ? answer.get<int>() : -1);
        }
    });
}

// Undoes the event registration and empties the kept values. The native answer handlers and what
// UserDefault holds are not touched, and ENTER_MAIN is followed again only after another
// onModuleLoad().
void reset() {
    EventManager::unregistEvent(EVT::ENTER_MAIN, enterMainHandler());
    state() = State{};
    desktopPaid().clear();
    desktopShared().clear();
    desktopShareResult() = 0;
    storeVisits() = 0;
    pendingShare() = nullptr;
}

}  // namespace SdkMgr

// Packs the two values into the record that the iOS branch of onLoginAnswer() reads, so both ways
// in share one login road.
void LoginSuccessCallback(const std::string& userId, const std::string& token) {
    SdkMgr::onLoginAnswer(nlohmann::json{{"userId", userId}, {"token", token}});
}

// Marks the switch at once but acts after 0.1 seconds, and the scene is judged then, not at the
// call. From the main scene the reconnect flag is cleared before the login scene is entered; in
// the login scene the window is shown unless it is already up.
void goToLogin() {
    SdkMgr::state().curSwitchUser = true;
    Launcher::performWithDelayGlobal(
        [] {
            auto& hooks = CoreHooks::get();
            if (hooks.isMainScene()) {
                LoginMgr::get().reConnect = false;
                hooks.enterLoginScene();
                hooks.stopGuide();
                EventManager::sendEvent(EVT::GOTO_LOGIN);
                return;
            }
            if (hooks.isLoginScene()) {
                if (hooks.isLoginWindowShown()) {
                    engine::log::info("UI_LOGIN is show");
                    return;
                }
                hooks.closeOpeningVideoIfVisible();
                hooks.showLoginWindow();
            }
        },
        0.1);
}

void goBack() {
    engine::log::info("goBack");
    // The scene is asked first, and the SDK's exit follows only when it answers 1; sdkExit()
    // itself acts on Android alone.
    if (CoreHooks::get().sceneBackHandling() == 1) {
        SdkMgr::sdkExit();
    }
}

void goExitGame() {
    engine::Native::get().exitApp();
}
