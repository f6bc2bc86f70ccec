/*
 * Runs one outgoing TCP connection as a chain of asio completion handlers that turn their results
 * into TransportEvents. connect() leads, through a name lookup if needed, to startConnect(), whose
 * success begins a self-renewing read and lets send() queue writes. Handlers execute only inside
 * poll(), which then hands over the events they gathered. Each handler captures the generation it
 * was started under and does nothing once drop() has raised it, which is how close, failure and
 * reconnect silence older operations.
 */
#include "engine/net/TcpTransport.h"

#include "engine/net/AsioInclude.h"

#include <fmt/format.h>

#include <deque>

namespace engine::net {

namespace {
using asio::ip::tcp;
// Handlers run per poll at most; a peer that floods the socket cannot hold the frame.
constexpr int kMaxHandlersPerPoll = 256;
// Also the upper bound of one Data event; a larger burst arrives as several.
constexpr std::size_t kReadChunkBytes = 64 * 1024;
}  // namespace

struct TcpTransport::Impl {
    enum class Phase { Idle, Connecting, Open };

    // Declared first so that it outlives the I/O objects bound to it.
    asio::io_context io;
    tcp::socket socket{io};
    tcp::resolver resolver{io};
    asio::steady_timer timer{io};
    std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(kReadChunkBytes);
    // Shared so that a write still in flight keeps its bytes when the queue is dropped by a close.
    std::deque<std::shared_ptr<FrameBuffer>> writeQueue;
    // True while an async_write is outstanding. That operation may take several partial writes, so
    // a second one on the same socket could mix its bytes into the first.
    bool writing = false;
    Phase phase = Phase::Idle;
    // Bumped by every close and every new connection; a completion of an older one is ignored.
    unsigned generation = 0;
    std::string target;
    std::vector<TransportEvent> events;

    bool stale(unsigned gen) const { return gen != generation; }

    // Cancelled operations still complete in a later poll; the raised generation makes their
    // handlers return at once. The events are left alone, so Data gathered earlier in the same
    // poll is still delivered ahead of a Failed or Closed pushed after this.
    void drop() {
        ++generation;
        asio::error_code ignored;
        resolver.cancel();
        timer.cancel();
        // Errors are ignored because the socket may not be open or connected, as on the first
        // connect().
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        writeQueue.clear();
        writing = false;
        phase = Phase::Idle;
    }

    void fail(std::string reason) {
        drop();
        events.push_back({TransportEvent::Kind::Failed, {}, std::move(reason)});
    }

    void connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
        drop();
        events.clear();
        phase = Phase::Connecting;
        target = fmt::format("{}:{}", host, port);
        // Read after drop() has raised it; the earlier value would make every handler of this
        // attempt stale.
        const unsigned gen = generation;
        timer.expires_after(timeout);
        timer.async_wait([this, gen, timeout](const asio::error_code& error) {
            // The phase test covers an expiry that was already queued when the connection opened:
            // cancel() cannot recall it, and it arrives without an error.
            if (stale(gen) || error || phase != Phase::Connecting) {
                return;
            }
            fail(fmt::format("connect to {} timed out after {} ms", target, timeout.count()));
        });
        asio::error_code parseError;
        const asio::ip::address address = asio::ip::make_address(host, parseError);
        // A parse error only means that host is a name. A literal address becomes a list of one
        // endpoint, so both routes continue in startConnect().
        if (!parseError) {
            startConnect(std::vector<tcp::endpoint>{tcp::endpoint(address, port)}, gen);
            return;
        }
        resolver.async_resolve(
            host, std::to_string(port),
            [this, gen](const asio::error_code& error, tcp::resolver::results_type results) {
                if (stale(gen)) {
                    return;
                }
                if (error) {
                    fail(fmt::format("cannot resolve {}: {}", target, error.message()));
                    return;
                }
                startConnect(results, gen);
            });
    }

