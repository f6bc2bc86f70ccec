#include "engine/base/Clock.h"
#include "engine/platform/HttpClient.h"
#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginUI.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

// The login window's fetch of the server list against the devserver's HTTP side, and its preselection.
class ServerListTest : public LoginRoadFixture {
  protected:
    std::shared_ptr<LoginUI> loginWindow() { return client.window<LoginUI>(eUI::UI_LOGIN); }

    static ServerEntry entry(std::int64_t id, std::int64_t visible, std::int64_t top) {
        return ServerEntry{id, std::to_string(id) + "区", "127.0.0.1", 1, GameStatus_Normal, visible, top, 0,
                           0};
    }
    std::optional<std::int64_t> preselect(std::vector<ServerEntry> list) {
        LoginState& state = LoginState::get();
        state.setServerList(std::move(list));
        state.selectArea(std::nullopt);
        loginWindow()->initServerList();
        return state.curSelectArea() ? std::optional(state.curSelectArea()->serverid) : std::nullopt;
    }
};

TEST_F(ServerListTest, EachLoginWindowAppendsOneFallbackCopyOfTheFirstAddress) {
    server.setServerListBody("[]");
    // The first address is on the host of the first base address, which the fallback copy replaces.
    Config::get().deployment.baseAddresses.front() = "http://update.test:18080/hrpg/";
    Config::get().deployment.fallbackHost = "fallback.test:18081";
    const std::string first = "http://update.test:18080/serverlist";
    Config::get().SERVERLISTADDR = {first, server.serverListUrl(), server.serverListUrl()};
    client.enterLoginScene();
    ASSERT_EQ(Config::get().SERVERLISTADDR.size(), 4u);
    EXPECT_EQ(Config::get().SERVERLISTADDR.back(),
              "http://" + Config::get().deployment.fallbackHost + "/serverlist");
    client.enterLoginScene();
    EXPECT_EQ(Config::get().SERVERLISTADDR.size(), 5u);
}

TEST_F(ServerListTest, ErrorStatusesStopQuietlyAfterTheLastAddressUntilAButtonIsTapped) {
    server.setServerListBody("gone", 404);
    // Two addresses and the fallback copy of the first (the same address here, its host is no update host).
    Config::get().SERVERLISTADDR = {server.serverListUrl(), server.serverListUrl()};
    client.enterLoginScene();
    ASSERT_EQ(Config::get().SERVERLISTADDR.size(), 3u);
    ASSERT_TRUE(waitFor([&] { return server.serverListRequests() == 3; }));
    client.runFor(1);
    EXPECT_EQ(server.serverListRequests(), 3) << "no try after the last address";
    ASSERT_TRUE(client.isShown(eUI::UI_CommonUIMsgBox)) << "the refusal is told at once";
    EXPECT_EQ(client.text("//Label_content"), LoginUI::kNoServerText);
    client.close(eUI::UI_CommonUIMsgBox);
    client.close(eUI::UI_LoginGongGao);
    client.step();
    ASSERT_TRUE(client.tap("//Button_login"));
    EXPECT_EQ(client.text("//Label_content"), "正在获取服务器数据");
    EXPECT_TRUE(waitFor([&] { return server.serverListRequests() == 6; }))
        << "a new pass from the first address";
}

TEST_F(ServerListTest, UnreachableAddressesShowTheMessageBoxAfterEveryPass) {
    Config::get().SERVERLISTADDR = {"http://127.0.0.1:1/serverlist", "http://127.0.0.1:1/serverlist"};
    client.enterLoginScene();
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
    EXPECT_EQ(client.text("//Label_content"), GlobalFun::getConsStr(110013));
    EXPECT_EQ(loginWindow()->netAddrIndex, 1) << "the next pass starts again from the first address";
    // A refused connection fails at once; the next pass waits out the time a pass may take instead of
    // looping (hundreds of tries and boxes a second before).
    client.runFor(LoginUI::kServerListPassSeconds - 0.5);
    EXPECT_EQ(engine::HttpClient::get().pendingCount(), 0u) << "no try before the pass's time is up";
    EXPECT_EQ(loginWindow()->netAddrIndex, 1);
    client.runFor(1);
    EXPECT_TRUE(waitFor([&] { return loginWindow()->netAddrIndex == 2; })) << "then the next pass";
}

