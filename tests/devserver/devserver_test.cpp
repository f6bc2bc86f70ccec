/*
 * Runs a DevServer inside the test process and talks to its HTTP, login and game ports as a client
 * would. Entering takes two steps: a JSON text sent to the login port is answered with tickets,
 * and those tickets, sent to the game port with a server id, bring a burst of data that ends with
 * S2C_EnterMain. DevServerTest holds the helpers for both steps. The ticket tests add a fixed
 * clock, which they move forward by hand to reach expiry times. The last test restarts a server on
 * the same state file.
 */
#include "devserver/WireClient.h"
#include "support/KeptFrames.h"

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/GuidePacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/WingPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Clock.h"
#include "engine/platform/Crypto.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

using devserver::DevServer;

// One packet id carries registrations, queries, entries and password changes; the JSON text inside
// tells them apart.
constexpr std::uint16_t kLogin = packetId(EScriptPacketType::EPacket_CS_Login);

// The digest of the fixture account "hero001".
const std::string kHeroPassword = engine::Crypto::md5Hex("246810");

// The text travels as one string within the packet, so a test can send any JSON shape without a
// packet type of its own.
pkt::CS_LoginPacket loginText(const nlohmann::json& text) {
    pkt::CS_LoginPacket packet;
    packet.LoginStr = text.dump();
    return packet;
}

// With `login` 1 the server answers with game tickets; with 0 it checks the digest and answers
// with the list of servers the account has been on.
nlohmann::json accountText(const std::string& user, const std::string& digest, int login) {
    return {{"event", "login"}, {"login", login}, {"dataJson", {{"username", user}, {"password", digest}}}};
}

class DevServerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // Logs in on the login side and returns the game tickets.
    pkt::SC_LoginReply enterRequest(const std::string& user, const std::string& digest) {
        // This connection closes when the helper returns. The tickets outlive it, since they are
        // presented on the game port over a connection of their own.
        WireClient login(server);
        EXPECT_TRUE(login.connect(server.loginPort()));
        login.send(kLogin, loginText(accountText(user, digest, 1)));
        EXPECT_TRUE(login.waitFor(packetId(EScriptPacketType::EPacket_CS_LoginReply)));
        return login.last<pkt::SC_LoginReply>(packetId(EScriptPacketType::EPacket_CS_LoginReply))
            .value_or(pkt::SC_LoginReply{});
    }

    // Copies the tickets unchanged and adds what the client chooses itself: the game server to
    // enter and the versions it claims to run. The same tickets can be tried on different servers
    // by changing `gsid`.
    pkt::CS_LoginGame gameLogin(const pkt::SC_LoginReply& tickets, std::uint32_t gsid) {
        pkt::CS_LoginGame login;
        login.appid = tickets.appid;
        login.userid = tickets.userid;
        login.verifycode = tickets.verifycode;
        login.gsid = gsid;
        login.mainversion = kLoginGameVersion;
        login.partnerversion = kLoginGameVersion;
        return login;
    }

    DevServer server{keepingReceived()};
};

TEST_F(DevServerTest, ServesTheServerListWithItsOwnLoginAddressAndTheFileList) {
    httplib::Client http("127.0.0.1", server.httpPort());
    auto list = http.Get("/serverlist");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->status, 200);
    const auto entries = nlohmann::json::parse(list->body);
    ASSERT_TRUE(entries.is_array());
    ASSERT_FALSE(entries.empty());
    // The port is picked when the server starts, so the entries must be filled in with the running
    // server's own.
    for (const auto& entry : entries) {
        EXPECT_EQ(entry["ip"], "127.0.0.1");
        EXPECT_EQ(entry["port"], server.loginPort()) << "every fixture server logs in here";
    }

    // A body set by hand goes out as it is, even when it is not JSON, which lets a test feed the
    // client a broken list.
    server.setServerListBody("not json", 200);
    EXPECT_EQ(http.Get("/serverlist")->body, "not json");
    // Setting a list replaces the raw body again. An entry that brings its own port, here 4242, is
    // not rewritten to the server's login port.
    server.setServerList(nlohmann::json::array({{{"serverid", 7}, {"name", "七区"}, {"port", 4242}}}));
    EXPECT_EQ(nlohmann::json::parse(http.Get("/serverlist")->body)[0]["port"], 4242) << "a given port stays";

    auto flist = http.Get("/hrpg/client/desktop/flist");
    ASSERT_TRUE(flist);
    EXPECT_EQ(flist->status, 200);
    EXPECT_TRUE(nlohmann::json::parse(flist->body).contains("version"));
    // Only files the packaged list names are served.
    EXPECT_EQ(http.Get("/hrpg/client/desktop/CMakeLists.txt")->status, 404);
    EXPECT_EQ(http.Get("/hrpg/client/desktop/../../etc/passwd")->status, 404);
    // The query string must not keep the page from being found.
    auto page = http.Get("/hrpg/announcement/rk5/1013/index.html?timestamp=1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("Vashtoria"), std::string::npos);
}

