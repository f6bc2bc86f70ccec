/*
 * Drives the client's connection logic against an in-memory transport, with the test playing the
 * server through peer_. Connects, sends and pushed messages take effect when the shared NetManager
 * is polled, so the tests act, poll and then look at the state, the frames sent or the hooks
 * called. The user interface is replaced by CoreHooks lambdas that write to the fixture's fields,
 * so layers, boxes and guide restarts can be checked without a scene. LoginMgr's flags and the
 * awaited reply id are shared state that carries over from one step of a test to the next.
 */
#include "app/network/LoginMgr.h"
#include "engine/net/ErasedCodecOf.h"
#include "engine/net/MemoryTransport.h"
#include "game/core/CoreFixture.h"

#include <vector>

// One small message type stands for every id in these tests, because the rules under test depend
// on the id and not on the content.
HG_SCHEMA(CoreTestMessage, (uint32_t, value));
// The comma expression registers the codec while the program's globals are initialised, before a
// test can send the message. The constant itself is not read, hence maybe_unused.
[[maybe_unused]] const bool coreTestCodecRegistered =
    (engine::net::registerErasedCodec<CoreTestMessage>(), true);

namespace {

class ConnectionTest : public CoreFixture {
  protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The pair is two ends of one connection: the transport moves into the manager, and the
        // peer stays here to act as the server.
        auto [transport, peer] = engine::net::MemoryTransport::createPair();
        peer_ = peer;
        net().setTransport(std::move(transport));
        NetInit::onModuleLoad();
        auto& hooks = CoreHooks::get();
        hooks.hasRunningScene = [] { return true; };
        hooks.isLoginScene = [this] { return loginScene_; };
        // The two scene answers are opposites of one flag, so a test switches between login and
        // main scene by changing loginScene_ alone.
        hooks.isMainScene = [this] { return !loginScene_; };
        hooks.showWaitingLayer = [this] {
            waitingLayer_ = true;
            ++waitingShown_;
        };
        hooks.isWaitingLayerVisible = [this] { return waitingLayer_; };
        hooks.hideWaitingLayer = [this] { waitingLayer_ = false; };
        hooks.isGuideLoaded = [] { return true; };
        hooks.reStartGuide = [this] { ++guideRestarts_; };
        // Boxes and tips go into one list with a prefix for their kind, so a test can compare
        // kind, text and order at once, and an empty list means that nothing was shown.
        hooks.showMsgBox = [this](int text) { boxes_.push_back("msgbox " + std::to_string(text)); };
        hooks.showReconnectBox = [this] { boxes_.push_back("reconnect"); };
        hooks.showTips = [this](const std::string& text) { boxes_.push_back("tip " + text); };
        // The two hosts differ so that lastHost() tells which server a connect went to.
        LoginMgr::get().LoginSeverIp = "login.host";
        LoginMgr::get().LoginSeverPort = 7001;
        LoginMgr::get().gameserverip = "game.host";
        LoginMgr::get().gameserverport = 7002;
    }

    static engine::net::NetManager& net() { return engine::net::NetManager::GetShareNetManager(); }
    void poll() { net().poll(); }
    void connectToLogin() {
        ConnectLoginServer(nullptr, true);
        // The connection is not open until the poll has handled the connect.
        poll();
        ASSERT_EQ(GetServerSatate(), NetStateOpen);
    }
    void connectToGame() {
        // The flag is set by hand so that a test can start on the game connection without going
        // through a login first.
        LoginMgr::get().isLoginServer = true;
        ConnectGameServer();
        poll();
        ASSERT_EQ(GetServerSatate(), NetStateOpen);
    }
    // Only registered ids reach the connection callback.
    void pushFromServer(int typeId) {
        // A new registration replaces the old handler, so the empty one is added only when the id
        // has none; a handler set by the test stays.
        if (ScriptPacketManager::GetScriptPacketDefine(typeId) == nullptr) {
            ScriptPacketManager::RegistScriptPacket<CoreTestMessage>(typeId, [](const CoreTestMessage&) {});
        }
        peer_->pushMessage(static_cast<std::uint16_t>(typeId), CoreTestMessage{});
        poll();
    }

    std::shared_ptr<engine::net::MemoryPeer> peer_;
    bool loginScene_ = true;
    bool waitingLayer_ = false;
    int waitingShown_ = 0;
    int guideRestarts_ = 0;
    std::vector<std::string> boxes_;
};

