#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The channel SDK bridge. Every native call goes through the
// launcher's bridge wrappers; a desktop build has no native side, so each operation falls back to its fixed
// default. Asynchronous answers (SDK login, payment, App Store) arrive as native answers by name:
//   "LoginSdk" (Android login answer, a JSON text or record), "LoginSuccessCallback" ({userId, token}, iOS),
//   "doPay" (Android payment answer), "iapTransaction" ({state, transactionId, productId, receipt}),
//   "iapProducts" ({errorString} or {}), "goBack", "goExitGame".
namespace SdkMgr {

using LoginCallback = std::function<void(const std::string& userId, const std::string& token,
                                         const std::string& data, const std::string& msg)>;

struct PayOrder {
    std::string serial;
    double worth_money = 0;  // yuan
    std::string goods;       // product id
    std::string cl_name;
    std::string first_desc;
    std::vector<std::string> args;
    // SC_ZrkOrderRePay fields.
    std::string productid;
    std::string order;
};

// Prices in cents of the nine App Store products, in the order of their ids (Config's deployment settings).
inline constexpr std::array<int, 9> ProductKeyValue{600, 3000, 5000, 12800, 28800, 54800, 64800, 5000, 8800};

struct State {
    std::string userId;
    std::string token;
    LoginCallback pendingLogin;
    std::string halvornData;
    bool isLoadedProducts = false;
    bool curSwitchUser = false;
    // Transaction id -> {key, price, data}.
    nlohmann::json AppleOrderList = nlohmann::json::object();
    int productLoadAttempts = 0;
};
State& state();

// A failed product load is tried again after this delay, at most this many times.
inline constexpr double kProductRetryDelaySeconds = 5.0;
inline constexpr int kProductRetryLimit = 5;

void LoginSdk(LoginCallback callback = nullptr);
void LoginOut();
std::string getIMEI();
std::string getIDFA();
std::string getChannelId();
std::string getSubChannelId();
int isLogin();
std::string getUserId();
std::string getToken();
std::string getDataJson();
void setStatusBar(int value);
std::optional<nlohmann::json> submitRoleInfo(int infoType, const std::string& roleId,
                                             const std::string& roleName, int level, int zoneId,
                                             const std::string& zoneName, const std::string& createTime,
                                             const std::optional<std::string>& extra = std::nullopt);
void doPay(const PayOrder& order);
// The orders a desktop build handed to doPay (it has no SDK to pay them), oldest first.
const std::vector<PayOrder>& desktopPayments();
// The tip a desktop build shows for such an order, so that the press is not left without a word.
std::string desktopPaymentTip(const PayOrder& order);
void clearDesktopPayments();
// Writes AppleOrderList under "OrderKey" followed by the charging user's id.
void saveAppleOrders();
void doNotCompletedHalvornOrder(const PayOrder& order);
void halvornPaymentConsume(const std::string& orderId, const std::string& message);
void IosIAPInit();
void loadProducts();
void validateOrder(const std::string& productId, const std::string& receipt);
void orderChare();
void enterMain();
void sdkExit();
struct NativeValue {
    nlohmann::json value;
    bool ok = false;
};
// Shares a text over WeChat (scene 1: moments) and hands the result code to the callback, 0 for success. On
// iOS the native side answers "shareWeChatResult"; a desktop build has no WeChat: it keeps the share and
// answers at once with `desktopShareResult` (0 unless a test sets another); elsewhere nothing happens.
using ShareCallback = std::function<void(int result)>;
void shareWeChatText(const std::string& text, ShareCallback callback, int scene);
struct DesktopShare {
    std::string text;
    int scene = 0;
};
const std::vector<DesktopShare>& desktopShares();
int& desktopShareResult();
// Opens the game's store page; the callback gets 1 on the next return to the foreground. On iOS outside the
// jailbroken edition through the native side; a desktop build opens nothing and counts the visit
// (`desktopStoreVisits`), so the rating road can be played; elsewhere nothing happens.
void openStoreInApp(std::function<void(int)> callback);
int desktopStoreVisits();
nlohmann::json copy(const std::string& text);
nlohmann::json openWeiXin();
nlohmann::json switchUser();
nlohmann::json plHideSwitchBtn(bool visible);

// The answers, as the native side delivers them.
void onLoginAnswer(const nlohmann::json& answer);
void onPayAnswer(const nlohmann::json& answer);
void onTransaction(const nlohmann::json& transaction);
void onProductsLoaded(const nlohmann::json& answer);

// Registers the ENTER_MAIN listener and the native answer handlers (the module load).
void onModuleLoad();
void reset();

}  // namespace SdkMgr

// Called by the native side by name.
void LoginSuccessCallback(const std::string& userId, const std::string& token);
void goToLogin();
void goBack();
void goExitGame();
