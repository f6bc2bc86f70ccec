/*
 * Plays the login road from opening the login window to the main scene against the devserver, and
 * checks both ends: the client's windows, tips and saved keys, and the requests the server
 * received. A test that needs a special start stores an account, sets the server list or puts in a
 * packet handler before it calls openLogin, because that call starts the traffic. From there it
 * waits for the account answer and taps on. LoginState, PlayerData and the saved keys are shared
 * state that outlives one login, so the tests that loop over logins reset LoginState before each
 * round.
 */
#include "game/login/LoginRoadFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/network/LoginMgr.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginChoseServer.h"
#include "app/ui/LoginModule/LoginCreateRole.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginPack.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using devserver::Side;

// The devserver already knows this account with this password. The tests that expect a login to
// succeed depend on the pair matching, and one test stores another password on purpose to be
// refused.
constexpr const char* kHeroAccount = "hero001";
constexpr const char* kHeroPassword = "246810";

// Nothing is stored beforehand, so the road has to register an account by itself. The test then
// follows that one account through role creation and the first battle, and at the end compares
// what the client holds with what the server recorded.
TEST_F(LoginRoadFixture, ANewAccountRegistersCreatesACharacterAndEntersTheMainScene) {
    int battlesOver = 0;
    // Both counters are registered before openLogin, so that no event of the road can pass
    // uncounted.
    EventManager::registEvent(EVT::BATTLE_OVER, EventHandler([&](const EventArgs&) { ++battlesOver; }), this);
    int enterMainEvents = 0;
    EventManager::registEvent(EVT::ENTER_MAIN, EventHandler([&](const EventArgs&) { ++enterMainEvents; }),
                              this);

    openLogin();
    ASSERT_TRUE(accountQueried()) << "the first connection registers and queries the new account";
    const std::string user = GlobalFun::GetKey(Login_UserName);
    EXPECT_FALSE(user.empty());
    // The saved key holds only the MD5 digest of the password. The plain text lives in
    // LoginState's tmp, from where the login box can show it.
    EXPECT_EQ(GlobalFun::GetKey(Login_Pwd), engine::Crypto::md5Hex(LoginSettings::get().defaultPassword));
    EXPECT_EQ(LoginState::get().tmp, LoginSettings::get().defaultPassword) << "shown again by the login box";
    EXPECT_TRUE(tipShown("注册成功"));
    ASSERT_TRUE(LoginState::get().curSelectArea());
    EXPECT_EQ(LoginState::get().curSelectArea()->serverid, 1) << "the one top server";

    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Login_CreateRole); })) << "no role on server 1";
    ASSERT_TRUE(client.tap("//Button_tuozi"));
    ASSERT_TRUE(waitFor([&] { return !client.text("//Textview_name").empty(); })) << "the dice draws a name";
    // The drawn name is read before the create button is tapped, since the window is gone by the
    // time the player's name is compared with it.
    const std::string name = client.text("//Textview_name");
    ASSERT_TRUE(client.tap("//Button_create"));
    ASSERT_TRUE(inMainScene());
    // ENTER_MAIN is expected twice: the feature start-up runs on the first entry and again after
    // the battle. Waiting for both counters together keeps the later checks from running between
    // the two.
    ASSERT_TRUE(tapThroughTalksUntil([&] { return battlesOver == 1 && enterMainEvents == 2; }))
        << "a new character's first battle plays to its end and the features start again";
    EXPECT_TRUE(client.isShown(eUI::UI_STARTBAR));
    EXPECT_TRUE(client.isOpen(eUI::UI_Main)) << "the road ends in the main city";
    EXPECT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHAPTER); }))
        << "a new character's guide takes it from the main city to the first chapter";

    const PlayerData& player = PlayerData::get();
    EXPECT_EQ(player.getName(), name);
    EXPECT_FALSE(player.getPalyerId().empty());
    EXPECT_EQ(player.getBind(), 20000);
    EXPECT_EQ(player.getTiLi(), 80);
    EXPECT_TRUE(Game::get().enterMain);
    EXPECT_EQ(GlobalFun::GetKey(Login_UserAreaData), "1");
    EXPECT_TRUE(isNewPlayer());
    // Every awaited reply of the enter-main burst came, so the last wait ended.
    EXPECT_TRUE(waitFor([&] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    // One run of enterMainCall sends this request once, so the two runs counted above must show up
    // here as two requests.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_InfiniteUnbindMain)), 2);
    // The server's own record is the cross-check: the role stored for server 1 must carry the same
    // id that the client was given. Both pointers are asserted first because a missing account or
    // role would be dereferenced below.
    const devserver::Account* account = server.accounts().byName(user);
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->roleOn(1), nullptr);
    EXPECT_EQ(account->roleOn(1)->guid, player.getPalyerId());
}

