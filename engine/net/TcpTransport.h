#pragma once

#include "engine/net/Transport.h"

#include <memory>

namespace engine::net {

// TCP over asio: resolve, connect with a time-out, read and write, all as asynchronous operations that
// run only inside poll(), so the frame never blocks. Numeric addresses skip the resolver.
class TcpTransport final : public Transport {
  public:
    TcpTransport();
    ~TcpTransport() override;
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;

    void connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) override;
    void close() override;
    bool send(FrameBuffer bytes) override;
    std::vector<TransportEvent> poll() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
