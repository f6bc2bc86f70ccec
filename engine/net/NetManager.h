#pragma once

#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"
#include "engine/net/PacketRegistry.h"
#include "engine/net/Transport.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::net {

enum NetState : int {
    NetStateNone = -1,
    NetStateConnecting = 0,
    NetStateOpen = 1,
    NetStateClosed = 2,
    NetStateError = 3,
};

// Event names passed to the event script. The value is the message type id for the packet events, 0 for
// the others. The connection layer treats the last two alike: the peer closed the connection, or it failed.
inline constexpr std::string_view kEventConnecting = "NetStateConnecting";
inline constexpr std::string_view kEventOpen = "NetStateOpen";
inline constexpr std::string_view kEventSendPacket = "onSendPacket";
inline constexpr std::string_view kEventReceivePacket = "onReceivePacket";
inline constexpr std::string_view kEventClosed = "NetStateClosed";
inline constexpr std::string_view kEventError = "NetStateError";

inline constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
// Frames handled in one poll. A frame costs some 15 microseconds to decode and handle, so this stays well
// inside a 33 ms frame, and far above the replies of any one request; a larger burst drains over frames.
inline constexpr std::size_t kDefaultFrameBudget = 500;

// The one connection of the client. Everything it reports (events, message handlers) runs inside poll()
// on the frame thread; the shared instance polls from the director's frame loop. A close that the client
// asks for reports nothing, also not what was still pending for that connection.
class NetManager {
  public:
    using EventScript = std::function<void(const std::string& eventName, int value)>;
    // Says whether a received message of the id belongs on the current connection; a refused one is
    // dropped before it is decoded (the filter logs why).
    using FrameFilter = std::function<bool(std::uint16_t typeId)>;

    // The shared instance, over TCP, polled by the director.
    static NetManager& GetShareNetManager();

    explicit NetManager(std::unique_ptr<Transport> transport);
    ~NetManager();
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // Drops the current connection silently, then reports "NetStateConnecting" and, once connected,
    // "NetStateOpen", or "NetStateError" (refused, timed out, bad address).
    void connect(const std::string& host, int port);
    void close();
    NetState getReadyState() const { return state_; }
    void registerEventScript(EventScript script) { script_ = std::move(script); }
    void setFrameFilter(FrameFilter filter) { filter_ = std::move(filter); }

    // Encodes `msg` by its schema and sends it under `typeId`, then reports "onSendPacket". False when the
    // connection is not open or the message cannot be encoded (both logged). `awaitedId` only shows in
    // the debug log; the connection layer keeps the reply wait.
    template <Schema S>
    bool SendScriptPacket(std::uint16_t typeId, const S& msg, int awaitedId = 0) {
        if (!checkCanSend(typeId)) {
            return false;
        }
        return sendFrame(typeId, encodeRegisteredFrame(typeId, msg), awaitedId);
    }
    // Sends an already encoded frame (encodeFrame); an empty frame is a failed encoding and is not sent.
    bool sendFrame(std::uint16_t typeId, FrameBuffer frame, int awaitedId = 0);
    // The reply the last message of the type sent said it awaits; 0 when none did (tests answer it).
    int awaitedReply(std::uint16_t typeId) const;

    // Received messages are decoded and handled through this registry.
    PacketRegistry& registry() { return registry_; }

    // Runs the transport, delivers events, frames the bytes, decodes and calls handlers; then reports
    // "onReceivePacket" for each handled message. A frame over the size limit closes the connection with
    // "NetStateError"; a malformed frame or one with an unregistered id is logged and dropped. At most
    // the frame budget of frames is handled; the rest, and the transport's later events, wait in order
    // for the next polls.
    void poll();
    void setFrameBudget(std::size_t frames) { frameBudget_ = frames > 0 ? frames : 1; }
    std::size_t frameBudget() const { return frameBudget_; }

    // Swaps the transport (tests use MemoryTransport); the current connection is dropped silently.
    void setTransport(std::unique_ptr<Transport> transport);
    Transport& transport() { return *transport_; }
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }

    // Polls from every director frame (the shared instance does this when created).
    void attachToDirector();
    void detachFromDirector();

    // A clean manager for the next test: closed, state NetStateNone, no registrations, no event script, no
    // frame filter, default time-out. The transport stays.
    void reset();

  private:
    struct PendingEvent {
        unsigned generation;
        std::string name;
        int value;
    };

    bool checkCanSend(std::uint16_t typeId) const;
    void dropConnection();
    void emit(std::string_view name, int value);
    void flushEvents();
    void callScript(const std::string& name, int value);
    // Ended when the rest belongs to a connection that has ended; OutOfBudget when the frames left wait
    // for the next poll.
    enum class Drain { NeedMore, OutOfBudget, Ended };
    Drain handleEvent(const TransportEvent& event, std::size_t& budget);
    Drain drainFrames(std::size_t& budget);
    void failConnection(const std::string& reason);

    std::unique_ptr<Transport> transport_;
    PacketRegistry registry_;
    EventScript script_;
    FrameFilter filter_;
    NetState state_ = NetStateNone;
    FrameParser parser_;
    std::deque<PendingEvent> pending_;
    // Transport events not reached within a poll's frame budget.
    std::deque<TransportEvent> backlog_;
    std::size_t frameBudget_ = kDefaultFrameBudget;
    std::map<std::uint16_t, int> awaited_;
    // Bumped whenever the client drops a connection; what was pending for an older one is not reported.
    unsigned generation_ = 0;
    bool polling_ = false;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
    int pollerId_ = 0;
};

}  // namespace engine::net