// The plain case of a returning player: the saved account already has a role on the server, so the
// road goes straight from the login button to the main scene without the create-role window.
TEST_F(LoginRoadFixture, AStoredAccountLogsInAndEntersTheMainScene) {
    storeAccount(kHeroAccount, kHeroPassword);
    openLogin();
    ASSERT_TRUE(accountQueried());
    ASSERT_EQ(LoginState::get().loginedList->size(), 1u);
    EXPECT_EQ(LoginState::get().isWhiteAccoutnt, 0);
    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(inMainScene());
    EXPECT_TRUE(client.isShown(eUI::UI_Main)) << "the start bar opened the main city screen";
    EXPECT_EQ(PlayerData::get().getName(), "天启剑客");
    EXPECT_EQ(PlayerData::get().getLevel(), 12);
    EXPECT_FALSE(client.isOpen(eUI::UI_Login_CreateRole));
    EXPECT_FALSE(isNewPlayer());
    // Reads back the last game login the server received, to check the fields the client filled in
    // itself. The result can be empty, hence the assert before it is dereferenced.
    const auto login =
        server.lastReceived<pkt::CS_LoginGame>(packetId(EScriptPacketType::EPacket_CS_LoginGame));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->gsid, 1u);
    EXPECT_EQ(login->mainversion, kLoginGameVersion);
    EXPECT_EQ(login->partnerversion, kLoginGameVersion);
}

// A stored value that cannot go into a login text is dropped with an error, and the road goes on as on a
// first start: it registers a new account.
struct BadStoredAccount {
    // Becomes the suffix of the test's name, which googletest allows to hold only letters, digits
    // and underscores.
    const char* what;
    std::string user;
    // Saved as it is in place of a password digest, so a case can also make the digest itself the
    // bad value.
    std::string digest;
    // The error that must be in the log. It names the key at fault, so a case cannot pass because
    // the other key was rejected.
    const char* error;
};

class BadStoredAccountTest : public LoginRoadFixture,
                             public ::testing::WithParamInterface<BadStoredAccount> {};

// Each case has one bad value and one good one. A single bad value must be enough to drop the
// pair, and the registration that follows must write a fresh name over it.
TEST_P(BadStoredAccountTest, IsDroppedAndANewAccountRegisters) {
    const BadStoredAccount& c = GetParam();
    engine::LogCapture log;
    // The keys are saved directly because storeAccount takes a plain password and saves its
    // digest, which would leave no way to plant a malformed digest.
    GlobalFun::SaveKey(Login_UserName, c.user);
    GlobalFun::SaveKey(Login_Pwd, c.digest);
    openLogin();
    ASSERT_TRUE(accountQueried());
    EXPECT_TRUE(log.containsError(c.error));
    EXPECT_TRUE(tipShown("注册成功"));
    const std::string user = GlobalFun::GetKey(Login_UserName);
    EXPECT_FALSE(user.empty());
    // In the first two cases the bad name itself must not survive. In the third the name is good
    // and only the digest is bad, and the name still must not be reused.
    EXPECT_NE(user, c.user);
    EXPECT_NE(user, kHeroAccount) << "a new account, not the stored one";
    EXPECT_EQ(LoginState::get().username(), user);
}

