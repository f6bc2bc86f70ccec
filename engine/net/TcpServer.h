#pragma once

#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

// The server end of the same frames, for the devserver and for tests: listens on a local address (port 0
// picks a free one), accepts clients and exchanges frames with each. It is driven by poll() on the thread
// that owns it, like the client: an in-process server polls from the frame loop, a standalone one loops on
// pollFor(). Callbacks run inside the poll, after the I/O, guarded against exceptions.
class TcpServer {
  public:
    using ConnectionId = int;
    using ConnectHandler = std::function<void(ConnectionId)>;
    using FrameHandler = std::function<void(ConnectionId, const Frame&)>;
    // A client that went away, or was dropped for an oversize frame; not called for closeConnection().
    using DisconnectHandler = std::function<void(ConnectionId, const std::string& reason)>;

    // What one process may hold, so that no client can starve the others or fill the memory.
    struct Limits {
        // Connections at once, and from one address; one past either is closed as it comes.
        std::size_t maxConnections = 0;
        std::size_t maxPerPeer = 0;
        // Bytes of answers one connection may have waiting to be sent: past it the connection's frames wait
        // and its socket is not read until the client takes them; past four times it, it is closed.
        std::size_t maxQueuedBytes = 0;
        // Bytes every connection together may hold, answers waiting and frames not finished, for the servers
        // that share one I/O. Each connection's share is this over the open connections: while the total is
        // at the bound, one past its share is not read, one whose unfinished frame alone is past it is
        // closed, and one past it is closed when its answers would take the total past twice the bound.
        // Those within their shares still take them, so the total stays within about twice the bound.
        std::size_t maxTotalBytes = 0;
        // A connection that sent and took nothing for this long is closed, and so is one whose frame was
        // begun and not finished within frameTimeout. Both are longer than a client's heartbeat.
        std::chrono::milliseconds idleTimeout{0};
        std::chrono::milliseconds frameTimeout{0};
    };
    // Below the process's open-file limit (three servers share it), 8 MiB of answers, 64 MiB in all,
    // 180 s idle, 60 s for a frame.
    static Limits defaultLimits();

    TcpServer();
    // Runs on the other server's I/O: one pollFor() of either waits for both.
    explicit TcpServer(TcpServer& sharesIoWith);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // False (logged) when the address cannot be bound.
    bool listen(std::uint16_t port = 0, const std::string& address = "127.0.0.1");
    bool isListening() const;
    std::uint16_t port() const;
    // Stops listening and closes every connection, without callbacks.
    void stop();

    void setLimits(const Limits& limits);
    const Limits& limits() const;

    void onConnect(ConnectHandler handler);
    void onFrame(FrameHandler handler);
    void onDisconnect(DisconnectHandler handler);

    // Runs the ready I/O without blocking, then the callbacks: each connection's frames up to a share per
    // poll, so that a flood on one cannot starve the others.
    void poll();
    // Waits up to `wait` for I/O when nothing is waiting to be handled, then polls.
    void pollFor(std::chrono::milliseconds wait);
    // Frames or connection events wait to be handled (a poll would run callbacks without any new I/O).
    bool hasWork() const;

    // False when the connection is gone or the frame is empty (a failed encoding).
    bool send(ConnectionId connection, FrameBuffer frame);
    template <Schema S>
    bool sendMessage(ConnectionId connection, std::uint16_t typeId, const S& msg) {
        return send(connection, encodeRegisteredFrame(typeId, msg));
    }
    void closeConnection(ConnectionId connection);
    std::vector<ConnectionId> connections() const;
    // Answers waiting and frames not finished, of every connection of the servers that share this one's I/O.
    std::size_t heldBytes() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
