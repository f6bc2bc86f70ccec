/*
 * Drives the login road message by message against a test client and checks what is sent, kept,
 * shown, logged or dropped. The fixture cases start in the login scene with a login connection,
 * push server answers, and read the outcome from LoginState, the windows, the log or watched
 * events. Order matters throughout: a game login has to be waiting before its answer, its queue
 * place or the no-role notice is taken, and role creation answers follow that notice. The plain
 * LoginStateTest cases need only a TestClient and cover server lookups and the parsing of the
 * server list. LoginState, LoginMgr and the first-battle flag are reached through global
 * accessors, so a case sets or resets what it later compares.
 */
#include "game/login/LoginFixture.h"
#include "support/EdgePayloads.h"

#include "app/ResLoadMgr.h"
#include "app/global/EVT.h"
#include "app/network/LoginMgr.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketCatalogue.h"
#include "app/public/PacketRoutes.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginServerEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Director.h"
#include "engine/net/Codec.h"
#include "engine/net/NetManager.h"
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The login messages over the in-memory transport: what goes out, and what each answer does.
class LoginMessagesTest : public LoginFixture {
  protected:
    // The module list is emptied before the login scene is entered, so a case that needs a pending
    // load has to set its own list afterwards.
    explicit LoginMessagesTest(TestClient::Phase phase = TestClient::Phase::Loaded)
        : LoginFixture(false, phase) {
        // Nothing loads behind the login screen: the login-phase cases stay before the module list.
        ResLoadMgr::setModuleList({});
        client.enterLoginScene();
        // A login-phase connection: the texts go out on it.
        connectLoginServer();
    }

    // Looks at the most recent login packet only and parses the JSON text inside it. The result is
    // empty when none was sent, so cases check it once before they dereference it directly.
    std::optional<nlohmann::json> lastText() {
        const auto packet = client.lastSent<pkt::CS_LoginPacket>(static_cast<PacketId>(kLogin));
        if (!packet) {
            return std::nullopt;
        }
        return nlohmann::json::parse(packet->LoginStr);
    }
    // Takes ids of the script enumeration; messages of PktType go through client.push directly.
    // Several cases read the state right after this call without a step, so they rely on the
    // message being handled by the time it returns.
    template <engine::net::Schema S>
    void answer(EScriptPacketType id, const S& msg) {
        client.push(static_cast<PacketId>(packetId(id)), msg);
    }

    // The game login sent, on the game connection: its answers are taken from here on.
    void logInToGameServer() {
        // Connects only when no open game connection exists. A case can therefore call this again
        // to start a further game login on the same connection, or after a result has thrown the
        // client back to the login.
        if (GetServerSatate() != NetStateOpen || !LoginMgr::get().isGameServer) {
            client.connectGameServer();
        }
        // The second ticket field is the user id and the third the verify code.
        CSLoginGame(GameTickets{1, 7, "v1"});
    }
    // The server's no-role notice after the game login: role creation's answers are taken.
    void askedForARole() {
        // The game login has to come first: without one waiting, the no-role notice is dropped
        // with an error line.
        logInToGameServer();
        answer(EScriptPacketType::EPacket_CS_recvHaveRole, pkt::SC_EmptPacket{});
    }

    static constexpr std::uint16_t kLogin = packetId(EScriptPacketType::EPacket_CS_Login);
};

// At the login screen, before the module list behind it has loaded.
class LoginPhaseMessagesTest : public LoginMessagesTest {
  protected:
    // The base constructor still empties the module list; only the phase the client starts in
    // differs.
    LoginPhaseMessagesTest() : LoginMessagesTest(TestClient::Phase::Login) {}
};

