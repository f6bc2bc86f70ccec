/*
 * Checks the bridge to the platform's SDK, the push reminders and the launcher's statistics query
 * without a real device. engine::Native records the calls the game makes to the platform, and
 * tests hand answers back through it; CoreHooks is filled with lambdas that record what the game
 * would send or show, or that supply times. Config::reset picks the platform, which decides
 * whether native calls are made at all.
 */
#include "app/public/config/GameDataLoader.h"
#include "game/core/CoreFixture.h"

#include <vector>

namespace {

using Json = nlohmann::json;

class SdkBridgeTest : public CoreFixture {
  protected:
    // The base is set up first, and the hooks are replaced after it. The lambdas write into this
    // object's lists, so a test reads what was sent or shown from roleQueries and tips.
    void SetUp() override {
        CoreFixture::SetUp();
        Launcher::load();
        SdkMgr::onModuleLoad();
        CoreHooks::get().isLoginScene = [] { return true; };
        CoreHooks::get().CSSendLogin = [this](const std::string& user, const std::string& token, int login) {
            roleQueries.push_back(user + "/" + token + "/" + std::to_string(login));
        };
        CoreHooks::get().showTips = [this](const std::string& text) { tips.push_back(text); };
    }
    // An answer is handed over in two steps: deliver puts it in and poll passes it on to the game,
    // so its effects can be checked as soon as this returns.
    void deliver(const std::string& name, Json data) {
        engine::Native::get().deliver(name, std::move(data));
        engine::Native::get().poll();
    }
    std::vector<std::string> roleQueries;
    std::vector<std::string> tips;
};

TEST_F(SdkBridgeTest, DesktopDefaults) {
    EXPECT_EQ(SdkMgr::getChannelId(), "0");
    EXPECT_EQ(SdkMgr::getIMEI(), "");
    EXPECT_EQ(SdkMgr::isLogin(), 0);
    EXPECT_EQ(SdkMgr::getSubChannelId(), "0");
    bool called = false;
    // The callback sets the flag from whether the user name is empty, so `called` stays false both
    // if it does not run and if it gets a name.
    SdkMgr::LoginSdk([&](const std::string& user, const std::string&, const std::string&,
                         const std::string&) { called = user.empty(); });
    EXPECT_TRUE(called) << "own-account (forced on desktop): the callback runs at once without values";
    EXPECT_EQ(SdkMgr::submitRoleInfo(1, "r", "name", 3, 1, "zone", "0"), std::nullopt);
}

TEST_F(SdkBridgeTest, AndroidLoginAnswers) {
    Config::reset(TargetPlatform::Android);
    struct Case {
        const char* name;
        bool withCallback;
        Json answer;
        std::vector<std::string> callbackValues;
        std::vector<std::string> roleQueries;
    };
    // The answer may be a JSON text or a record, and its result a string or a number; success is 1
    // in either form. The remaining rows must reach neither the callback nor the role query, and
    // the text that is not JSON must not throw.
    const Case cases[] = {
        {"success as a JSON text",
         true,
         R"({"result": "1", "userId": "u7", "token": "t7", "msg": "m"})",
         {"u7/t7/m"},
         {"u7/t7/0"}},
        {"success as a record without a callback: no callback is called",
         false,
         Json{{"result", 1}, {"userId", "u8"}, {"token", "t8"}},
         {},
         {"u8/t8/0"}},
        {"result 2 leaves the user logged out", true, R"({"result": 2})", {}, {}},
        {"result 0", true, Json{{"result", 0}}, {}, {}},
        {"not JSON", true, "{broken", {}, {}},
    };
    for (const Case& c : cases) {
        // The recorder fills the fixture's list across rows, so it is emptied here; c.roleQueries
        // is the row's expectation of the same name.
        roleQueries.clear();
        std::vector<std::string> values;
        if (c.withCallback) {
            SdkMgr::LoginSdk(
                [&](const std::string& user, const std::string& token, const std::string&,
                    const std::string& msg) { values.push_back(user + "/" + token + "/" + msg); });
        } else {
            SdkMgr::LoginSdk();
        }
        EXPECT_TRUE(engine::Native::get().wasCalled("AppActivity.LoginSdk")) << c.name;
        deliver("LoginSdk", c.answer);
        EXPECT_EQ(values, c.callbackValues) << c.name;
        EXPECT_EQ(roleQueries, c.roleQueries) << c.name;
        EXPECT_FALSE(static_cast<bool>(SdkMgr::state().pendingLogin))
            << c.name << ": the callback is cleared";
    }
}

TEST_F(SdkBridgeTest, AndroidPaymentPassesCentsAndTheConsumeEditionConfirms) {
    Config::reset(TargetPlatform::Android);
    SdkMgr::PayOrder order;
    order.serial = "S1";
    order.worth_money = 6;
    order.goods = "g1";
    SdkMgr::doPay(order);
    const auto calls = engine::Native::get().callsNamed("AppActivity.doPay");
    // Stops the test before the index below if the call was not made. In that call, the third
    // argument is the price.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args["args"][2], 600) << "6 yuan is 600 cents";

    // With both flags set, the answers to doPay take another way: result 2 leads to the order
    // being deleted, and result 1 to the text in msg being sent through sendLoginPacket.
    Config::get().ISQKIT = true;
    Config::get().ISKVR_PACKAGE = true;
    int deleted = 0;
    std::vector<std::string> consumed;
    CoreHooks::get().sendZrkDelOrder = [&] { ++deleted; };
    CoreHooks::get().sendLoginPacket = [&](const std::string& text) { consumed.push_back(text); };
    deliver("doPay", R"({"result": 2})");
    EXPECT_EQ(deleted, 1);
    // msg is a JSON text inside the record, and its dataJson is again a JSON text, hence the
    // escaped quotes within the raw string.
    deliver(
        "doPay",
        Json{{"result", "1"}, {"orderId", "o1"}, {"msg", R"({"event":"x","dataJson":"{\"balance\":5}"})"}});
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_NE(consumed[0].find("dataJson"), std::string::npos);
}

TEST_F(SdkBridgeTest, ProductLoadErrorsRetryWithADelayAndALimit) {
    Config::reset(TargetPlatform::IPhone);
    for (int i = 0; i < 10; ++i) {
        deliver("iapProducts", Json{{"errorString", "store down"}});
        // Runs half a second past the delay, so a retry set off by this error has happened before
        // the next error arrives. Ten errors are shown, but the loads stop at kProductRetryLimit.
        engine::Director::get().runFor(SdkMgr::kProductRetryDelaySeconds + 0.5);
    }
    EXPECT_EQ(tips.size(), 10u) << "every error is shown";
    EXPECT_EQ(engine::Native::get().callsNamed("AppController.loadProducts").size(),
              static_cast<std::size_t>(SdkMgr::kProductRetryLimit));
    // An answer without errorString counts as success, even after the retries are used up.
    deliver("iapProducts", Json::object());
    EXPECT_TRUE(SdkMgr::state().isLoadedProducts);
}

TEST_F(SdkBridgeTest, PurchasesAreSavedAndValidatedOnlyInTheMainScene) {
    Config::reset(TargetPlatform::IPhone);
    // The user id becomes part of the key under which orders are saved, so "u1" leads to
    // "OrderKeyu1" below.
    engine::UserDefault::get().setStringForKey("chargeUserID", "u1");
    Config::get().deployment.appStoreProductIds = {"p600"};
    std::vector<std::string> validated;
    CoreHooks::get().sendLoginPacket = [&](const std::string& text) { validated.push_back(text); };
    bool mainScene = false;
    CoreHooks::get().isMainScene = [&] { return mainScene; };
    deliver("iapTransaction",
            Json{{"state", "purchased"}, {"transactionId", "t1"}, {"productId", "p600"}, {"receipt", "r"}});
    EXPECT_TRUE(validated.empty()) << "not validated in the login scene";
    // Orders are stored as one JSON text keyed by transaction id. The price "600" is not in the
    // transaction, which carries only the product id "p600".
    const Json saved = Json::parse(engine::UserDefault::get().getStringForKey("OrderKeyu1"));
    EXPECT_EQ(saved["t1"]["price"], "600");
    deliver("iapTransaction", Json{{"state", "cancelled"}, {"transactionId", "t2"}});
    // The list holds exactly this one tip, so the saved purchase before it showed none.
    EXPECT_EQ(tips, (std::vector<std::string>{"用户取消交易"}));
}

class PushTest : public CoreFixture {
  protected:
    // Builds a table of six rows: typeid 1 follows a counter, 0 a daily time and 2 a plot of land.
    // The data folder must be set before loadTable reads it. The UTC offset is fixed at 0, so that
    // 12:00:00 means the same moment on whatever machine runs the test.
    void SetUp() override {
        CoreFixture::SetUp();
        writeFile(root_ / "data" / "push.json",
                  R"([{"defineid": 1, "typeid": 1, "desc": "stamina"},
                      {"defineid": 2, "typeid": 1, "desc": "energy"},
                      {"defineid": 4, "typeid": 1, "desc": "no counter"},
                      {"defineid": 5, "typeid": 0, "Time": "12:00:00", "desc": "noon"},
                      {"defineid": 8, "typeid": 2, "desc": "plot 1"},
                      {"defineid": 9, "typeid": 2, "desc": "plot 2"}])");
        gamedata::GameDataLoader::get().setDataFolder(dataDir());
        PushManager::loadTable();
        engine::Clock::setUtcOffsetSeconds(0);
    }
    void TearDown() override {
        // The loader and the clock are shared by the program, so both are put back before the base
        // is torn down.
        gamedata::GameDataLoader::get().reset();
        engine::Clock::resetUtcOffset();
        CoreFixture::TearDown();
    }
    std::int64_t offsetOf(std::int64_t id) const {
        for (const auto& row : PushManager::rows()) {
            if (row.defineid == id) {
                return row.offset;
            }
        }
        // Differs from the offsets the tests expect, so a missing row fails and is not taken for
        // an offset of 0.
        return -999;
    }
    // The integer division drops the time of day: 1,700,000,000 / 86400 gives 19675 whole days, or
    // 1,699,920,000, which is midnight UTC. Adding 39,600 seconds makes it eleven o'clock.
    static constexpr std::int64_t kEleven = 1'700'000'000 / 86400 * 86400 + 11 * 3600;
};

TEST_F(PushTest, Offsets) {
    auto& hooks = CoreHooks::get();
    hooks.serverTime = [] { return kEleven; };
    // Seconds until the counter is full.
    hooks.getAutoIncValueTime = [](CoreHooks::AutoIncCounter counter) -> std::int64_t {
        return counter == CoreHooks::AutoIncCounter::stamina ? 0 : 600;
    };
    // Row 8 is the first row of typeid 2 and takes the 100 of the first plot, row 9 takes the 0 of
    // the second, and the 50 has no row to go to.
    hooks.getAllLandLeftTime = [] { return std::optional<std::vector<std::int64_t>>({100, 0, 50}); };
    PushManager::initNotifys();
    EXPECT_EQ(offsetOf(5), 3600) << "noon, seen at eleven";
    EXPECT_EQ(offsetOf(1), 0) << "stamina full";
    EXPECT_EQ(offsetOf(2), 600);
    EXPECT_EQ(offsetOf(4), 0) << "no counter";
    EXPECT_EQ(offsetOf(8), 100);
    EXPECT_EQ(offsetOf(9), 0) << "the n-th training row reminds of the n-th plot";

    // Exactly at the row's time the offset would be 0, which elsewhere means nothing is due, so
    // the next day's noon is expected: 86400 seconds on.
    hooks.serverTime = [] { return kEleven + 3600; };
    PushManager::initNotifys();
    EXPECT_EQ(offsetOf(5), 86400) << "at noon: noon of the next day";
}

TEST_F(PushTest, SchedulingOnAndroidAndCancellingEveryRow) {
    Config::reset(TargetPlatform::Android);
    CoreHooks::get().getAllLandLeftTime = [] { return std::optional<std::vector<std::int64_t>>({100, 0}); };
    PushManager::scheduleNotifications();
    std::vector<Json> scheduled;
    for (const auto& call : engine::Native::get().callsNamed("AppActivity.addNoticfy")) {
        // The fourth argument of the call is the row's defineid. Row 9 is left out because its
        // plot has 0 seconds left.
        scheduled.push_back(call.args["args"][3]);
    }
    EXPECT_EQ(scheduled, (std::vector<Json>{5, 8})) << "the daily row and the rows with a positive offset";
    PushManager::removeAllNotifications();
    // Cancelling goes through all six rows of the table, not just the two that were scheduled.
    EXPECT_EQ(engine::Native::get().callsNamed("AppActivity.removeNoticfy").size(), 6u);

    // Empties the record of calls; otherwise the Android calls above would still be there for the
    // check at the end.
    engine::Native::get().reset();
    Config::reset(TargetPlatform::Linux);
    PushManager::scheduleNotifications();
    EXPECT_TRUE(engine::Native::get().calls().empty()) << "a desktop only computes the delays";
}

TEST_F(PushTest, StatisticsQueryEncodesEveryValue) {
    Launcher::load();
    // The name holds a space, '&' and '='. Sent as it is, "&x=1" would read as another parameter,
    // so the query must carry %20, %26 and %3D instead.
    engine::Native::get().setCallAnswer("getDeviceName", "My Phone&x=1");
    const std::string query = Launcher::statisticsQuery(1000, "abc", "1");
    EXPECT_NE(query.find("&simoperator=My%20Phone%26x%3D1&"), std::string::npos) << query;
    EXPECT_NE(query.find("&ext=YWJj"), std::string::npos) << "abc is sent as YWJj";
    EXPECT_NE(query.find("&is_frist=1&"), std::string::npos);

    engine::LogCapture log;
    Launcher::gameDataCollection(4);
    EXPECT_TRUE(log.contains("allStr:"));
    EXPECT_FALSE(log.contains(engine::Native::get().deviceId())) << "the device id is never logged";
    EXPECT_EQ(engine::UserDefault::get().getStringForKey("isfirst"), "0");
    // Drops requests that are still open, so that none carries over into a later test.
    engine::HttpClient::get().cancelAll();
}

}  // namespace