    // async_connect tries the endpoints in turn until one accepts. The timer started in connect()
    // keeps running meanwhile, so the time-out covers the lookup and all attempts together.
    template <class Endpoints>
    void startConnect(const Endpoints& endpoints, unsigned gen) {
        asio::async_connect(socket, endpoints,
                            [this, gen](const asio::error_code& error, const tcp::endpoint&) {
                                if (stale(gen)) {
                                    return;
                                }
                                if (error) {
                                    fail(fmt::format("connect to {} failed: {}", target, error.message()));
                                    return;
                                }
                                timer.cancel();
                                asio::error_code ignored;
                                // Sends small frames at once instead of holding them to be merged;
                                // the connection works without the option, so a failure to set it
                                // is ignored.
                                socket.set_option(tcp::no_delay(true), ignored);
                                phase = Phase::Open;
                                events.push_back({TransportEvent::Kind::Opened, {}, {}});
                                startRead(gen);
                            });
    }

    // One read is outstanding at a time, so readBuffer can be reused: the bytes are copied into an
    // event before the next read overwrites them.
    void startRead(unsigned gen) {
        socket.async_read_some(
            asio::buffer(readBuffer), [this, gen](const asio::error_code& error, std::size_t size) {
                if (stale(gen)) {
                    return;
                }
                if (size > 0) {
                    events.push_back(
                        {TransportEvent::Kind::Data,
                         std::vector<std::uint8_t>(readBuffer.begin(),
                                                   readBuffer.begin() + static_cast<std::ptrdiff_t>(size)),
                         {}});
                }
                if (error == asio::error::eof) {
                    drop();
                    events.push_back({TransportEvent::Kind::Closed, {}, "closed by the peer"});
                    return;
                }
                if (error) {
                    fail(fmt::format("read from {} failed: {}", target, error.message()));
                    return;
                }
                startRead(gen);
            });
    }

    // True means queued, not delivered; a later write error shows up as a Failed event.
    bool send(FrameBuffer bytes) {
        if (phase != Phase::Open) {
            return false;
        }
        writeQueue.push_back(std::make_shared<FrameBuffer>(std::move(bytes)));
        if (!writing) {
            startWrite(generation);
        }
        return true;
    }

    void startWrite(unsigned gen) {
        writing = true;
        // The buffer stays at the front until its write completes, so the handler's pop_front()
        // removes exactly this one.
        auto buffer = writeQueue.front();
        asio::async_write(socket, asio::buffer(*buffer),
                          [this, gen, buffer](const asio::error_code& error, std::size_t) {
                              // Must come before writing and writeQueue are touched: by now they
                              // may belong to a newer connection with its own write in flight.
                              if (stale(gen)) {
                                  return;
                              }
                              writing = false;
                              if (error) {
                                  fail(fmt::format("write to {} failed: {}", target, error.message()));
                                  return;
                              }
                              writeQueue.pop_front();
                              if (!writeQueue.empty()) {
                                  startWrite(gen);
                              }
                          });
    }

    std::vector<TransportEvent> poll() {
        // An io_context that ran out of work stays stopped, and poll_one() would then run nothing
        // until it is restarted.
        io.restart();
        // Ends early once no handler is ready. With 300 ready, 256 run now and the other 44 wait
        // for the next poll.
        for (int i = 0; i < kMaxHandlersPerPoll && io.poll_one() > 0; ++i) {
        }
        return std::exchange(events, {});
    }
};

TcpTransport::TcpTransport() : impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
TcpTransport::~TcpTransport() = default;

void TcpTransport::connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    impl_->connect(host, port, timeout);
}

void TcpTransport::close() {
    impl_->drop();
    impl_->events.clear();
}

bool TcpTransport::send(FrameBuffer bytes) {
    return impl_->send(std::move(bytes));
}

std::vector<TransportEvent> TcpTransport::poll() {
    return impl_->poll();
}

std::unique_ptr<Transport> makeTcpTransport() {
    return std::make_unique<TcpTransport>();
}

}  // namespace engine::net