TEST_F(LoginMessagesTest, LoginTextsCarryTheAccountAndAwaitTheRightReply) {
    // The third argument ends up as the text's "login" member: 0 is the account query, and leaving
    // it out sends 1, the enter request. The awaited reply follows from it, S2C_EnterMain for 1
    // and EPacket_SC_ReplyLoginServer for 0.
    CSSendLogin("", "digest", 0);
    EXPECT_FALSE(lastText()) << "an empty user name sends nothing";
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));

    CSSendLogin("hero001", "d1gest");
    auto text = lastText();
    ASSERT_TRUE(text);
    EXPECT_EQ((*text)["login"], 1) << "two arguments send the enter request";
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::S2C_EnterMain));
    EXPECT_EQ((*text)["event"], "login");
    EXPECT_EQ((*text)["device"], 1);
    EXPECT_EQ((*text)["channel"], 0) << "desktop builds send the number 0";
    EXPECT_EQ((*text)["dataJson"]["username"], "hero001");
    EXPECT_EQ((*text)["dataJson"]["password"], "d1gest");
    EXPECT_EQ((*text)["userid"], "") << "no user id before the first answer";

    CSSendLogin("hero001", "d1gest", 0);
    EXPECT_EQ((*lastText())["login"], 0);
    EXPECT_EQ(getTargetRetCmd(), packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer));
}

TEST_F(LoginPhaseMessagesTest, OnlyTheLastLoginBeforeTheModulesLoadIsSent) {
    // Two modules are listed but loading is not started, so the list counts as unfinished and both
    // logins below have to be held back.
    ResLoadMgr::setModuleList({"app/test/one", "app/test/two"});
    CSSendLogin("first", "a", 0);
    CSSendLogin("second", "b", 0);
    EXPECT_FALSE(lastText()) << "nothing goes before the module list is loaded";
    ResLoadMgr::start();
    client.runFor(0.5);
    ASSERT_TRUE(lastText());
    EXPECT_EQ((*lastText())["dataJson"]["username"], "second");
    // A count of one shows that the second login replaced the held one. A queue that sent both in
    // order would also end with "second" as the last text.
    EXPECT_EQ(client.sentCount(static_cast<PacketId>(kLogin)), 1u);
}

TEST_F(LoginMessagesTest, TheAccountQueryAnswerOrdersRolesAndStoresNoServerWithoutThem) {
    pkt::SC_ReplyLoginServer reply;
    reply.userId = 7;
    reply.verifycode = "v1";
    // The last field is the login time: 100, 300 and 200 for servers 1, 2 and 3, so sorting from
    // the highest down gives 2, 3, 1.
    reply.loginedList = {{1, 10, "老", 100}, {2, 20, "新", 300}, {3, 30, "中", 200}};
    // Watching has to begin before the answer is pushed, since the connect event is raised while
    // the answer is handled.
    auto& connects = watch(EVT::CONNECT);
    answer(EScriptPacketType::EPacket_SC_ReplyLoginServer, reply);
    ASSERT_TRUE(LoginState::get().loginedList);
    std::vector<std::uint32_t> order;
    for (const auto& role : *LoginState::get().loginedList) {
        order.push_back(role.Gsid);
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 3, 1})) << "latest login first";
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_EQ(GlobalFun::GetKey(Login_UserAreaData), "");

    // The same reply without roles stores "0" as the recent server, a value readRecentAreaData
    // answers with no server.
    reply.loginedList.clear();
    answer(EScriptPacketType::EPacket_SC_ReplyLoginServer, reply);
    EXPECT_EQ(GlobalFun::GetKey(Login_UserAreaData), "0");
    CSSendLogin("hero001", "d", 0);
    EXPECT_EQ((*lastText())["userid"], 7) << "later texts carry the ids";
    EXPECT_EQ((*lastText())["verifycode"], "v1");
}