TEST_F(DevServerTest, RegistersQueriesAndRefusesAWrongPassword) {
    WireClient login(server);
    ASSERT_TRUE(login.connect(server.loginPort()));
    // Here `isReg` makes the text a registration although `login` is 0 and the event is
    // `createUser`.
    const nlohmann::json registration{
        {"event", "createUser"},
        {"login", 0},
        {"dataJson", {{"username", ""}, {"password", engine::Crypto::md5Hex("123456")}, {"isReg", 1}}}};
    login.send(kLogin, loginText(registration));
    ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::ELoginPacket_SC_RegResult)));
    const auto reg = login.last<pkt::SC_RegResult>(packetId(EScriptPacketType::ELoginPacket_SC_RegResult));
    EXPECT_EQ(reg->errcode, 0u);
    EXPECT_FALSE(reg->username.empty()) << "an empty name is made up";
    EXPECT_EQ(reg->userpwd, engine::Crypto::md5Hex("123456"));

    // The reply to `login` 0 lists the servers where the account has a role: for this fixture
    // account just server 1.
    login.send(kLogin, loginText(accountText("hero001", kHeroPassword, 0)));
    ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer)));
    const auto query =
        login.last<pkt::SC_ReplyLoginServer>(packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer));
    EXPECT_EQ(query->userId, 1001u);
    ASSERT_EQ(query->loginedList.size(), 1u);
    EXPECT_EQ(query->loginedList[0].Gsid, 1u);

    // The refusal arrives under another packet id than the server list, so this wait needs no
    // clearing of the frames before it.
    login.send(kLogin, loginText(accountText("hero001", engine::Crypto::md5Hex("wrong"), 0)));
    ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::EPacket_SC_LoginResult)));
    EXPECT_EQ(
        login.last<pkt::SC_LoginResultPacket>(packetId(EScriptPacketType::EPacket_SC_LoginResult))->errcode,
        1u);

    // The list reply to hero001 is still held, and the wait below is for the same packet id;
    // without clearing, it would be met at once by the old frame.
    login.clear();
    login.send(kLogin, loginText(accountText(reg->username, engine::Crypto::md5Hex("123456"), 0)));
    ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer)))
        << "the registered account enters with its digest";
    // Searches the dump of the whole account store, so a digest kept in any field would be found,
    // for a new account as well as for a fixture one.
    const std::string stored = nlohmann::json(server.accounts().all()).dump();
    for (const std::string& digest : {engine::Crypto::md5Hex("123456"), kHeroPassword}) {
        EXPECT_EQ(stored.find(digest), std::string::npos) << "the store keeps no digest as it came";
    }
}

TEST_F(DevServerTest, GameLoginSendsTheBurstThenEnterMainAndAcceptsTheSameTicketsAgain) {
    const pkt::SC_LoginReply tickets = enterRequest("hero001", kHeroPassword);
    ASSERT_EQ(tickets.port, server.gamePort());
    // The first connection is destroyed at the end of its round, so the second attempt is a
    // reconnect with tickets that have been used once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        WireClient game(server);
        ASSERT_TRUE(game.connect(server.gamePort()));
        game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(tickets, 1));
        ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_EnterMain))) << "attempt " << attempt;
        const std::vector<std::uint16_t> ids = game.ids();
        // Gives the position at which a packet type first arrived, so that the order of the burst
        // can be compared.
        const auto at = [&ids](PacketId type) {
            return std::find(ids.begin(), ids.end(), packetId(type)) - ids.begin();
        };
        // The role's basic data must come before its money, and the heroes before the formation,
        // which refers to them by uuid.
        EXPECT_LT(at(PktType::S2C_InitData), at(PktType::S2C_PlayerMoney));
        EXPECT_LT(at(PktType::S2C_InventoryPartnerList), at(PktType::S2C_PlayerFormation));
        // Entering is the signal that the burst is complete, so nothing may follow it.
        EXPECT_EQ(ids.back(), packetId(PktType::S2C_EnterMain));
        const auto heroes =
            game.last<pkt::SC_InventoryPartnerList>(packetId(PktType::S2C_InventoryPartnerList));
        const auto lineup = game.last<pkt::FormationPartnerPacket>(packetId(PktType::S2C_PlayerFormation));
        // Ends the test on an empty list, since its first hero is read next.
        ASSERT_FALSE(heroes->items.empty());
        EXPECT_EQ(lineup->partners.at(0).uuidlist.at(0), heroes->items[0].uuid)
            << "the main hero leads the lineup";
        EXPECT_EQ(game.last<pkt::S2C_InitData>(packetId(PktType::S2C_InitData))->name, "天启剑客");
    }
}