TEST_F(ConnectionTest, SendRules) {
    struct Case {
        const char* name;
        int typeId;
        int sendPacketNum;
        bool skipped;
        int awaited;
        std::size_t frames;
        bool waiting;
        int awaitedAfter;
    };
    // The number of copies depends on the sent id: 522 goes once although three are configured,
    // 523 goes three times, and 523 in NETPACKETSKIP goes once again. In the row for id 1 the 600
    // passed in is not taken over, so the awaited id stays at 0.
    const Case cases[] = {
        {"below 523 goes once", 522, 3, false, 0, 1, false, 0},
        {"523 goes SENDPACKETNUM times", 523, 3, false, 0, 3, false, 0},
        {"an id in NETPACKETSKIP goes once", 523, 3, true, 0, 1, false, 0},
        {"id 1 shows no waiting layer and keeps the awaited id", 1, 1, false, 600, 1, false, 0},
        {"an awaited id shows the waiting layer", 700, 1, false, 701, 1, true, 701},
    };
    connectToLogin();
    for (const Case& c : cases) {
        NetInit::reset();
        // Set after the reset, so that each row starts with the same login flag.
        LoginMgr::get().isLoginServer = true;
        Config::get().SENDPACKETNUM = c.sendPacketNum;
        if (c.skipped) {
            NETPACKETSKIP().insert(c.typeId);
        }
        waitingLayer_ = false;
        // Throws away frames left from the connect or the row before, so the count below covers
        // this send alone.
        peer_->takeSentFrames();
        SendGamePacket(c.typeId, CoreTestMessage{42}, c.awaited);
        poll();
        const auto sent = peer_->takeSentFrames();
        EXPECT_EQ(sent.size(), c.frames) << c.name;
        EXPECT_EQ(waitingLayer_, c.waiting) << c.name;
        EXPECT_EQ(getTargetRetCmd(), c.awaitedAfter) << c.name;
    }
}

// No connect is made here. The send leaves no trace: no waiting layer, no awaited id and no frame
// that could go out later.
TEST_F(ConnectionTest, SendingWhileClosedDoesNothing) {
    SendGamePacket(700, CoreTestMessage{}, 701);
    EXPECT_EQ(waitingShown_, 0);
    EXPECT_EQ(getTargetRetCmd(), 0);
    EXPECT_EQ(peer_->sentFrameCount(), 0u);
}

TEST_F(ConnectionTest, ReceiveRules) {
    connectToGame();
    int arrivals = 0;
    // Replies are counted through the wait list, which the test runs by calling
    // AsynMsgCall::heartbeat() after each push.
    AsynMsgCall::waitMsg(2, [&] { ++arrivals; });
    AsynMsgCall::waitMsg(701, [&] { ++arrivals; });

    // Id 2 is made the awaited reply on purpose: even a match must neither hide the layer nor end
    // a wait.
    SendGamePacket(700, CoreTestMessage{}, 2);
    pushFromServer(2);
    AsynMsgCall::heartbeat();
    EXPECT_TRUE(waitingLayer_) << "id 2 never hides the waiting layer";
    EXPECT_EQ(arrivals, 0) << "id 2 never reaches the reply waits";

    // The normal round: the send awaits 701, and its arrival hides the layer, sets the awaited id
    // back to 0, restarts the guide once and completes the wait for 701.
    SendGamePacket(700, CoreTestMessage{}, 701);
    pushFromServer(701);
    AsynMsgCall::heartbeat();
    EXPECT_FALSE(waitingLayer_);
    EXPECT_EQ(getTargetRetCmd(), 0);
    EXPECT_EQ(guideRestarts_, 1);
    EXPECT_EQ(arrivals, 1);

    SendGamePacket(700, CoreTestMessage{}, 702);
    // Hides the layer by hand between send and reply, as if something else had closed it. Clearing
    // the awaited id depends on the layer still being visible.
    waitingLayer_ = false;
    pushFromServer(702);
    EXPECT_EQ(getTargetRetCmd(), 702) << "an awaited reply arriving with the layer hidden leaves the id set";
    SendGamePacket(700, CoreTestMessage{}, 703);
    EXPECT_EQ(getTargetRetCmd(), 703) << "the next send replaces it";
}

TEST_F(ConnectionTest, PendingCallbacks) {
    std::vector<std::string> calls;
    ConnectToServer([&] { calls.push_back("open 1"); }, [&] { calls.push_back("fail 1"); }, false);
    // Made before any poll, so the first pair is still pending. It is replaced, and neither its
    // open nor its fail callback runs.
    ConnectToServer([&] { calls.push_back("open 2"); }, [&] { calls.push_back("fail 2"); }, false);
    poll();
    EXPECT_EQ(calls, (std::vector<std::string>{"open 2"})) << "only the second pair runs";

    calls.clear();
    // With connects on hold and no poll afterwards, the callback can only come from the connection
    // that is already open.
    peer_->setConnectMode(engine::net::MemoryPeer::ConnectMode::Hold);
    ConnectToServer([&] { calls.push_back("open at once"); }, nullptr, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"open at once"}))
        << "already open: the open callback runs at once";
}