TEST_F(LoginMessagesTest, GameLoginResultsAndRoleCreationResults) {
    // newLoginScene tells whether the current scene object is replaced; an empty box means that no
    // message box may be shown.
    struct LoginCase {
        std::uint32_t result;
        bool newLoginScene;
        std::optional<std::string> box;
    };
    for (const LoginCase& c :
         {LoginCase{2, true, std::nullopt}, LoginCase{10, false, std::string("登陆返回错误ID:10")},
          LoginCase{42, false, std::string("登陆返回错误ID:42")}, LoginCase{1, false, std::nullopt}}) {
        // Read anew on each turn because result 2 replaces the scene. A pointer taken once before
        // the loop would make the later results look like scene changes too.
        GameScene* before = GameScene::current();
        // The box of the turn before is closed and a step run, or the one from result 42 would
        // still be showing when result 1 expects none.
        client.close(eUI::UI_CommonUIMsgBox);
        client.step();
        // Each result answers a login of its own, so a new one is sent on each turn.
        logInToGameServer();
        pkt::SC_LoginGame msg;
        msg.Result = c.result;
        answer(EScriptPacketType::EPacket_SC_LoginGame, msg);
        client.step();
        EXPECT_EQ(GameScene::current() != before, c.newLoginScene) << c.result;
        EXPECT_EQ(client.isShown(eUI::UI_CommonUIMsgBox), c.box.has_value()) << c.result;
        if (c.box) {
            EXPECT_EQ(client.text("//Label_content"), *c.box);
        }
    }
    struct RoleCase {
        std::uint32_t result;
        bool box;
    };
    // Asked for once, outside the loop: a refused creation leaves the role creation waiting, so
    // three refusals and then the acceptance can follow a single notice.
    askedForARole();
    for (const RoleCase& c : {RoleCase{3, true}, RoleCase{5, true}, RoleCase{9, false}}) {
        client.close(eUI::UI_CommonUIMsgBox);
        client.step();
        // Opened by hand so that the check after the answer shows the answer closing it. That
        // holds for result 9 as well, which shows no box.
        client.open(eUI::UI_WAITINGLAYER);
        pkt::SC_LoginCreateRole msg;
        msg.Result = c.result;
        answer(EScriptPacketType::EPacket_SC_CreateRole, msg);
        EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER)) << c.result;
        EXPECT_EQ(client.isShown(eUI::UI_CommonUIMsgBox), c.box) << c.result;
    }
    // The three refusals must not have set the flag; only the accepted creation below does.
    EXPECT_FALSE(BattleManager::isFirstBattle());
    pkt::SC_LoginCreateRole created;
    created.Result = 1;
    created.PlayerCreateTime = 1234;
    answer(EScriptPacketType::EPacket_SC_CreateRole, created);
    EXPECT_TRUE(BattleManager::isFirstBattle());
    EXPECT_EQ(UiTable::row(eUI::UI_StoryTalk)->UiType, 3) << "the first battle's talks go to the third layer";
    EXPECT_EQ(LoginState::get().PlayerCreateTime, 1234);
}

// The game server's part of the road is taken only where the road is. Replayed from the main scene, the
// login of a new role used to open role creation over the city, show the login as refused, and enter the
// main scene again with the first battle.
TEST_F(LoginMessagesTest, TheRoadsMessagesAreDroppedOutsideTheirPlace) {
    // The whole road is walked first, from the notice through role creation into the main scene,
    // so the replays meet a client that has no game login waiting.
    askedForARole();
    CSCreateRole("星河", 1);
    pkt::SC_LoginCreateRole created;
    created.Result = 1;
    answer(EScriptPacketType::EPacket_SC_CreateRole, created);
    client.push(PktType::S2C_EnterMain, pkt::S2C_EnterMain{});
    client.step();
    GameScene* city = GameScene::current();
    ASSERT_TRUE(city != nullptr && city->isMainScene);
    // The accepted creation set this flag. It is cleared, and the role window closed, so that
    // either one turning up again can only come from a replay.
    BattleManager::setFirstBattle(false);
    client.close(eUI::UI_Login_CreateRole);
    client.step();

    // The label is more than a trace text: the expected log line is built from it, so it has to
    // match the client's wording exactly.
    struct Replay {
        const char* what;
        std::function<void()> push;
    };
    pkt::SC_LoginGame refused;
    refused.Result = 0;
    // At the login, result 2 builds a new login scene, which makes it the answer most likely to
    // show if it were acted on in the city.
    pkt::SC_LoginGame noCache;
    noCache.Result = 2;
    // The lambdas hold the messages by reference, so created, refused and noCache have to outlive
    // the loop that runs them.
    const Replay replays[] = {
        {"the no-role notice",
         [&] { answer(EScriptPacketType::EPacket_CS_recvHaveRole, pkt::SC_EmptPacket{}); }},
        {"the game login's answer", [&] { answer(EScriptPacketType::EPacket_SC_LoginGame, refused); }},
        {"the game login's answer", [&] { answer(EScriptPacketType::EPacket_SC_LoginGame, noCache); }},
        {"the login queue's place",
         [&] { answer(EScriptPacketType::EPacket_SC_LoginQueue, pkt::SC_LoginQueue{}); }},
        {"the role creation's answer", [&] { answer(EScriptPacketType::EPacket_SC_CreateRole, created); }},
        {"a random name",
         [&] { answer(EScriptPacketType::EPacket_SC_RandomName, pkt::SC_RandNamePacket{"月华"}); }},
        {"S2C_EnterMain", [&] { client.push(PktType::S2C_EnterMain, pkt::S2C_EnterMain{}); }},
    };
    // Watched only from here, so both lists hold nothing but what the replays raise.
    auto& names = watch(EVT::LOGIN_RANDOM_NAME);
    auto& queue = watch(EVT::SHOW_WAITTING_TIPS);
    for (const Replay& replay : replays) {
        SCOPED_TRACE(replay.what);
        // Cleared for each replay because two of them share the label "the game login's answer";
        // the line of the first would otherwise satisfy the check for the second.
        client.log().clear();
        replay.push();
        // The step gives a scene change or window that is put off to the next frame the chance to
        // appear before the checks.
        client.step();
        EXPECT_TRUE(
            client.log().containsError(std::string(replay.what) + " came with no game login waiting"));
        EXPECT_EQ(GameScene::current(), city) << "the city stays";
        EXPECT_FALSE(client.isOpen(eUI::UI_Login_CreateRole));
        EXPECT_FALSE(client.isOpen(eUI::UI_CommonUIMsgBox));
        EXPECT_FALSE(BattleManager::isFirstBattle());
        EXPECT_TRUE(names.empty());
        EXPECT_TRUE(queue.empty());
    }
}