TEST_F(DevServerTest, GuideStepsAreKeptAndComeBackAtTheNextLogin) {
    const pkt::SC_LoginReply tickets = enterRequest("hero001", kHeroPassword);
    const auto guideId = packetId(PktType::SC_InitGuideData);
    {
        // The block ends this connection before the second login, so the steps have to come back
        // from what the server kept for the role.
        WireClient game(server);
        ASSERT_TRUE(game.connect(server.gamePort()));
        game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(tickets, 1));
        ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_EnterMain)));
        ASSERT_TRUE(game.last<pkt::SC_InitGuideData>(guideId).has_value()) << "the burst carries the guide";
        EXPECT_TRUE(game.last<pkt::SC_InitGuideData>(guideId)->list.empty());
        // 1, 32 and 33 lie on the edges of the first two 32-bit words. 0 is below the first
        // position, and 4000000000 would stretch the list to 125 million words if it were taken.
        for (std::uint32_t pos : {1u, 32u, 33u, 0u, 4000000000u}) {
            pkt::CS_ChangeGuideData step;
            step.pos = pos;
            game.send(packetId(PktType::CS_ChangeGuideData), step);
        }
        // Guide steps get no reply, so the answered ping is what shows that they were handled
        // before the connection closes.
        game.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{});
        ASSERT_TRUE(game.waitFor(packetId(PktType::C2S_Ping)));
    }
    WireClient again(server);
    ASSERT_TRUE(again.connect(server.gamePort()));
    again.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(tickets, 1));
    ASSERT_TRUE(again.waitFor(packetId(PktType::S2C_EnterMain)));
    const auto guide = again.last<pkt::SC_InitGuideData>(guideId);
    ASSERT_TRUE(guide.has_value());
    // Position p is bit (p - 1) % 32 of word (p - 1) / 32. So 1 and 32 set bits 0 and 31 of the
    // first word, giving 0x80000001, and 33 sets bit 0 of the second, giving 1.
    EXPECT_EQ(guide->list, (std::vector<std::uint32_t>{0x80000001u, 1u}))
        << "0 and far-off positions ignored";
}

