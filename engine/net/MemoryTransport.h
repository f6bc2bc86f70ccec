#pragma once

#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"
#include "engine/net/Transport.h"

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

// The far end of an in-memory connection, kept by a test: it answers connection attempts, pushes server
// bytes and frames, reads what the client sent, and closes or breaks the connection. Everything it pushes
// reaches the client at the client's next poll, each push as one read.
class MemoryPeer {
  public:
    enum class ConnectMode { Accept, Refuse, Hold };

    // Accept (the default) opens at the client's next poll; Refuse fails it; Hold keeps the attempt
    // pending until acceptPending() or refusePending().
    void setConnectMode(ConnectMode mode) { mode_ = mode; }
    void acceptPending();
    void refusePending(std::string reason = "connection refused");
    bool hasPendingConnect() const { return phase_ == Phase::Connecting; }

    bool isConnected() const { return phase_ == Phase::Open; }
    int connectCount() const { return connectCount_; }
    const std::string& lastHost() const { return lastHost_; }
    std::uint16_t lastPort() const { return lastPort_; }

    // Server to client; false (and dropped) while not connected.
    bool pushBytes(std::span<const std::uint8_t> bytes);
    bool pushFrame(std::uint16_t typeId, std::span<const std::uint8_t> payload);
    template <Schema S>
    bool pushMessage(std::uint16_t typeId, const S& msg) {
        const FrameBuffer frame = encodeRegisteredFrame(typeId, msg);
        return !frame.empty() && pushBytes(frame);
    }
    // The peer ends the connection in order (after what it pushed) or breaks it.
    void closeFromPeer();
    void failFromPeer(std::string reason = "connection reset by peer");

    // Client to server: the complete frames sent since the last take, oldest first.
    std::vector<Frame> takeSentFrames();
    std::size_t sentFrameCount() const { return sentFrames_.size(); }

  private:
    friend class MemoryTransport;
    enum class Phase { Idle, Connecting, Open };

    void toClient(TransportEvent event) { toClient_.push_back(std::move(event)); }

    ConnectMode mode_ = ConnectMode::Accept;
    Phase phase_ = Phase::Idle;
    int connectCount_ = 0;
    std::string lastHost_;
    std::uint16_t lastPort_ = 0;
    std::vector<TransportEvent> toClient_;
    FrameParser sentParser_;
    std::deque<Frame> sentFrames_;
};

// The client end of an in-memory connection.
class MemoryTransport final : public Transport {
  public:
    explicit MemoryTransport(std::shared_ptr<MemoryPeer> peer) : peer_(std::move(peer)) {}

    // A client end and the peer that a test keeps.
    static std::pair<std::unique_ptr<MemoryTransport>, std::shared_ptr<MemoryPeer>> createPair();

    void connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) override;
    void close() override;
    bool send(FrameBuffer bytes) override;
    std::vector<TransportEvent> poll() override;

    MemoryPeer& peer() { return *peer_; }

  private:
    std::shared_ptr<MemoryPeer> peer_;
};

}  // namespace engine::net