// The first name needs its explicit length of 3: it starts with a zero byte, and without the
// length the string would end there and be empty. The byte 0xff never occurs in UTF-8, and in the
// digest case 0xc3 opens a two-byte sequence that 0x28 cannot continue. The lambda at the end
// names each case after its what field.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, BadStoredAccountTest,
    ::testing::Values(BadStoredAccount{"NameOfBytes0001ff", std::string("\x00\x01\xff", 3),
                                       engine::Crypto::md5Hex(kHeroPassword), "\"UserName\" is not UTF-8"},
                      BadStoredAccount{"NameOf100000Characters", std::string(100'000, 'a'),
                                       engine::Crypto::md5Hex(kHeroPassword), "\"UserName\" is too long"},
                      BadStoredAccount{"DigestNotUtf8", kHeroAccount, "\xc3\x28", "\"Pwd\" is not UTF-8"}),
    [](const ::testing::TestParamInfo<BadStoredAccount>& param) { return std::string(param.param.what); });

// The stored password is wrong, so the server refuses the login that starts by itself. The client
// must come back to the login box, and a second try typed there must go through without a restart.
TEST_F(LoginRoadFixture, AWrongPasswordShowsTheTipAndReopensTheLoginBox) {
    storeAccount(kHeroAccount, "000000");
    openLogin();
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Login_Box); }));
    EXPECT_TRUE(tipShown("用户名或密码错误"));
    EXPECT_FALSE(LoginState::get().loginedList) << "nothing of the account arrived";
    // The refusal does not touch the saved keys. They change only with an accepted login, which
    // the second half of the test shows.
    EXPECT_EQ(GlobalFun::GetKey(Login_Pwd), engine::Crypto::md5Hex("000000")) << "the stored digest stays";

    // The box logs in with the right password: the typed account is stored once the server answers.
    ASSERT_TRUE(retype("//TextField_1", kHeroAccount));
    // TextField_1 takes the account name and TextField_1_0 the password. Button_1_1 logs in with
    // them, while Button_1_0 beside it registers.
    ASSERT_TRUE(retype("//TextField_1_0", kHeroPassword));
    ASSERT_TRUE(client.tap("//Button_1_1"));
    // The box closes on the server's answer, so waiting for it to close also makes sure that the
    // new digest has been saved before it is read.
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_Login_Box); }));
    EXPECT_EQ(GlobalFun::GetKey(Login_Pwd), engine::Crypto::md5Hex(kHeroPassword));
    ASSERT_TRUE(LoginState::get().loginedList);
}