TEST_F(DevServerTest, UnknownTicketsAreRefusedAndAnAccountWithoutARoleGetsTheNoRoleNotice) {
    WireClient game(server);
    ASSERT_TRUE(game.connect(server.gamePort()));
    // The user id is a real account's and just the verify code is made up, so the code alone must
    // decide the refusal.
    pkt::SC_LoginReply forged;
    forged.appid = 1;
    forged.userid = 1001;
    forged.verifycode = "forged";
    game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(forged, 1));
    ASSERT_TRUE(game.waitFor(packetId(EScriptPacketType::EPacket_SC_LoginGame)));
    EXPECT_EQ(game.last<pkt::SC_LoginGame>(packetId(EScriptPacketType::EPacket_SC_LoginGame))->Result,
              static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_VerifyCodeError));

    const pkt::SC_LoginReply tickets = enterRequest("hero001", kHeroPassword);
    // Sent on the connection that was just refused: a failed login leaves it open for another try.
    // The account has its role on server 1, so server 2 has none to enter with.
    game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(tickets, 2));
    ASSERT_TRUE(game.waitFor(packetId(EScriptPacketType::EPacket_CS_recvHaveRole)));
    EXPECT_EQ(game.count(packetId(PktType::S2C_EnterMain)), 0);

    pkt::CS_RandNamePacket dice;
    dice.sex = 0;
    game.send(packetId(EScriptPacketType::EPacket_CS_RandomName), dice);
    ASSERT_TRUE(game.waitFor(packetId(EScriptPacketType::EPacket_SC_RandomName)));
    const std::string name =
        game.last<pkt::SC_RandNamePacket>(packetId(EScriptPacketType::EPacket_SC_RandomName))->name;
    EXPECT_FALSE(name.empty());

    // Uses the name the server rolled, which must be one it also accepts for a new role.
    pkt::CS_LoginCreateRole create;
    create.PlayerName = name;
    create.Sex = 0;
    game.send(packetId(EScriptPacketType::EPacket_CS_CreateRole), create);
    // Creating the role leads straight into the game, without a second login request.
    ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_EnterMain)));
    EXPECT_EQ(game.last<pkt::SC_LoginCreateRole>(packetId(EScriptPacketType::EPacket_SC_CreateRole))->Result,
              static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_Succ));
    EXPECT_EQ(game.last<pkt::S2C_InitData>(packetId(PktType::S2C_InitData))->job, 0);

    game.send(packetId(EScriptPacketType::EPacket_CS_CreateRole), create);
    // The first creation's reply is still held, so the test waits for the count to reach 2 before
    // it reads the newest.
    game.pump([&] { return game.count(packetId(EScriptPacketType::EPacket_SC_CreateRole)) == 2; });
    EXPECT_EQ(game.last<pkt::SC_LoginCreateRole>(packetId(EScriptPacketType::EPacket_SC_CreateRole))->Result,
              static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_HasChar));
}

TEST_F(DevServerTest, AnswersPingsAndAwaitedRepliesLeavesUnknownRequestsUnanswered) {
    const pkt::SC_LoginReply tickets = enterRequest("hero001", kHeroPassword);
    WireClient game(server);
    ASSERT_TRUE(game.connect(server.gamePort()));
    game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(tickets, 1));
    ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_EnterMain)));

    pkt::C2S_Ping ping;
    ping.Ping = 12345;
    // The ping ids are used against their names: the client sends under S2C_Ping and the answer
    // comes back under C2S_Ping with the same number.
    game.send(packetId(PktType::S2C_Ping), ping);
    ASSERT_TRUE(game.waitFor(packetId(PktType::C2S_Ping)));
    EXPECT_EQ(game.last<pkt::C2S_Ping>(packetId(PktType::C2S_Ping))->Ping, 12345u);

    game.send(packetId(PktType::CS_SMMine), pkt::CS_SMMine{});
    EXPECT_TRUE(game.waitFor(packetId(PktType::SC_SMMine))) << "an awaited reply of the enter-main burst";

    game.clear();
    game.send(packetId(PktType::CS_WingInlay), pkt::CS_WingInlay{});
    // An answer that should not come cannot be waited for, so the connection is given time to
    // settle before the frames are found empty.
    game.settle();
    EXPECT_TRUE(game.frames().empty()) << "an unknown request is left unanswered";
    // Without this the empty result could also mean that the request had not arrived.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_WingInlay)), 1) << "but it is recorded";
}

TEST_F(DevServerTest, TestHandlersReplaceTheBuiltInOnesAndPushReachesTheNewestConnection) {
    int seen = 0;
    // The handler takes the place of the built-in login, so the empty tickets sent below are not
    // checked. It counts through a reference to `seen`, and the message reaches it already
    // decoded.
    server.on<pkt::CS_LoginGame>(packetId(EScriptPacketType::EPacket_CS_LoginGame),
                                 [&](devserver::Session& session, const pkt::CS_LoginGame& msg) {
                                     ++seen;
                                     EXPECT_EQ(msg.gsid, 9u);
                                     pkt::SC_LoginQueue queue;
                                     queue.pos = 3;
                                     server.send(session, packetId(EScriptPacketType::EPacket_SC_LoginQueue),
                                                 queue);
                                 });
    WireClient game(server);
    ASSERT_TRUE(game.connect(server.gamePort()));
    game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(pkt::SC_LoginReply{}, 9));
    ASSERT_TRUE(game.waitFor(packetId(EScriptPacketType::EPacket_SC_LoginQueue)));
    EXPECT_EQ(seen, 1);
    // A request answered by a test's handler is recorded just like one answered by the server
    // itself.
    EXPECT_EQ(server.lastReceived<pkt::CS_LoginGame>(packetId(EScriptPacketType::EPacket_CS_LoginGame))->gsid,
              9u);

    pkt::SC_PlayerMoneyModify change;
    change.mtype = RewardType::liquan;
    change.change = -5;
    // The push reaches this connection although no role ever entered on it; having the newest game
    // session is enough. The negative change must arrive with its sign.
    ASSERT_TRUE(server.push(packetId(PktType::S2C_PlayerMoneyModify), change));
    ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_PlayerMoneyModify)));
    EXPECT_EQ(game.last<pkt::SC_PlayerMoneyModify>(packetId(PktType::S2C_PlayerMoneyModify))->change, -5);

    server.closeSide(devserver::Side::Game);
    EXPECT_TRUE(game.pump([&] { return game.closed(); })) << "a test can drop the connection";
}

