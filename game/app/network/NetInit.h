#pragma once

#include "app/public/PacketRoutes.h"

#include "engine/net/ErasedCodec.h"
#include "engine/net/ListInTurn.h"
#include "engine/net/NetManager.h"
#include "engine/net/Schema.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

// The connection layer and the message registry over the engine's NetManager. One connection at a time: first
// the login server, then the chosen game server. The layer turns the transport's events into the client's
// reactions and sends messages with the repeat rule and the waiting layer.

using engine::net::NetStateClosed;
using engine::net::NetStateConnecting;
using engine::net::NetStateError;
using engine::net::NetStateNone;
using engine::net::NetStateOpen;

// Ids that always go once, whatever SENDPACKETNUM says.
std::set<int>& NETPACKETSKIP();

using ConnectCallback = std::function<void()>;

// Connects: force-close first when asked; when already open, calls onOpen at once and keeps
// the pending pair; otherwise the pair becomes the pending one and the address follows isLoginServer.
void ConnectToServer(ConnectCallback onOpen, ConnectCallback onFail, bool forceClose);
void ConnectLoginServer(ConnectCallback onOpen = nullptr, bool reset = false);
void ConnectGameServer(ConnectCallback onOpen = nullptr);
int GetServerSatate();
// The one function registered with the transport.
void ConnectCallBack(const std::string& eventName, int value);
// The awaited reply id, 0 when none.
int getTargetRetCmd();

namespace NetDetail {
// How many times a message of this id is handed to the transport.
int sendTimes(int typeId);
// The waiting-layer rule after a send: not for id 1, only with an awaited id.
void afterSend(int typeId, int awaitedId);
bool isOpen();
}  // namespace NetDetail

// Sends the message under the type id; nothing at all while the connection is not open. Ids below 523 and
// those in NETPACKETSKIP go once, others SENDPACKETNUM times. With an awaited reply id (0: none) the waiting
// layer shows until that reply arrives, except for id 1.
template <engine::net::Schema S>
void SendGamePacket(int typeId, const S& msg, int awaitedId = 0) {
    if (!NetDetail::isOpen()) {
        return;
    }
    auto& net = engine::net::NetManager::GetShareNetManager();
    const auto id = static_cast<std::uint16_t>(typeId);
    const engine::net::FrameBuffer frame = engine::net::encodeRegisteredFrame(id, msg);
    if (frame.empty()) {
        return;
    }
    const int times = NetDetail::sendTimes(typeId);
    for (int i = 0; i < times; ++i) {
        net.sendFrame(id, frame, awaitedId);
    }
    NetDetail::afterSend(typeId, awaitedId);
}

// The reply a request waits for: the id of a handled schema (`awaits<pkt::SC_X>`), or none.
struct AwaitedReply {
    std::uint16_t id = 0;
};
template <engine::net::Schema Reply>
inline constexpr AwaitedReply awaits{receiveIdOf<Reply>};

// Sends the message under the id its route names (`sendIdOf`), by the rules above.
template <RoutedSchema<PacketDirection::ClientToServer> S>
void SendGamePacket(const S& msg, AwaitedReply awaited = {}) {
    SendGamePacket(sendIdOf<S>, msg, awaited.id);
}

namespace NetDetail {
template <class F>
struct HandlerParameter {};
template <class F>
requires requires {
    &F::operator();
}
struct HandlerParameter<F> : HandlerParameter<decltype(&F::operator())> {};
template <class R, class A>
struct HandlerParameter<R (*)(A)> {
    using type = std::remove_cvref_t<A>;
};
template <class R, class A>
struct HandlerParameter<R(A)> {
    using type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct HandlerParameter<R (C::*)(A) const> {
    using type = std::remove_cvref_t<A>;
};
}  // namespace NetDetail

// The handler registry: type id -> {schema, handler}; a second registration replaces the first, a missing
// handler is a programming error.
namespace ScriptPacketManager {

using Lists = engine::net::PacketRegistry::Lists;

template <engine::net::Schema S>
void RegistScriptPacket(int typeId, std::function<void(const S&)> handler, Lists lists = Lists::Cut) {
    engine::net::NetManager::GetShareNetManager().registry().regist<S>(static_cast<std::uint16_t>(typeId),
                                                                       std::move(handler), lists);
}

// Registers a handler under the id its schema is handled under (`receiveIdOf`); the schema is the
// handler's parameter: `RegistScriptPacket(RecvSC_X)` or `RegistScriptPacket([](const pkt::SC_X& msg)
// {...})`. Its lists are cut to their first rows (PacketRegistry::Lists) unless it takes them whole.
template <class F, class S = typename NetDetail::HandlerParameter<std::decay_t<F>>::type>
requires RoutedSchema<S, PacketDirection::ServerToClient>
void RegistScriptPacket(F&& handler, Lists lists = Lists::Cut) {
    RegistScriptPacket<S>(receiveIdOf<S>, std::function<void(const S&)>(std::forward<F>(handler)), lists);
}

// Registers a handler of a message whose last list it reads in turn, under the message's id:
// `RegistScriptPacketInTurn(onList)` for `void onList(const pkt::SC_X& msg, ListInTurn<pkt::Item>& items)`.
// For a list of what the player owns (it goes whole).
template <class S, class E>
requires RoutedSchema<S, PacketDirection::ServerToClient>
void RegistScriptPacketInTurn(void (*handler)(const S&, engine::net::ListInTurn<E>&)) {
    engine::net::NetManager::GetShareNetManager().registry().registInTurn<S, E>(
        static_cast<std::uint16_t>(receiveIdOf<S>), handler);
}

// The schema bound to the id, or null.
const engine::net::SchemaInfo* GetScriptPacketDefine(int typeId);

}  // namespace ScriptPacketManager

namespace NetInit {
// Registers ConnectCallBack with the transport (the module load), and the rule that the login connection
// takes only the login road's ids and the heartbeat: anything else received there is logged and dropped.
void onModuleLoad();
// Pending callbacks, awaited id and NETPACKETSKIP back to the start; the login record is reset too.
void reset();
bool hasPendingCallbacks();
// The awaited reply of a login-road request did not come within the waiting layer's time-out: the
// connection may hold half a frame and its server may never answer, so it is closed and handled as lost
// (the login scene shows its box), and the player's next try connects anew.
void abandonStalledConnection();
}  // namespace NetInit