// Runs the same login against a list of one server whose status and opening time vary, and checks
// whether a tap on the login button sends a game login at all.
TEST_F(LoginRoadFixture, ServerStatusesDecideWhetherTheLoginButtonEnters) {
    // Three days ahead, 259,200 seconds, so the server stays unopened however long the test runs.
    const std::int64_t future = engine::Clock::nowSeconds() + 3 * 24 * 3600;
    struct Case {
        const char* name;
        int status;
        // First opening time in seconds. 0 lies in the past and so holds nobody back.
        std::int64_t opens;
        // The exact tip of a refusal. It is also empty for the unopened server, although that one
        // is refused, because its tip contains a time that changes with every run.
        std::optional<std::string> tip;
    };
    // The two refused cases come first and leave the client at the login window. The two admitted
    // ones end in the main scene.
    const Case cases[] = {
        {"under maintenance", GameStatus_Stop, 0, std::string("服务器维护中!")},
        {"not yet open", GameStatus_Normal, future, std::nullopt},
        {"full: busy servers let players in", GameStatus_Busy, 0, std::nullopt},
        {"forbidden passes the client's check", GameStatus_Forbidden, 0, std::nullopt},
    };
    storeAccount(kHeroAccount, kHeroPassword);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setServerList(nlohmann::json::array({{{"serverid", 1},
                                                     {"name", "一区"},
                                                     {"status", c.status},
                                                     {"visible", 1},
                                                     {"isTop", 1},
                                                     {"firstopentime", c.opens},
                                                     {"regStatus", 0}}}));
        // Tips and login state of the round before are cleared. Otherwise accountQueried could be
        // satisfied by the old answer, and tips.back() could be an old tip.
        tips.clear();
        LoginState::get().reset();
        openLogin();
        ASSERT_TRUE(accountQueried());
        // The server counts over the whole test, so the number before the tap is the base to
        // compare with.
        const int enterRequests = server.countReceived(packetId(EScriptPacketType::EPacket_CS_LoginGame));
        ASSERT_TRUE(client.tap("//Button_login"));
        // Either sign is enough. Maintenance has a tip and no opening time, the unopened server
        // has an opening time and no fixed tip, and the busy and forbidden ones have neither and
        // are let in.
        const bool refused = c.tip.has_value() || c.opens > 0;
        if (refused) {
            // There is no event to wait for when nothing should happen, so the client runs for
            // half a second in which a request would have gone out.
            client.runFor(0.5);
            EXPECT_EQ(server.countReceived(packetId(EScriptPacketType::EPacket_CS_LoginGame)), enterRequests);
            EXPECT_FALSE(LoginState::get().serverListPacket.tickets) << "no enter request went out";
            if (c.tip) {
                EXPECT_TRUE(tipShown(*c.tip));
            } else {
                ASSERT_FALSE(tips.empty());
                // rfind with position 0 tests for a prefix. Only the fixed words are compared, as
                // the opening time follows them.
                EXPECT_EQ(tips.back().rfind("服务器开启时间为：", 0), 0u) << tips.back();
            }
        } else {
            EXPECT_TRUE(inMainScene());
        }
    }
}

// The same two servers are offered to an ordinary and to a white-listed account. Server 1 is
// visible to both; server 9 is hidden and under maintenance as well, so it tests both privileges
// of the white list.
TEST_F(LoginRoadFixture, HiddenServersShowOnlyToWhiteListedAccounts) {
    server.setServerList(nlohmann::json::array({
        {{"serverid", 1},
         {"name", "一区"},
         {"status", 2},
         {"visible", 1},
         {"isTop", 1},
         {"firstopentime", 0}},
        {{"serverid", 9},
         {"name", "测试服"},
         {"status", GameStatus_Stop},
         {"visible", 0},
         {"isTop", 0},
         {"firstopentime", 0}},
    }));
    struct Case {
        const char* user;
        const char* password;
        // How many servers the chooser lists: 1 without the hidden one, 2 with it.
        std::size_t listed;
    };
    // The white-listed account has to come last, because the steps after the loop go on with its
    // login.
    for (const Case& c : {Case{kHeroAccount, kHeroPassword, 1}, Case{"white001", "135790", 2}}) {
        SCOPED_TRACE(c.user);
        LoginState::get().reset();
        storeAccount(c.user, c.password);
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_selectServer"));
        auto chooser = client.window<LoginChoseServer>(eUI::UI_Login_ChoseServer);
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->tabList().size(), c.listed);
        // The chooser is closed before the next round opens the login again, so each round looks
        // at a chooser built for its own account.
        chooser->close();
        client.step();
    }
    // A white-listed account enters a server under maintenance.
    LoginState::get().selectArea(*LoginState::get().userFindServerAreaExist(9));
    EXPECT_TRUE(LoginState::get().isShowWhiteName());
    ASSERT_TRUE(client.tap("//Button_login"));
    EXPECT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Login_CreateRole); })) << "no role there yet";
}

// Only the login side of the server is closed, after the account answer but before a game login.
// This early there is nothing to reconnect to, so the plain message box shows and not the
// reconnect box.
TEST_F(LoginRoadFixture, LosingTheConnectionDuringLoginShowsTheMessageBox) {
    storeAccount(kHeroAccount, kHeroPassword);
    openLogin();
    ASSERT_TRUE(accountQueried());
    server.closeSide(Side::Login);
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
    EXPECT_EQ(client.text("//Label_content"), GlobalFun::getConsStr(110013));
    EXPECT_FALSE(LoginMgr::get().isLoginServer);
}