// The SDK-shaped text of an own account (the client's on a desktop names its account so too).
nlohmann::json sdkText(const std::string& user, const std::optional<std::string>& token) {
    nlohmann::json data{{"userIdentity", user}, {"sdk", 0}};
    // Without a value the key is left out of the JSON, which the server has to handle separately
    // from a token that is there but wrong.
    if (token) {
        data["token"] = *token;
    }
    return {{"event", "createUser"}, {"login", 0}, {"dataJson", data}};
}

TEST_F(DevServerTest, AnSdkShapedLoginNeedsTheAccountsDigestAndMakesNoAccount) {
    // The unknown names look like what a server that makes accounts on demand would take. The last
    // case pairs such a name with another account's valid digest.
    const struct {
        const char* what;
        std::string user;
        std::optional<std::string> token;
        bool admitted;
    } cases[] = {
        {"the account's digest", "hero001", kHeroPassword, true},
        {"another digest", "hero001", engine::Crypto::md5Hex("wrong"), false},
        {"no token", "hero001", std::nullopt, false},
        {"an empty token", "hero001", "", false},
        {"the next name in order, unknown", "dev10001", "", false},
        {"an unknown name with some digest", "stranger", kHeroPassword, false},
    };
    const std::size_t accounts = server.accounts().size();
    WireClient login(server);
    ASSERT_TRUE(login.connect(server.loginPort()));
    for (const auto& c : cases) {
        // Both kinds of reply are counted from zero for each case, since all six share one
        // connection.
        login.clear();
        login.send(kLogin, loginText(sdkText(c.user, c.token)));
        // Waits for either answer, so that a wrong verdict shows up in the checks below instead of
        // as a timeout.
        ASSERT_TRUE(login.pump([&] {
            return login.count(packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer)) +
                       login.count(packetId(EScriptPacketType::EPacket_SC_LoginResult)) >
                   0;
        })) << c.what;
        EXPECT_EQ(login.count(packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer)), c.admitted ? 1 : 0)
            << c.what;
        if (!c.admitted) {
            EXPECT_EQ(
                login.last<pkt::SC_LoginResultPacket>(packetId(EScriptPacketType::EPacket_SC_LoginResult))
                    ->errcode,
                1u)
                << c.what;
        }
    }
    EXPECT_EQ(server.accounts().size(), accounts) << "a login makes no account";
    EXPECT_EQ(server.accounts().byName("stranger"), nullptr);
}

TEST_F(DevServerTest, AnAccountWithoutADigestAdmitsNobodyAndCannotBeGivenOne) {
    // Made directly in the store, because this state is the starting point of the test and not
    // something a client is shown to reach.
    const std::uint32_t userId = server.accounts().create("legacy", "").userId;
    WireClient login(server);
    ASSERT_TRUE(login.connect(server.loginPort()));
    // Both shapes of login text are tried, as each carries the digest under a key of its own.
    for (const nlohmann::json& text : {accountText("legacy", "", 0), sdkText("legacy", "")}) {
        login.clear();
        login.send(kLogin, loginText(text));
        ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::EPacket_SC_LoginResult))) << text.dump();
    }
    // Changing the password is refused as well: otherwise the first to ask could take over an
    // account that has nothing to prove ownership with.
    login.send(
        kLogin,
        loginText(
            {{"event", "editPass"},
             {"dataJson",
              {{"uid", userId}, {"oldPassword", ""}, {"newPassword", engine::Crypto::md5Hex("mine")}}}}));
    ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::ELoginPacket_ChangePwd)));
    EXPECT_EQ(login.last<pkt::SC_ChangePwd>(packetId(EScriptPacketType::ELoginPacket_ChangePwd))->errcode,
              1u);
    // The reply's code could be right while the store had changed, so the account itself is looked
    // up too.
    EXPECT_EQ(server.accounts().byId(userId)->password, "");
}