// The server's name and address go into the log as one line each: a line break in them forged lines.
TEST_F(ServerListTest, AServersNameAndAddressCannotForgeLogLines) {
    const std::string forged = "\n[12:00:00.000] [info] login road: account x registered";
    server.setServerListBody(nlohmann::json::array({{{"serverid", 7},
                                                     {"name", "7区" + forged},
                                                     {"ip", "127.0.0.1" + forged},
                                                     {"port", 1},
                                                     {"status", GameStatus_Normal},
                                                     {"visible", 1}}})
                                 .dump());
    engine::LogCapture log;
    client.enterLoginScene();
    ASSERT_TRUE(waitFor([&] { return log.contains("Connect IP And Port"); }));
    EXPECT_TRUE(log.contains(
        "login road: server 7 \"7区\\n[12:00:00.000] [info] login road: account x registered\""));
    EXPECT_TRUE(log.contains("127.0.0.1\\n[12:00:00.000]"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    }
}

// A refused list chooses nothing and says so at once, before any tap.
TEST_F(ServerListTest, ABodyThatIsNotAListOrIsEmptyChoosesNothing) {
    const std::string tooLarge = "[" + std::string(kMaxServerListBytes, ' ') + "]";
    for (const std::string& body : {tooLarge, std::string("<html>维护</html>"), std::string("[]"),
                                    std::string("[{\"name\": \"no id\"}]")}) {
        SCOPED_TRACE(body.substr(0, 40));
        server.setServerListBody(body);
        const int before = server.serverListRequests();
        client.enterLoginScene();
        ASSERT_TRUE(waitFor([&] { return server.serverListRequests() > before; }));
        ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
        EXPECT_EQ(client.text("//Label_content"), LoginUI::kNoServerText);
        EXPECT_FALSE(LoginState::get().curSelectArea());
        EXPECT_FALSE(LoginMgr::get().isLoginServer) << "no login-server connection";
        client.close(eUI::UI_CommonUIMsgBox);
        client.step();
    }
    client.close(eUI::UI_LoginGongGao);
    client.step();
    ASSERT_TRUE(client.tap("//Button_login"));
    EXPECT_EQ(client.text("//Label_content"), "当前没有可选择的服务器")
        << "a list arrived, but no server in it";
}

TEST_F(ServerListTest, PreselectionPrefersTheRecentServerThenATopOneThenTheFirstVisible) {
    server.setServerListBody("[]");
    client.enterLoginScene();
    ASSERT_TRUE(loginWindow());
    struct Case {
        const char* name;
        const char* recent;
        std::vector<ServerEntry> list;
        std::int64_t chosen;
    };
    const Case cases[] = {
        {"the recent server", "2", {entry(1, 1, 1), entry(2, 1, 0)}, 2},
        {"a recent id not listed falls back to the top server", "9", {entry(1, 1, 0), entry(2, 0, 1)}, 2},
        {"no top: the first visible", "", {entry(1, 0, 0), entry(2, 0, 0), entry(3, 1, 0)}, 3},
        {"nothing visible: the first", "0", {entry(4, 0, 0), entry(5, 0, 0)}, 4},
    };
    for (const Case& c : cases) {
        GlobalFun::SaveKey(Login_UserAreaData, c.recent);
        EXPECT_EQ(preselect(c.list), c.chosen) << c.name;
    }
    GlobalFun::SaveKey(Login_UserAreaData, "");
    const std::vector<ServerEntry> tops{entry(1, 1, 1), entry(2, 1, 1), entry(3, 1, 1), entry(4, 1, 1)};
    const auto once = preselect(tops);
    EXPECT_EQ(preselect(tops), once) << "two preselections in one second pick the same top server";
    // The seed is the last six digits of the time, reversed: 1700000123 seeds 321000.
    engine::Clock::setFixed(1700000123.0);
    engine::Random::seed(321000);
    const int expected = engine::Random::intBetween(1, static_cast<int>(tops.size()));
    EXPECT_EQ(preselect(tops), expected);
    std::set<std::int64_t> picks;
    for (int second = 0; second < 20; ++second) {
        engine::Clock::setFixed(1700000200.0 + second);
        picks.insert(preselect(tops).value_or(0));
    }
    EXPECT_GT(picks.size(), 1u) << "players who open the window in different seconds spread over the tops";
    EXPECT_EQ(client.text("//Label_serverName"), "请输入用户名和密码") << "no recent server: the prompt";
}

TEST_F(ServerListTest, TheServerButtonShowsTheServerTheLoginWillUse) {
    server.setServerListBody("[]");
    client.enterLoginScene();
    LoginState& state = LoginState::get();
    state.setServerList({entry(1, 1, 1), entry(2, 1, 0)});
    state.selectArea(*state.userFindServerAreaExist(1));
    EXPECT_EQ(client.text("//Label_serverName"), "1区");
    // The chooser points the login at another server before its connection opens; the button follows at
    // once, also when that connection then fails.
    LoginState::useLoginAddress(*state.userFindServerAreaExist(2));
    state.selectArea(*state.userFindServerAreaExist(2));
    EXPECT_EQ(client.text("//Label_serverName"), "2区");
    EXPECT_EQ(LoginMgr::get().curSelectArea.serverid, 2);
}

// An opening time no calendar holds (set past the list's reading) reads as no date in 1900: the server is
// shut as under maintenance.
TEST_F(ServerListTest, AnOpeningTimeThatIsNoDateShowsNoDate) {
    server.setServerListBody("[]");
    client.enterLoginScene();
    ASSERT_TRUE(loginWindow());
    // An ordinary account: white-listed ones pass the opening time.
    LoginState::get().isWhiteAccoutnt = 0;
    const std::int64_t opens[] = {std::numeric_limits<std::int64_t>::max(), kLatestOpeningTime + 1};
    for (const std::int64_t at : opens) {
        SCOPED_TRACE(at);
        ServerEntry late = entry(1, 1, 1);
        late.firstopentime = at;
        LoginState::get().setServerList({late});
        LoginState::get().selectArea(late);
        tips.clear();
        engine::LogCapture log;
        EXPECT_FALSE(loginWindow()->CheckOpenServer());
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.back(), "服务器维护中!");
        EXPECT_TRUE(log.containsError("which is no date"));
    }
}

}  // namespace