// The connection breaks between the accepted login and the entry into the main scene. The client
// has to leave the waiting layer and tell the player, without entering a scene for which it has
// only part of the data.
TEST_F(LoginRoadFixture, AGameServerClosingMidBurstEndsInTheMessageBoxNotAHang) {
    // This handler answers in place of the server's own, which would send the whole burst.
    server.on(packetId(EScriptPacketType::EPacket_CS_LoginGame),
              [this](devserver::Session& session, const auto&) {
                  // The login is accepted, and the burst after it breaks off.
                  pkt::SC_LoginGame accepted;
                  accepted.Result = static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_OK);
                  server.send(session, packetId(EScriptPacketType::EPacket_SC_LoginGame), accepted);
                  pkt::S2C_InitData init;
                  init.guid = "role-half";
                  server.send(session, packetId(PktType::S2C_InitData), init);
                  server.send(session, packetId(PktType::S2C_PlayerMoney), pkt::SC_PlayerMoney{});
                  // The close comes after the sends. The last check of the test relies on the
                  // client still taking in what was sent before it.
                  server.close(session);
              });
    storeAccount(kHeroAccount, kHeroPassword);
    openLogin();
    ASSERT_TRUE(accountQueried());
    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
    EXPECT_EQ(client.text("//Label_content"), GlobalFun::getConsStr(110013));
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_FALSE(GameScene::current()->isMainScene);
    EXPECT_EQ(PlayerData::get().getPalyerId(), "role-half") << "what arrived before the close was applied";
}

// In the main scene a lost connection is offered for reconnecting. The second game login has to
// reuse the credentials of the first, and the player must stay in the same scene.
TEST_F(LoginRoadFixture, LosingTheConnectionInTheMainSceneReconnectsWithTheSameTickets) {
    int reconnects = 0;
    EventManager::registEvent(EVT::NETWORK_RECONNECT, EventHandler([&](const EventArgs&) { ++reconnects; }),
                              this);
    storeAccount(kHeroAccount, kHeroPassword);
    openLogin();
    ASSERT_TRUE(accountQueried());
    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(inMainScene());
    // Kept only to compare its address later: the same pointer means that the scene was not built
    // anew.
    GameScene* mainScene = GameScene::current();
    // Read before the connection is closed, because lastReceived gives the newest request and
    // would return the reconnect's own once that has been sent.
    const auto first =
        server.lastReceived<pkt::CS_LoginGame>(packetId(EScriptPacketType::EPacket_CS_LoginGame));
    ASSERT_TRUE(first);

    server.closeSide(Side::Game);
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonReconnectMsgBox); }));
    // Counted after the loss and before the tap, so exactly the login caused by the button is
    // measured.
    const int logins = server.countReceived(packetId(EScriptPacketType::EPacket_CS_LoginGame));
    ASSERT_TRUE(client.tap("//Button_reconnect"));
    ASSERT_TRUE(waitFor([&] { return reconnects == 1; }));
    EXPECT_EQ(GameScene::current(), mainScene) << "a reconnection keeps the main scene";
    EXPECT_FALSE(LoginMgr::get().reConnect);
    EXPECT_EQ(server.countReceived(packetId(EScriptPacketType::EPacket_CS_LoginGame)), logins + 1);
    // The count just checked shows that a new login arrived, so this is the second request and not
    // the first one read again.
    const auto again =
        server.lastReceived<pkt::CS_LoginGame>(packetId(EScriptPacketType::EPacket_CS_LoginGame));
    EXPECT_EQ(again->verifycode, first->verifycode);
    EXPECT_EQ(again->userid, first->userid);
    EXPECT_EQ(again->appid, first->appid);
    EXPECT_EQ(again->gsid, first->gsid);
}