class DevServerTicketTest : public DevServerTest {
  protected:
    void SetUp() override {
        // The clock is fixed before the base class starts the server, so no ticket is issued under
        // the real time. The base `SetUp` has to be called by hand because this one overrides it.
        engine::Clock::setFixed(1'800'000'000);
        DevServerTest::SetUp();
    }
    // The clock is shared by the whole process; left fixed, it would carry over into the tests
    // that run afterwards.
    void TearDown() override { engine::Clock::useSystemClock(); }

    // Logs in on a new game connection; the first answer of the login (the result or the burst's first).
    std::unique_ptr<WireClient> enter(const pkt::SC_LoginReply& tickets, std::uint32_t gsid = 1) {
        // Held by pointer so that a test can end the connection at a moment of its choosing by
        // resetting it.
        auto game = std::make_unique<WireClient>(server);
        EXPECT_TRUE(game->connect(server.gamePort()));
        game->send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(tickets, gsid));
        EXPECT_TRUE(game->pump([&] {
            return game->count(packetId(EScriptPacketType::EPacket_SC_LoginGame)) +
                       game->count(packetId(EScriptPacketType::EPacket_CS_recvHaveRole)) >
                   0;
        }));
        // The result is ignored on purpose. A refused login does not bring S2C_EnterMain, so for
        // it this wait runs its 300 milliseconds, and `admitted` judges afterwards.
        game->pump([&] { return game->count(packetId(PktType::S2C_EnterMain)) > 0; },
                   std::chrono::milliseconds(300));
        return game;
    }
    static bool admitted(const WireClient& game) { return game.count(packetId(PktType::S2C_EnterMain)) == 1; }
    // Lets the server see a closed connection.
    void closeAndSettle(std::unique_ptr<WireClient>& game) {
        game.reset();
        WireClient(server).settle(std::chrono::milliseconds(100));
    }
};

TEST_F(DevServerTicketTest, AnUnusedTicketLapsesAndAUsedOneOnlyResumesItsOwnSessionForAWhile) {
    const pkt::SC_LoginReply stale = enterRequest("hero001", kHeroPassword);
    // One step past the life of a ticket that was not used.
    engine::Clock::advance(devserver::AccountStore::kTicketLife + 1);
    EXPECT_FALSE(admitted(*enter(stale))) << "an unused ticket lapses";

    const pkt::SC_LoginReply tickets = enterRequest("hero001", kHeroPassword);
    auto game = enter(tickets);
    ASSERT_TRUE(admitted(*game));
    // Three times the reconnect time passes while the session is open. That must not lapse the
    // ticket, because its time starts to run when the connection closes.
    engine::Clock::advance(devserver::AccountStore::kReconnectLife * 3);
    // The ticket was first used on server 1, so it is turned down for server 2 although its
    // session is still alive.
    EXPECT_FALSE(admitted(*enter(tickets, 2))) << "a used ticket is its server's";
    closeAndSettle(game);
    // One step before the limit, counted from the close just above. Counted from the login it
    // would be long over.
    engine::Clock::advance(devserver::AccountStore::kReconnectLife - 1);
    game = enter(tickets);
    EXPECT_TRUE(admitted(*game)) << "a reconnect within its time resumes the session, however long it lasted";
    closeAndSettle(game);
    // The resumed session started the time afresh when it closed; one step past the limit the same
    // ticket is refused.
    engine::Clock::advance(devserver::AccountStore::kReconnectLife + 1);
    EXPECT_FALSE(admitted(*enter(tickets))) << "after its time the ticket lapses";
}