// The game login ends on its acceptance or on the no-role notice: an entry that comes before either builds
// no main scene (the account may have no role), and the no-role notice after it still opens role creation.
TEST_F(LoginMessagesTest, AnEntryBeforeTheGameLoginIsAnsweredEntersNothing) {
    GameScene* login = GameScene::current();
    logInToGameServer();
    client.log().clear();
    client.push(PktType::S2C_EnterMain, pkt::S2C_EnterMain{});
    client.step();
    EXPECT_TRUE(client.log().containsError(packetLabel(packetId(PktType::S2C_EnterMain)) +
                                           " came before the game login was answered"));
    EXPECT_EQ(GameScene::current(), login) << "no main scene without a role";
    EXPECT_FALSE(Game::get().enterMain);
    answer(EScriptPacketType::EPacket_CS_recvHaveRole, pkt::SC_EmptPacket{});
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_Login_CreateRole)) << "the no-role notice is taken";
    // The notice has ended the wait for the game login but the role does not exist yet, so the
    // entry is pushed again to cover this second stage.
    client.push(PktType::S2C_EnterMain, pkt::S2C_EnterMain{});
    client.step();
    EXPECT_EQ(GameScene::current(), login) << "nor while the role is being made";
    client.close(eUI::UI_Login_CreateRole);
    client.step();

    // A new game login is sent so that it can be accepted with result 1. The entry that follows is
    // the same message as the two dropped above; only the state before it differs.
    logInToGameServer();
    pkt::SC_LoginGame accepted;
    accepted.Result = 1;
    answer(EScriptPacketType::EPacket_SC_LoginGame, accepted);
    client.push(PktType::S2C_EnterMain, pkt::S2C_EnterMain{});
    client.step();
    GameScene* city = GameScene::current();
    EXPECT_TRUE(city != nullptr && city->isMainScene) << "the accepted login enters";
}