TEST_F(LoginRoadFixture, AnAwaitedReplyThatNeverComesEndsInTheWaitingLayersTimeOut) {
    // The last awaited request after the enter-main burst stays unanswered: the spending event's open, sent
    // on its state's answer (an earlier unanswered one gives its wait up to it).
    server.on(packetId(PktType::CS_Open), [](devserver::Session&, const auto&) {});
    storeAccount(kHeroAccount, kHeroPassword);
    openLogin();
    ASSERT_TRUE(accountQueried());
    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(inMainScene());
    // The request must have reached the server before time is counted, or the wait might not have
    // started yet.
    ASSERT_TRUE(waitFor([&] { return server.countReceived(packetId(PktType::CS_Open)) == 1; }));
    client.runFor(5);
    EXPECT_TRUE(client.isShown(eUI::UI_WAITINGLAYER)) << "still waiting";
    EXPECT_FALSE(client.isShown(eUI::UI_CommonReconnectMsgBox));
    // Together with the 5 seconds above this makes 26, past the time-out, which the stalled login
    // test below finds between 24 and 25.5 seconds.
    client.runFor(21);
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_TRUE(client.isShown(eUI::UI_CommonReconnectMsgBox))
        << "on the main scene the time-out offers a reconnect";
}

// A login server answering with two zero-valued game frames used to put the client in the main scene with an
// empty player, talking to the login server.
TEST_F(LoginRoadFixture, GameMessagesFromTheLoginServerAreDropped) {
    // The login is answered with two game frames and then a ping. All three come over the same
    // connection, so they are handled in this order.
    server.on(packetId(EScriptPacketType::EPacket_CS_Login),
              [this](devserver::Session& session, const auto&) {
                  server.pushZero(session, packetId(PktType::S2C_InitData));
                  server.pushZero(session, packetId(PktType::S2C_EnterMain));
                  pkt::C2S_Ping ping;
                  // An arbitrary mark to look for in the log. Once the client has answered this 7,
                  // the two frames sent before it have been dealt with.
                  ping.Ping = 7;
                  server.send(session, packetId(PktType::C2S_Ping), ping);
              });
    int enterMainEvents = 0;
    EventManager::registEvent(EVT::ENTER_MAIN, EventHandler([&](const EventArgs&) { ++enterMainEvents; }),
                              this);
    engine::LogCapture log;
    storeAccount(kHeroAccount, kHeroPassword);
    openLogin();
    ASSERT_TRUE(waitFor([&] { return log.contains("Heart Packet answered: 7"); }))
        << "the heartbeat's answer is taken on the login connection";
    EXPECT_TRUE(log.containsError("S2C_InitData (561) arrived on the login connection"));
    EXPECT_TRUE(log.containsError("S2C_EnterMain (562) arrived on the login connection"));
    // Gives a wrongly accepted frame time to show its effect before the checks that nothing
    // happened.
    client.runFor(1);
    EXPECT_FALSE(GameScene::current()->isMainScene);
    EXPECT_FALSE(Game::get().enterMain);
    EXPECT_EQ(enterMainEvents, 0);
    EXPECT_TRUE(PlayerData::get().getPalyerId().empty());
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_InfiniteUnbindMain)), 0)
        << "no game request went to the login server";
}