TEST_F(DevServerTicketTest, ASecondLoginToTheRoleEndsTheFirstSessionAndVoidsItsTicket) {
    const pkt::SC_LoginReply victim = enterRequest("hero001", kHeroPassword);
    auto first = enter(victim);
    ASSERT_TRUE(admitted(*first));
    // The same account logs in again and gets tickets of its own while the first session is still
    // open.
    const pkt::SC_LoginReply second = enterRequest("hero001", kHeroPassword);
    auto other = enter(second);
    ASSERT_TRUE(admitted(*other));
    EXPECT_TRUE(first->pump([&] { return first->closed(); })) << "the first session is ended";
    EXPECT_EQ(first->count(packetId(PktType::SC_OtherClientLogin)), 1) << "and told why";
    // The role is left with a single session, so the two connections cannot both change it.
    EXPECT_EQ(server.sessions(devserver::Side::Game).size(), 1u);
    EXPECT_FALSE(other->closed());

    // This is well within the reconnect time, as the clock has not moved; the ticket is refused
    // because the second login voided it.
    EXPECT_FALSE(admitted(*enter(victim))) << "the first session's ticket enters no more";
    EXPECT_FALSE(other->closed()) << "nor does its try end the second session";
    // Here the ticket belongs to the live session itself. It is let in even though the old
    // connection is still open, as after a drop the server has not noticed yet, and the old one is
    // then closed.
    auto again = enter(second);
    EXPECT_TRUE(admitted(*again)) << "a reconnect with the live ticket takes the session over";
    EXPECT_TRUE(other->pump([&] { return other->closed(); }));
}

TEST_F(DevServerTest, ASessionWithoutARoleReachesNothingButTheLoginRoad) {
    WireClient game(server);
    ASSERT_TRUE(game.connect(server.gamePort()));
    pkt::CS_TeamInviteOne invite;
    invite.teamtype = 1;
    invite.targetId = "role-1-1001";
    game.send(packetId(PktType::CS_TeamInviteOne), invite);
    game.send(packetId(PktType::CS_SMMine), pkt::CS_SMMine{});
    // Sent after the two requests that need a role. Once it is answered, those have been read, so
    // a single frame in total means that they were passed over.
    game.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{7});
    ASSERT_TRUE(game.waitFor(packetId(PktType::C2S_Ping))) << "the server lives, and pings are answered";
    EXPECT_EQ(game.frames().size(), 1u) << "nothing else is";

    // Logged in to a server where the account has no role yet: still only the road's requests.
    const pkt::SC_LoginReply tickets = enterRequest("hero001", kHeroPassword);
    // Server 2 again, where this account has no role: the tickets are accepted, but the session
    // stays without one.
    game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), gameLogin(tickets, 2));
    ASSERT_TRUE(game.waitFor(packetId(EScriptPacketType::EPacket_CS_recvHaveRole)));
    game.clear();
    game.send(packetId(PktType::CS_SMMine), pkt::CS_SMMine{});
    // A random name belongs to making a role, so it is answered at this stage. It follows the
    // refused request and so also marks the point where that one has been dealt with.
    game.send(packetId(EScriptPacketType::EPacket_CS_RandomName), pkt::CS_RandNamePacket{1});
    ASSERT_TRUE(game.waitFor(packetId(EScriptPacketType::EPacket_SC_RandomName)));
    EXPECT_EQ(game.frames().size(), 1u);
}

TEST(DevServerState, AccountsMadeAtRunTimeSurviveARestart) {
    const auto state =
        std::filesystem::temp_directory_path() / ("hg_devserver_" + std::to_string(::getpid()) + ".json");
    // A file left by an earlier process with the same id would bring its own accounts into the
    // test.
    std::filesystem::remove(state);
    devserver::Options options;
    options.statePath = state.string();
    std::string name;
    {
        // The first server is destroyed at the end of this block, so the second one can know the
        // account from the state file alone.
        DevServer server(options);
        ASSERT_TRUE(server.start());
        // The server picks the name, so it is copied out here to look the account up after the
        // restart.
        name = server.accounts().create("", engine::Crypto::md5Hex("123456")).username;
        server.accounts().createRole(*server.accounts().byName(name), 3, "风行者", 1, 100);
    }
    DevServer again(options);
    ASSERT_TRUE(again.start());
    const devserver::Account* account = again.accounts().byName(name);
    // Both assertions end the test on a null pointer, since the account and then its role are
    // dereferenced below.
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->roleOn(3), nullptr);
    EXPECT_EQ(account->roleOn(3)->name, "风行者");
    // The check for taken names must know the loaded roles too, or another player could take the
    // name on server 3 after a restart.
    EXPECT_TRUE(again.accounts().nameTaken(3, "风行者"));
    std::filesystem::remove(state);
}

}  // namespace
