#include "app/network/NetInit.h"

#include "app/global/AsynMsgCall.h"
#include "app/global/CoreHooks.h"
#include "app/network/LoginMgr.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "config/Config.h"
#include "engine/base/Log.h"

namespace {

// Which server the current connection was made to, fixed when it is made.
enum class Peer { None, LoginServer, GameServer };

struct State {
    ConnectCallback pendingOpen;
    ConnectCallback pendingFail;
    int awaitedId = 0;
    Peer peer = Peer::None;
};

State& state() {
    // kept across resets: reset in its place by TestClient::resetAll
    static State instance;
    return instance;
}

engine::net::NetManager& net() {
    return engine::net::NetManager::GetShareNetManager();
}

// Which server sends a login-phase id to the client: the login server its replies, the game server its part
// of the road (game login, queue, role check, role creation, random names), either one the walk-through
// notice; the requests the client sends come from neither. Nothing for an id not of the login kind.
enum class Sender : std::uint8_t { Neither, LoginServer, GameServer, Either };
std::optional<Sender> loginIdSender(std::uint16_t id) {
    if (packetIdKind(id) != PacketIdKind::Login) {
        return std::nullopt;
    }
    using enum EScriptPacketType;
    switch (static_cast<EScriptPacketType>(id)) {
        case EPacket_SC_LoginResult:
        case EPacket_SC_ReplyLoginServer:
        case EPacket_CS_LoginReply:
        case ELoginPacket_SC_RegResult:
        case ELoginPacket_ChangePwd:
        case ELoginPacket_Convert:
        case EPacket_SC_ServerList:
            return Sender::LoginServer;
        case EPacket_SC_WalkThrough:
            return Sender::Either;
        case EPacket_SC_LoginGame:
        case EPacket_SC_LoginQueue:
        case EPacket_CS_recvHaveRole:
        case EPacket_SC_CreateRole:
        case EPacket_SC_RandomName:
            return Sender::GameServer;
        case EPacket_CS_Login:
        case EPacket_CS_LoginGame:
        case EPacket_CS_CreateRole:
        case EPacket_CS_RandomName:
            return Sender::Neither;
    }
    return Sender::Neither;
}

// Each connection takes only what its own server sends on the road: the login server its replies and the
// heartbeat, the game server its part of the login road and the game's messages. A game message on the login
// connection would put the client in the main scene talking to the login server; the game server's part of
// the road there would let a login server open role creation; a login server's reply on the game connection
// would let the game server answer for the account server. Until the game login is answered (or the role it
// asked for is made), the account may have no role: a game message then would open windows, a battle or the
// main scene over the login scene and the role window.
bool acceptFrame(std::uint16_t id) {
    if (id == packetId(PktType::S2C_Ping) || id == packetId(PktType::C2S_Ping)) {
        return true;
    }
    const Peer peer = state().peer;
    const std::optional<Sender> sender = loginIdSender(id);
    if (peer == Peer::LoginServer) {
        if (sender == Sender::LoginServer || sender == Sender::Either) {
            return true;
        }
        engine::log::error("net: {} arrived on the login connection, where it does not belong; dropped",
                           packetLabel(id));
        return false;
    }
    if (peer == Peer::GameServer && sender && sender != Sender::GameServer && sender != Sender::Either) {
        engine::log::error("net: {} arrived on the game connection, where it does not belong; dropped",
                           packetLabel(id));
        return false;
    }
    if (peer == Peer::GameServer && !sender && CoreHooks::get().awaitsGameLogin()) {
        engine::log::error("net: {} came before the game login was answered; dropped", packetLabel(id));
        return false;
    }
    return true;
}

void forgetPending() {
    state().pendingOpen = nullptr;
    state().pendingFail = nullptr;
}

void onReceive(int id) {
    if (id == 2) {
        return;
    }
    auto& hooks = CoreHooks::get();
    State& s = state();
    if (hooks.hasRunningScene() && hooks.isWaitingLayerVisible() && id == s.awaitedId &&
        hooks.isGuideLoaded()) {
        hooks.hideWaitingLayer();
        s.awaitedId = 0;
        hooks.reStartGuide();
    }
    AsynMsgCall::onMessage(id);
}

void onLost() {
    LoginMgr& login = LoginMgr::get();
    if (login.isGameServer) {
        login.isGameServer = false;
    } else {
        login.isGameServer = false;
        login.isLoginServer = false;
    }
    // Taken first: the failure callback may connect again and leave a new pending pair.
    const ConnectCallback fail = std::move(state().pendingFail);
    forgetPending();
    if (fail) {
        fail();
    }
    auto& hooks = CoreHooks::get();
    if (!hooks.hasRunningScene()) {
        return;
    }
    if (hooks.isWaitingLayerVisible()) {
        hooks.hideWaitingLayer();
    }
    if (hooks.isLoginScene()) {
        hooks.showMsgBox(110013);
    } else {
        hooks.showReconnectBox();
    }
}

}  // namespace

