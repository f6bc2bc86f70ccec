/*
 * Joins a client transport to a test's peer through one shared object, without sockets. What the
 * peer does is queued as events that the client's next poll takes all at once; what the client
 * sends is cut into frames that the peer collects. The phase kept in the peer decides which calls
 * take effect: connect() makes it Connecting, acceptance Open, and a refusal, close or failure
 * Idle again.
 */
#include "engine/net/MemoryTransport.h"

#include "engine/base/Log.h"

namespace engine::net {

void MemoryPeer::acceptPending() {
    if (phase_ != Phase::Connecting) {
        return;
    }
    phase_ = Phase::Open;
    toClient({TransportEvent::Kind::Opened, {}, {}});
}

void MemoryPeer::refusePending(std::string reason) {
    if (phase_ != Phase::Connecting) {
        return;
    }
    phase_ = Phase::Idle;
    toClient({TransportEvent::Kind::Failed, {}, std::move(reason)});
}

bool MemoryPeer::pushBytes(std::span<const std::uint8_t> bytes) {
    if (phase_ != Phase::Open) {
        return false;
    }
    toClient({TransportEvent::Kind::Data, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), {}});
    return true;
}

bool MemoryPeer::pushFrame(std::uint16_t typeId, std::span<const std::uint8_t> payload) {
    const FrameBuffer frame = encodeRawFrame(typeId, payload);
    return !frame.empty() && pushBytes(frame);
}

// Ends a pending attempt too: the client then gets Closed with no Opened before it. Data pushed
// earlier stays ahead of it in the queue.
void MemoryPeer::closeFromPeer() {
    if (phase_ == Phase::Idle) {
        return;
    }
    phase_ = Phase::Idle;
    toClient({TransportEvent::Kind::Closed, {}, "closed by the peer"});
}

void MemoryPeer::failFromPeer(std::string reason) {
    if (phase_ == Phase::Idle) {
        return;
    }
    phase_ = Phase::Idle;
    toClient({TransportEvent::Kind::Failed, {}, std::move(reason)});
}

std::vector<Frame> MemoryPeer::takeSentFrames() {
    std::vector<Frame> frames(std::make_move_iterator(sentFrames_.begin()),
                              std::make_move_iterator(sentFrames_.end()));
    sentFrames_.clear();
    return frames;
}

std::pair<std::unique_ptr<MemoryTransport>, std::shared_ptr<MemoryPeer>> MemoryTransport::createPair() {
    auto peer = std::make_shared<MemoryPeer>();
    // Both ends share the peer, so a test can still take the sent frames after the transport is
    // destroyed.
    return {std::make_unique<MemoryTransport>(peer), peer};
}

void MemoryTransport::connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds) {
    MemoryPeer& peer = *peer_;
    // Undelivered events and a half-sent frame of the old connection go; complete frames in
    // sentFrames_ stay until the test takes them.
    peer.toClient_.clear();
    peer.sentParser_.clear();
    peer.lastHost_ = host;
    peer.lastPort_ = port;
    ++peer.connectCount_;
    // Set before the switch, because acceptPending() and refusePending() do nothing in another
    // phase.
    peer.phase_ = MemoryPeer::Phase::Connecting;
    switch (peer.mode_) {
        case MemoryPeer::ConnectMode::Accept:
            peer.acceptPending();
            break;
        case MemoryPeer::ConnectMode::Refuse:
            peer.refusePending();
            break;
        case MemoryPeer::ConnectMode::Hold:
            break;
    }
}

// Queues no Closed event: the client that closes is not told of it by poll().
void MemoryTransport::close() {
    peer_->phase_ = MemoryPeer::Phase::Idle;
    peer_->toClient_.clear();
    peer_->sentParser_.clear();
}

bool MemoryTransport::send(FrameBuffer bytes) {
    MemoryPeer& peer = *peer_;
    if (peer.phase_ != MemoryPeer::Phase::Open) {
        return false;
    }
    peer.sentParser_.append(bytes);
    // One send may carry several frames or part of one; an incomplete rest stays in the parser for
    // the next send.
    for (;;) {
        Frame frame;
        std::string error;
        const FrameParser::Result result = peer.sentParser_.next(frame, error);
        if (result == FrameParser::Result::NeedMore) {
            break;
        }
        if (result == FrameParser::Result::Frame) {
            peer.sentFrames_.push_back(std::move(frame));
            continue;
        }
        log::error("net: memory peer got a bad frame from the client: {}", error);
        if (result == FrameParser::Result::Oversize) {
            peer.sentParser_.clear();
            break;
        }
    }
    return true;
}

std::vector<TransportEvent> MemoryTransport::poll() {
    return std::exchange(peer_->toClient_, {});
}

}  // namespace engine::net