// Every message of the logged-in game in one burst, while the game login awaits its answer and again while
// its role is being made: none acts (no window, battle or scene over the login scene and the role window),
// each is dropped with a line, and the road goes on to the role window and into the city. The heartbeat
// stays out: it is taken on every connection, and a zero ping sends the client back to the login on purpose.
TEST_F(LoginMessagesTest, TheGamesMessagesBeforeTheLoginIsAnsweredAreDroppedAndTheRoadGoesOn) {
    const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
    // Sends one frame for each server message in the route table and compares scene, window order
    // and log with what they were before. A failed ASSERT inside leaves only this lambda, not the
    // test around it.
    const auto burst = [&](const char* stage) {
        SCOPED_TRACE(stage);
        const std::vector<WindowId> windows = client.order();
        GameScene* scene = GameScene::current();
        client.log().clear();
        std::vector<std::uint16_t> sent;
        for (const PacketRoute& route : packetRoutes()) {
            // Both ping ids are left out by id, whatever direction the table gives them.
            if (route.direction != PacketDirection::ServerToClient ||
                route.id == packetId(PktType::S2C_Ping) || route.id == packetId(PktType::C2S_Ping)) {
                continue;
            }
            // The registry's schema is preferred. A route whose message is not registered falls
            // back to a lookup by its schema name, so it still gets a well-formed body.
            const engine::net::SchemaInfo* schema = registry.schemaOf(route.id);
            schema = schema != nullptr ? schema : findSchema(route.schema);
            ASSERT_NE(schema, nullptr) << route.schema;
            // The bytes are built from the schema at run time because the loop has no C++ message
            // type to hand to client.push; they enter through the peer as a raw frame.
            const auto frame = engine::net::encodeRawFrame(route.id, edges::PayloadWriter({}).write(*schema));
            client.peer().pushBytes(std::vector<std::uint8_t>(frame.begin(), frame.end()));
            sent.push_back(route.id);
        }
        // Guards the count at the end: with an empty or wrongly filtered table, zero sent and zero
        // dropped would match and the burst would prove nothing.
        ASSERT_GT(sent.size(), 400u) << "the route table's server messages";
        engine::Director::get().runFor(3);
        EXPECT_EQ(GameScene::current(), scene) << "no scene and no battle is entered";
        EXPECT_EQ(client.order(), windows) << "no window opens";
        EXPECT_FALSE(Game::get().enterMain);
        // Each is dropped with its line; lines of one kind in a frame past the first few are counted.
        std::size_t dropped = 0;
        // A summary line stands for the number it names and any other matching line for one. Five
        // single lines and one with "(400 more like it)" would add up to 405.
        const std::regex counted(R"(\((\d+) more like it\))");
        for (const engine::LogCapture::Line& line : client.log().lines()) {
            if (line.level != engine::log::Level::Error ||
                line.text.find(" came before the game login was answered") == std::string::npos) {
                continue;
            }
            std::smatch more;
            dropped += std::regex_search(line.text, more, counted) ? std::stoul(more[1].str()) : 1;
        }
        // Equality catches both sides: a message that was acted on or dropped silently makes the
        // sum too small, and one reported twice makes it too large.
        EXPECT_EQ(dropped, sent.size());
        EXPECT_TRUE(client.log().containsError(packetLabel(sent.front()) + " came before the game login"));
    };
    GameScene* login = GameScene::current();
    logInToGameServer();
    burst("the game login awaits its answer");
    answer(EScriptPacketType::EPacket_CS_recvHaveRole, pkt::SC_EmptPacket{});
    client.step();
    // An ASSERT, since the second burst is only meaningful while the role window is open; its
    // window comparison then expects that window to stay.
    ASSERT_TRUE(client.isShown(eUI::UI_Login_CreateRole)) << "the road goes on to the role window";
    burst("the role is being made");
    EXPECT_TRUE(client.isShown(eUI::UI_Login_CreateRole));

    CSCreateRole("星河", 1);
    pkt::SC_LoginCreateRole created;
    created.Result = 1;
    answer(EScriptPacketType::EPacket_SC_CreateRole, created);
    client.log().clear();
    // An ordinary game message sent before the entry: once the role is created it has to be taken
    // without the error line, even though the main scene is not there yet.
    client.push(PktType::S2C_PlayerMoney, pkt::SC_PlayerMoney{});
    client.push(PktType::S2C_EnterMain, pkt::S2C_EnterMain{});
    client.step();
    EXPECT_FALSE(client.log().containsError("came before the game login was answered")) << "the role is in";
    GameScene* city = GameScene::current();
    EXPECT_TRUE(city != login && city != nullptr && city->isMainScene);
}