std::set<int>& NETPACKETSKIP() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::set<int> ids;
    return ids;
}

void ConnectToServer(ConnectCallback onOpen, ConnectCallback onFail, bool forceClose) {
    if (forceClose) {
        net().close();
    }
    if (net().getReadyState() == NetStateOpen) {
        if (onOpen) {
            onOpen();
        }
        return;
    }
    state().pendingOpen = std::move(onOpen);
    state().pendingFail = std::move(onFail);
    const LoginMgr& login = LoginMgr::get();
    const std::string host = login.isLoginServer ? login.gameserverip : login.LoginSeverIp;
    const int port = login.isLoginServer ? login.gameserverport : login.LoginSeverPort;
    if (host.empty()) {
        CoreHooks::get().showTips("服务器维护中!!!");
    } else {
        state().peer = login.isLoginServer ? Peer::GameServer : Peer::LoginServer;
        net().connect(host, port);
    }
    const std::string rule(62, '=');
    engine::log::info("{}", rule);
    engine::log::info("Connect IP And Port: \t{}\t{}", engine::log::printable(host), port);
    engine::log::info("{}", rule);
}

void ConnectLoginServer(ConnectCallback onOpen, bool reset) {
    if (reset) {
        LoginMgr::get().isLoginServer = false;
        LoginMgr::get().isGameServer = false;
    }
    ConnectToServer(
        [onOpen = std::move(onOpen)] {
            LoginMgr::get().isLoginServer = true;
            LoginMgr::get().isGameServer = false;
            if (onOpen) {
                onOpen();
            }
            engine::log::info("success");
        },
        [] { engine::log::info("fail"); }, reset);
}

void ConnectGameServer(ConnectCallback onOpen) {
    ConnectToServer(
        [onOpen = std::move(onOpen)] {
            LoginMgr::get().isGameServer = true;
            LoginMgr::get().isLoginServer = false;
            if (onOpen) {
                onOpen();
            }
        },
        [] {}, true);
}

int GetServerSatate() {
    return net().getReadyState();
}

void ConnectCallBack(const std::string& eventName, int value) {
    if (eventName == "NetStateConnecting" || eventName == "onSendPacket") {
        return;
    }
    if (eventName == "NetStateOpen") {
        const ConnectCallback open = std::move(state().pendingOpen);
        forgetPending();
        if (open) {
            open();
        }
        return;
    }
    if (eventName == "onReceivePacket") {
        onReceive(value);
        return;
    }
    onLost();
}

int getTargetRetCmd() {
    return state().awaitedId;
}

namespace NetDetail {

int sendTimes(int typeId) {
    if (typeId < 523 || NETPACKETSKIP().contains(typeId)) {
        return 1;
    }
    return std::max(1, Config::get().SENDPACKETNUM);
}

void afterSend(int typeId, int awaitedId) {
    if (typeId == 1 || awaitedId == 0) {
        return;
    }
    // One awaited reply at a time: the latest request takes the wait over, and its reply alone ends it. The
    // layer keeps the time-out of the showing the first request began; an earlier request still unanswered
    // when the later reply comes is not waited for any more and has no time-out of its own.
    state().awaitedId = awaitedId;
    CoreHooks::get().showWaitingLayer();
}

bool isOpen() {
    return net().getReadyState() == NetStateOpen;
}

}  // namespace NetDetail

namespace ScriptPacketManager {

const engine::net::SchemaInfo* GetScriptPacketDefine(int typeId) {
    return net().registry().schemaOf(static_cast<std::uint16_t>(typeId));
}

}  // namespace ScriptPacketManager

namespace NetInit {

void onModuleLoad() {
    // Gathers the id table as the client starts, so that an id two modules both give is logged now.
    static_cast<void>(packetIdTable());
    net().registerEventScript(ConnectCallBack);
    net().setFrameFilter(acceptFrame);
}

void reset() {
    state() = State{};
    NETPACKETSKIP().clear();
    LoginMgr::get().reset();
}

bool hasPendingCallbacks() {
    return state().pendingOpen != nullptr || state().pendingFail != nullptr;
}

void abandonStalledConnection() {
    engine::log::error("net: no answer to {} in time; the connection is given up",
                       packetLabel(static_cast<std::uint16_t>(state().awaitedId)));
    net().close();
    state().awaitedId = 0;
    state().peer = Peer::None;
    onLost();
}

}  // namespace NetInit