// Half an answer to the first login text, then silence: after the waiting layer's time-out the road's box
// shows, the connection is given up, and the next try starts on a fresh one.
class StalledLoginTest : public LoginRoadFixture {
  protected:
    // Leaves the client at the login window with the first connection given up and the server
    // answering normally again, so that the caller can go straight to its second try. Callers
    // store an account first, or none if the stalled request is to be a registration.
    void stallTheFirstAnswer() {
        server.on(packetId(EScriptPacketType::EPacket_CS_Login),
                  [this](devserver::Session& session, const auto&) {
                      ++stalled;
                      // sendRaw passes the bytes on unframed, so the client holds the beginning of
                      // an answer and goes on waiting for the rest.
                      server.sendRaw(session, {40, 0, 0, 0, 12, 0, 1, 2, 3});
                  });
        openLogin();
        ASSERT_TRUE(waitFor([&] { return stalled == 1; }));
        EXPECT_TRUE(client.isShown(eUI::UI_WAITINGLAYER));
        // The time-out is bracketed: the waiting layer must still stand after 24 seconds and be
        // gone 1.5 seconds later.
        client.runFor(24);
        EXPECT_TRUE(client.isShown(eUI::UI_WAITINGLAYER)) << "still waiting within the time-out";
        EXPECT_FALSE(client.isShown(eUI::UI_CommonUIMsgBox));
        client.runFor(1.5);
        EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
        ASSERT_TRUE(client.isShown(eUI::UI_CommonUIMsgBox));
        EXPECT_EQ(client.text("//Label_content"), GlobalFun::getConsStr(110013));
        EXPECT_NE(GetServerSatate(), NetStateOpen) << "the stalled connection is given up";
        // Taken out before the player can act again, or the next login would be stalled too.
        server.removeHandler(packetId(EScriptPacketType::EPacket_CS_Login));
        ASSERT_TRUE(client.tap("//Button_ok"));
        ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_CommonUIMsgBox); }))
            << "the box is gone before the login window can be tapped again";
    }

    // Number of logins left half answered. It is a member because the handler still refers to it
    // after stallTheFirstAnswer has returned. A value that stays 1 shows that the retry was
    // answered by the server itself.
    int stalled = 0;
};

TEST_F(StalledLoginTest, AStalledLoginTimesOutAndCanBeTriedAgain) {
    storeAccount(kHeroAccount, kHeroPassword);
    // An ASSERT inside the helper only returns from the helper. This wrapper ends the test as
    // well, so it does not go on from a half-finished stall.
    ASSERT_NO_FATAL_FAILURE(stallTheFirstAnswer());
    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(accountQueried()) << "the retry gets its answer";
    EXPECT_EQ(stalled, 1);
    EXPECT_EQ(LoginState::get().loginedList->size(), 1u);
}

// With no stored account the stalled request is the automatic registration. Its answer never came,
// so no name is saved, and the second try goes through the login box with a name typed by hand.
TEST_F(StalledLoginTest, AStalledRegistrationTimesOutAndCanBeTriedAgain) {
    ASSERT_NO_FATAL_FAILURE(stallTheFirstAnswer());
    EXPECT_TRUE(GlobalFun::GetKey(Login_UserName).empty()) << "nothing was registered";
    ASSERT_TRUE(client.tap("//Button_inputUser"));
    ASSERT_TRUE(client.isShown(eUI::UI_Login_Box));
    ASSERT_TRUE(retype("//TextField_1", "retry001"));
    ASSERT_TRUE(retype("//TextField_1_0", "135790"));
    ASSERT_TRUE(client.tap("//Button_1_0"));
    ASSERT_TRUE(accountQueried()) << "the registration goes through on a fresh connection";
    EXPECT_EQ(LoginState::get().username(), "retry001");
    EXPECT_NE(server.accounts().byName("retry001"), nullptr);
}