TEST_F(LoginMessagesTest, ARegistrationWithTheDefaultPasswordKeepsItInMemoryOnly) {
    pkt::SC_RegResult reg;
    reg.userid = 88;
    reg.username = "dev88";
    // The reply carries only the digest of the default password. The checks below expect the plain
    // text in LoginState's tmp and the digest under the stored key.
    reg.userpwd = engine::Crypto::md5Hex(LoginSettings::get().defaultPassword);
    answer(EScriptPacketType::ELoginPacket_SC_RegResult, reg);
    EXPECT_EQ(LoginState::get().tmp, LoginSettings::get().defaultPassword);
    EXPECT_EQ(GlobalFun::GetKey(Login_UserName), "dev88");
    EXPECT_EQ(GlobalFun::GetKey(Login_Pwd), reg.userpwd);
    // The case itself sends no login, so this text comes from the handling of the registration
    // answer: an account query, with "login" 0, for the new name.
    EXPECT_EQ((*lastText())["dataJson"]["username"], "dev88") << "the new account is queried";
    EXPECT_EQ((*lastText())["login"], 0);

    pkt::SC_RegResult refused;
    // The refusal carries just a code and a message. The stored name has to remain that of the
    // accepted registration above, and the message has to reach the log.
    refused.errcode = 3;
    refused.errmsg = "账号已存在";
    client.log().clear();
    answer(EScriptPacketType::ELoginPacket_SC_RegResult, refused);
    client.step();
    EXPECT_EQ(GlobalFun::GetKey(Login_UserName), "dev88") << "a refusal changes nothing";
    EXPECT_TRUE(client.log().contains("账号已存在"));
    EXPECT_FALSE(client.log().containsError("")) << "a name already taken is an ordinary answer";
}

TEST_F(LoginMessagesTest, TheGameLoginKeepsACopyOfItsTickets) {
    // The area's server id 5 differs from the first ticket field, 3, on purpose: the gsid sent
    // below has to come from the chosen area and not from the tickets.
    LoginState::get().selectArea(ServerEntry{5, "五区", "127.0.0.1", 1, 2, 1, 0, 0, 0});
    GameTickets tickets{3, 44, "code"};
    CSLoginGame(tickets);
    // Changed after the call, so a state that kept a reference or pointer to the caller's tickets
    // would show the new text in the last check.
    tickets.verifycode = "changed later";
    const auto sent = client.lastSent<pkt::CS_LoginGame>(
        static_cast<PacketId>(packetId(EScriptPacketType::EPacket_CS_LoginGame)));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->gsid, 5u);
    EXPECT_EQ(sent->mainversion, 10101u);
    EXPECT_EQ(sent->partnerversion, 10101u);
    EXPECT_EQ(LoginState::get().gameServerPacekt->verifycode, "code");
}

TEST_F(LoginMessagesTest, TheLoginQueueAndTheRandomNameBecomeEvents) {
    // A random name is taken only while a role is being made, hence the notice first.
    askedForARole();
    auto& names = watch(EVT::LOGIN_RANDOM_NAME);
    pkt::SC_RandNamePacket name;
    name.name = "风行者";
    answer(EScriptPacketType::EPacket_SC_RandomName, name);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].get<std::string>(0), "风行者");

    // The queue place belongs to a game login that still waits, and the notice above has ended the
    // first one, so another is sent before the place is pushed.
    logInToGameServer();
    auto& queue = watch(EVT::SHOW_WAITTING_TIPS);
    pkt::SC_LoginQueue place;
    place.pos = 17;
    answer(EScriptPacketType::EPacket_SC_LoginQueue, place);
    ASSERT_EQ(queue.size(), 1u);
    // The position becomes part of a finished text, passed as the event's first argument: 17 is
    // appended to the fixed wording.
    EXPECT_EQ(queue[0].get<std::string>(0), "当前排队位置：17");
}

