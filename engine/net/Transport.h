#pragma once

#include "engine/net/FrameBuffer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

// What a transport reports from its poll: the connection opened, bytes arrived, the peer closed the
// connection, or it failed (refused, timed out, reset, write error).
struct TransportEvent {
    enum class Kind { Opened, Data, Closed, Failed };
    Kind kind = Kind::Data;
    std::vector<std::uint8_t> bytes;
    std::string reason;
};

// A byte stream to one server at a time, driven entirely by poll() on the frame thread: nothing happens
// between polls that user code can see. NetManager frames the bytes and reports the events.
class Transport {
  public:
    virtual ~Transport() = default;

    // Drops any current connection silently, then starts connecting. The outcome (Opened or Failed) comes
    // from a later poll; `timeout` bounds the attempt.
    virtual void connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) = 0;
    // Closes the connection; no event about it or anything still pending follows.
    virtual void close() = 0;
    // Queues bytes for the open connection; false (and nothing sent) when it is not open.
    virtual bool send(FrameBuffer bytes) = 0;
    // Runs the ready I/O without blocking and returns what happened, in order.
    virtual std::vector<TransportEvent> poll() = 0;
};

// The transport over TCP (asio), the default of the shared NetManager.
std::unique_ptr<Transport> makeTcpTransport();

}  // namespace engine::net