// A game server that answers the create request a byte now and then: the wait times out and the connection
// is given up, while the create-role window stays. Its button then logs in again on a fresh connection and
// sends the request there (it used to send nothing, on the closed connection, for good).
TEST_F(LoginRoadFixture, ACreateRequestAnsweredTooSlowlyTimesOutAndTheButtonTriesAgain) {
    // Counts the create requests this silent handler took. It must still be 1 at the end, as the
    // second request goes to the server's own handler.
    int trickled = 0;
    server.on(packetId(EScriptPacketType::EPacket_CS_CreateRole),
              [&](devserver::Session&, const auto&) { ++trickled; });
    openLogin();
    ASSERT_TRUE(accountQueried());
    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Login_CreateRole); }));
    ASSERT_TRUE(retype("//Textview_name", "slowhero"));
    ASSERT_TRUE(client.tap("//Button_create"));
    ASSERT_TRUE(waitFor([&] { return trickled == 1; }));
    // The answer comes a byte a second: a frame of 1 000 bytes, which never ends in time.
    const std::vector<std::uint8_t> answer = [] {
        // 0xE8 0x03 is 1000 with the low byte first. The vector is filled up to 1004 bytes, far
        // more than the at most 30 that the loop below sends.
        std::vector<std::uint8_t> bytes{0xE8, 0x03, 0, 0, 24, 0};
        bytes.resize(1004, 1);
        return bytes;
    }();
    devserver::Session* session = server.latestSession(Side::Game);
    ASSERT_NE(session, nullptr);
    // Ends as soon as the client gives the connection up, so nothing is sent to a closed session.
    // The limit of 30 seconds lies above the time-out and keeps a client that never gives up from
    // looping on. A byte arriving each second must not prolong the wait.
    for (std::size_t second = 0; second < 30 && GetServerSatate() == NetStateOpen; ++second) {
        server.sendRaw(*session, {answer[second]});
        client.runFor(1);
    }
    EXPECT_NE(GetServerSatate(), NetStateOpen) << "the stalled connection is given up";
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
    ASSERT_TRUE(client.isShown(eUI::UI_CommonUIMsgBox));
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_CommonUIMsgBox); }));
    ASSERT_TRUE(client.isShown(eUI::UI_Login_CreateRole)) << "the typed name is still there";
    // From here the server creates roles again. It must happen before the tap, since that tap
    // sends the request.
    server.removeHandler(packetId(EScriptPacketType::EPacket_CS_CreateRole));
    const int logins = server.countReceived(packetId(EScriptPacketType::EPacket_CS_LoginGame));
    ASSERT_TRUE(client.tap("//Button_create"));
    ASSERT_TRUE(inMainScene()) << "the button reconnects, logs in and creates the role";
    EXPECT_EQ(server.countReceived(packetId(EScriptPacketType::EPacket_CS_LoginGame)), logins + 1);
    EXPECT_EQ(trickled, 1);
    EXPECT_EQ(PlayerData::get().getName(), "slowhero");
}

// Goes back to the login from the main scene, first with the same account and then with another.
// What belongs to the first account may stay in the first case and must be gone in the second.
TEST_F(LoginRoadFixture, ReturningToLoginWithAnotherAccountClearsThePreviousOne) {
    storeAccount(kHeroAccount, kHeroPassword);
    openLogin();
    ASSERT_TRUE(accountQueried());
    ASSERT_TRUE(client.tap("//Button_login"));
    ASSERT_TRUE(inMainScene());
    // Counts how often the pool registered below is cleared; despite its name, 0 means that the
    // pool was kept.
    int kept = 0;
    MainSceneExit::keepForReconnect("test pool", [&] { ++kept; });

    openLogin();
    ASSERT_TRUE(accountQueried()) << "the previous answer is still there";
    // The new login window fetches the server list again; a button tapped before it is in only says so.
    ASSERT_TRUE(waitFor([] { return LoginState::get().serverListPacket.serverlist.has_value(); }));
    EXPECT_EQ(kept, 0) << "the same account keeps its reconnect pools";
    // The new window asks for the stored account again; its waiting layer takes every tap until the answer.
    ASSERT_TRUE(waitFor([] { return !CoreHooks::get().isWaitingLayerVisible(); }));
    ASSERT_TRUE(client.tap("//Button_inputUser"));
    ASSERT_TRUE(client.isShown(eUI::UI_Login_Box));
    ASSERT_TRUE(retype("//TextField_1", "white001"));
    ASSERT_TRUE(retype("//TextField_1_0", "135790"));
    ASSERT_TRUE(client.tap("//Button_1_1"));
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_Login_Box); }));
    EXPECT_EQ(kept, 1) << "another account clears every pool kept for a reconnect";
    EXPECT_EQ(LoginState::get().username(), "white001");
    EXPECT_EQ(LoginState::get().userId, 1002u);
    EXPECT_EQ(LoginState::get().isWhiteAccoutnt, 1);
    // The list is present but empty: the new account's answer has arrived and it has no roles. An
    // absent list would only mean that no answer had come.
    EXPECT_TRUE(LoginState::get().loginedList->empty()) << "not hero001's roles";
    EXPECT_FALSE(LoginState::get().gameServerPacekt) << "not hero001's tickets";
}

}  // namespace