TEST(LoginStateTest, LookupsRecentServerAndWhiteFlag) {
    TestClient client;
    LoginState& state = LoginState::get();
    EXPECT_TRUE(state.isShowWhiteName()) << "before the account query every server counts as visible";
    // With the account known not to be white, the answer turns to false.
    state.isWhiteAccoutnt = 0;
    EXPECT_FALSE(state.isShowWhiteName());

    state.setServerList(
        {ServerEntry{1, "一区", "h", 1, 2, 1, 0, 0, 0}, ServerEntry{2, "二区", "h", 2, 2, 1, 0, 0, 0}});
    struct Case {
        const char* stored;
        std::optional<std::int64_t> found;
    };
    // Only "2" names a listed server. "x" is not a number, and "9" is a number that no entry of
    // the list has; both give no server rather than an error.
    for (const Case& c : {Case{"2", 2}, Case{"0", std::nullopt}, Case{"", std::nullopt},
                          Case{"x", std::nullopt}, Case{"9", std::nullopt}}) {
        GlobalFun::SaveKey(Login_UserAreaData, c.stored);
        const ServerEntry* recent = state.readRecentAreaData();
        // The pointer is turned into an optional id so that a null result compares equal to an
        // expected nullopt.
        EXPECT_EQ(recent ? std::optional(recent->serverid) : std::nullopt, c.found) << c.stored;
    }
    // A list fetched later in the run is the one the lookups answer from.
    state.setServerList({ServerEntry{7, "七区", "h", 7, 2, 1, 0, 0, 0}});
    // Server 1 was in the first list, so its absence shows that setting a list replaces the old
    // one and does not merge with it.
    EXPECT_EQ(state.userFindServerAreaExist(1), nullptr);
    ASSERT_NE(state.userFindServerAreaExist(7), nullptr);
    EXPECT_EQ(state.userFindServerAreaExistIPAndPort("h", 7), 1u);

    // The entry is passed on from the state's own list, and the choice has to arrive in LoginMgr
    // as well. The tickets do the same below, where the numeric user id 99 is read back as the
    // text "99".
    state.selectArea(*state.userFindServerAreaExist(7));
    EXPECT_EQ(LoginMgr::get().curSelectArea.serverid, 7) << "the core sees the chosen server";
    state.setTickets(GameTickets{1, 99, "c"});
    EXPECT_EQ(LoginMgr::get().getUserId(), "99");
}

TEST(LoginStateTest, ParsingTheServerListLeavesOutIncompleteEntries) {
    TestClient client;
    // An empty result means the body as a whole is no list. Bad entries inside a list are counted
    // in errors instead and do not fail the parse.
    EXPECT_FALSE(parseServerList("<html>"));
    EXPECT_FALSE(parseServerList("{\"serverid\": 1}")) << "an object is not a list";
    // Five elements: the first two are kept, the second with its numbers as texts and without a
    // status. The third lacks an id, the fourth an address and port, and the fifth is no object,
    // which makes the three errors.
    const auto parsed = parseServerList(R"([{"serverid": 1, "name": "a", "ip": "h", "port": 1, "status": 3},
                                            {"serverid": "2", "name": "b", "ip": "h", "port": "2"},
                                            {"name": "no id", "ip": "h", "port": 3},
                                            {"serverid": 4, "name": "no address"}, 5])");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->entries.size(), 2u);
    EXPECT_EQ(parsed->errors, 3);
    EXPECT_EQ(parsed->entries[0].status, GameStatus_Stop);
    EXPECT_EQ(parsed->entries[1].serverid, 2) << "numeric texts are read as numbers";
    EXPECT_EQ(parsed->entries[1].visible, 0)
        << "a missing visible flag hides the server from ordinary accounts";
}