TEST_F(ConnectionTest, StateTableAndLosses) {
    ConnectLoginServer(nullptr, true);
    poll();
    EXPECT_TRUE(LoginMgr::get().isLoginServer);
    EXPECT_EQ(peer_->lastHost(), "login.host");

    // Moves from login to game without a loss in between. The login flag must go off and the game
    // flag on, and the close this involves must not look like a failure to the player.
    ConnectGameServer();
    poll();
    EXPECT_EQ(peer_->lastHost(), "game.host");
    EXPECT_TRUE(LoginMgr::get().isGameServer);
    EXPECT_FALSE(LoginMgr::get().isLoginServer);
    EXPECT_TRUE(boxes_.empty()) << "the client's own close before the game server raises no box";

    loginScene_ = false;
    waitingLayer_ = true;
    // The peer breaks the game connection in the main scene. Both server flags are cleared, which
    // is why the later connect goes to the login host.
    peer_->failFromPeer();
    poll();
    EXPECT_FALSE(LoginMgr::get().isGameServer);
    EXPECT_FALSE(LoginMgr::get().isLoginServer);
    EXPECT_FALSE(waitingLayer_) << "a loss hides the waiting layer";
    EXPECT_EQ(boxes_, (std::vector<std::string>{"reconnect"}))
        << "outside the login scene: the reconnect box";

    ConnectLoginServer();
    poll();
    EXPECT_EQ(peer_->lastHost(), "login.host")
        << "after a loss on the game server a plain connect goes to login";

    // The same kind of loss in the login scene gives message 110013 instead of the reconnect box.
    loginScene_ = true;
    boxes_.clear();
    peer_->closeFromPeer();
    poll();
    EXPECT_EQ(boxes_, (std::vector<std::string>{"msgbox 110013"}));
}

TEST_F(ConnectionTest, EmptyHostShowsTheMaintenanceTip) {
    LoginMgr::get().LoginSeverIp.clear();
    ConnectLoginServer(nullptr, true);
    poll();
    EXPECT_EQ(boxes_, (std::vector<std::string>{"tip 服务器维护中!!!"}));
    // With no host the tip replaces the connect; the transport is not asked to connect at all.
    EXPECT_EQ(peer_->connectCount(), 0);
    EXPECT_TRUE(NetInit::hasPendingCallbacks()) << "the pending callbacks stay";
}

// Each connection takes what its own server sends: the login connection the heartbeat and the login server's
// replies (the walk-through notice comes from either server), the game connection the game server's part of
// the road and every game id; neither takes the requests the client sends.
TEST_F(ConnectionTest, EachConnectionTakesOnlyWhatItsOwnServerSends) {
    std::vector<int> handled;
    const int ids[] = {1, 2, 10, 11, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 100, 561, 562, 701};
    for (const int id : ids) {
        // Every id gets a handler, so a message missing from the results was dropped by the
        // connection rule and not for want of a registration.
        ScriptPacketManager::RegistScriptPacket<CoreTestMessage>(
            id, [&handled, id](const CoreTestMessage&) { handled.push_back(id); });
    }
    // Pushes all ids in one go and returns those that reached a handler, in order of arrival. The
    // list is cleared first, so each call stands alone.
    const auto receiveAll = [&] {
        handled.clear();
        for (const int id : ids) {
            peer_->pushMessage(static_cast<std::uint16_t>(id), CoreTestMessage{});
        }
        poll();
        return handled;
    };
    // Compared with the game list below, 1, 2 and 18 pass on both connections, while 10, 19, 23
    // and 25 pass on neither.
    const std::vector<int> login{1, 2, 11, 12, 17, 18};
    engine::LogCapture log;
    connectToLogin();
    EXPECT_EQ(receiveAll(), login);
    EXPECT_TRUE(log.containsError("S2C_EnterMain (562) arrived on the login connection"));
    EXPECT_TRUE(log.containsError("EPacket_SC_CreateRole (24) arrived on the login connection"))
        << "a login server cannot open role creation";
    EXPECT_EQ(GetServerSatate(), NetStateOpen) << "dropped, not a reason to close";

    // Empties the log so that the next error must come from the game connection.
    log.clear();
    connectToGame();
    EXPECT_EQ(receiveAll(), (std::vector<int>{1, 2, 18, 20, 21, 22, 24, 26, 27, 100, 561, 562, 701}))
        << "the game server's connection takes its part of the road and every game id";
    EXPECT_TRUE(log.containsError("EPacket_SC_LoginResult (11) arrived on the game connection"))
        << "a game server cannot answer for the login server";
    ConnectLoginServer(nullptr, true);
    poll();
    EXPECT_EQ(receiveAll(), login) << "the rule follows the connection";
}

TEST_F(ConnectionTest, ASecondHandlerReplacesTheFirst) {
    connectToGame();
    std::vector<std::string> calls;
    ScriptPacketManager::RegistScriptPacket<CoreTestMessage>(
        900, [&](const CoreTestMessage&) { calls.push_back("first"); });
    ScriptPacketManager::RegistScriptPacket<CoreTestMessage>(
        900, [&](const CoreTestMessage& m) { calls.push_back("second " + std::to_string(m.value)); });
    // The payload 5 appears in the expected text, so the check also shows that the message content
    // reached the handler.
    peer_->pushMessage(900, CoreTestMessage{5});
    poll();
    EXPECT_EQ(calls, (std::vector<std::string>{"second 5"}));
    EXPECT_NE(ScriptPacketManager::GetScriptPacketDefine(900), nullptr);
    EXPECT_EQ(ScriptPacketManager::GetScriptPacketDefine(901), nullptr);
    // A null handler is refused at registration, not when a message arrives.
    EXPECT_THROW(ScriptPacketManager::RegistScriptPacket<CoreTestMessage>(901, nullptr), std::exception);
}

}  // namespace