// A number member that is no whole number in its range leaves its entry out, as a wrong type does: a cast
// would pick server 1 for 1.5 and is undefined for 1e300.
TEST(LoginStateTest, NumbersOutOfTheirRangeLeaveTheirEntryOut) {
    TestClient client;
    // Takes a complete entry and sets one member, so a refusal can only be due to that member. The
    // number is parsed as JSON, which lets a row also supply a text, true or null with its own
    // type.
    const auto entry = [](const std::string& key, const std::string& number) {
        nlohmann::json item = nlohmann::json::parse(R"({"serverid": 1, "name": "a", "ip": "h", "port": 1})");
        item[key] = nlohmann::json::parse(number);
        return "[" + item.dump() + "]";
    };
    // Several rows sit right at a limit: 4294967296 is one more than 32 bits hold, and
    // 18446744073709551615 would turn into -1 in a signed 64-bit integer. 9223372036854775807 does
    // fit such an integer and is still refused, so firstopentime has a lower limit than its type.
    const std::pair<const char*, const char*> refused[] = {
        {"serverid", "1.5"},
        {"serverid", "1e300"},
        {"serverid", "-1"},
        {"serverid", "4294967296"},
        {"serverid", "18446744073709551615"},
        {"port", "0"},
        {"port", "70000"},
        {"port", "-1e300"},
        {"port", "\"8080.5\""},
        {"status", "1e10"},
        {"visible", "-1"},
        {"isTop", "0.5"},
        {"firstopentime", "1e19"},
        {"firstopentime", "9223372036854775807"},
        {"regStatus", "true"},
    };
    for (const auto& [key, number] : refused) {
        SCOPED_TRACE(std::string(key) + " " + number);
        engine::LogCapture log;
        const auto parsed = parseServerList(entry(key, number));
        // The parse itself succeeds; just the one entry is gone, counted as one error and named by
        // its member in the log.
        ASSERT_TRUE(parsed);
        EXPECT_TRUE(parsed->entries.empty());
        EXPECT_EQ(parsed->errors, 1);
        EXPECT_TRUE(log.containsError(std::string("has a ") + key + " that is no whole number in its range"));
    }
    // The accepted side of the same limits: 2.0 is a whole number despite its form, 4294967295 and
    // 65535 are the largest values next to refused ones, and null counts as a missing member and
    // reads as 0.
    const std::tuple<const char*, const char*, std::int64_t> kept[] = {
        {"serverid", "2.0", 2},   {"serverid", "4294967295", 4294967295},
        {"port", "65535", 65535}, {"firstopentime", "253402300799", 253402300799},
        {"visible", "null", 0},
    };
    for (const auto& [key, number, value] : kept) {
        SCOPED_TRACE(std::string(key) + " " + number);
        const auto parsed = parseServerList(entry(key, number));
        ASSERT_TRUE(parsed);
        ASSERT_EQ(parsed->entries.size(), 1u);
        const ServerEntry& read = parsed->entries[0];
        // Maps the JSON names to the fields read back. A row added above for another member needs
        // a line here, or at() throws.
        const std::map<std::string, std::int64_t> members{{"serverid", read.serverid},
                                                          {"port", read.port},
                                                          {"firstopentime", read.firstopentime},
                                                          {"visible", read.visible}};
        EXPECT_EQ(members.at(key), value);
    }
}

TEST(LoginStateTest, AHostileServerListIsBoundedInSizeEntriesAndLoggedErrors) {
    TestClient client;
    const std::string good = R"({"serverid": 1, "name": "a", "ip": "h", "port": 1})";
    // Joins count copies of the item with commas into a JSON array: two copies of 5 give [5,5].
    auto list = [](std::size_t count, const std::string& item) {
        std::string body = "[";
        for (std::size_t i = 0; i < count; ++i) {
            body += (i ? "," : "") + item;
        }
        return body + "]";
    };
    {
        engine::LogCapture log;
        // The padding is spaces, which JSON allows between elements, so length is what has to turn
        // this body away. The padding alone equals the limit, and the brackets, the entry and the
        // comma take it over.
        std::string huge = "[" + good + "," + std::string(kMaxServerListBytes, ' ') + "]";
        EXPECT_FALSE(parseServerList(huge)) << "too large a body is not parsed";
        EXPECT_TRUE(log.containsError("more than the"));
    }
    {
        // Every entry bad: a few are named, then one line counts the rest.
        engine::LogCapture log;
        // The number 5 is valid JSON but no server object, so each of the 2,000 elements is an
        // error and none ends the parse.
        const auto parsed = parseServerList(list(2'000, "5"));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->errors, 2'000);
        EXPECT_TRUE(parsed->entries.empty());
        // The log stays at a fixed length however long the list is: kLoggedBadEntries single lines
        // plus the one with the total, while errors still holds the full count.
        EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(kLoggedBadEntries) + 1);
        EXPECT_TRUE(log.containsError("2000 entries left out in all"));
    }
    {
        engine::LogCapture log;
        // Ten entries above the limit are cut off and the rest kept, with a line in the log. All
        // copies share server id 1, so the full count also shows that parsing does not remove
        // duplicates.
        const auto parsed = parseServerList(list(kMaxServerListEntries + 10, good));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->entries.size(), kMaxServerListEntries);
        EXPECT_TRUE(log.containsError("only the first"));
    }
}

}  // namespace
