#include "engine/net/TcpServer.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/net/AsioInclude.h"

#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

namespace engine::net {

namespace {
using asio::ip::tcp;
constexpr int kMaxHandlersPerPoll = 1024;
// A connection reads into a small buffer first, which grows while reads fill it: idle connections hold
// little.
constexpr std::size_t kFirstReadBytes = 4 * 1024;
constexpr std::size_t kReadChunkBytes = 64 * 1024;
// A failed accept (no file left) is tried again after a pause that doubles up to a second.
constexpr std::chrono::milliseconds kFirstAcceptPause{10};
constexpr std::chrono::milliseconds kLongestAcceptPause{1000};
// How often the deadlines are looked at.
constexpr std::chrono::milliseconds kSweepEvery{100};
using SteadyClock = std::chrono::steady_clock;
// Frames one connection may have handled per poll: a flood on one connection waits its turn instead of
// starving the others. Its socket is not read again until its frames are handled, so it cannot queue more.
constexpr int kFramesPerConnectionPerPoll = 32;
constexpr std::size_t kMalformedLogged = 4;
// What a queued answer holds beside its bytes (its buffer's allocations and its place in the queue), counted
// with them: a flood of small answers holds far more than its bytes.
constexpr std::size_t kQueuedFrameCost = 128;

// What the servers on one I/O hold together: their connections' answers waiting and frames not finished,
// counted as they change, and the connections open, over which the bound is shared.
struct SharedIo {
    asio::io_context io;
    std::size_t held = 0;
    std::size_t open = 0;
    // Since the total last reached its bound, and the most it held since.
    bool full = false;
    std::size_t peak = 0;
};
}  // namespace

struct TcpServer::Impl {
    struct Connection {
        explicit Connection(asio::io_context& io) : socket(io) {}
        tcp::socket socket;
        std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(kFirstReadBytes);
        FrameParser parser;
        std::deque<std::shared_ptr<FrameBuffer>> writeQueue;
        // Answers waiting, each counted with what its buffer holds beside its bytes.
        std::size_t queuedBytes = 0;
        // What of it the shared total counts; whether its answers wait past their bound, and the most it
        // held since they began to.
        std::size_t counted = 0;
        bool backlog = false;
        std::size_t mostHeld = 0;
        std::string peer;
        // The last byte read or written; since when the bytes read end in a frame not finished.
        SteadyClock::time_point lastActivity = SteadyClock::now();
        std::optional<SteadyClock::time_point> partialSince;
        bool writing = false;
        // False once the connection reports nothing more; closing: shut down after the queued writes.
        bool open = true;
        bool closing = false;
        // A read is under way; bytes read may hold frames not handled yet; the read that ended the
        // connection, reported once those frames are handled.
        bool reading = false;
        bool framesWaiting = false;
        std::optional<std::string> endReason;
        // Frames too short for a type id: the first few are logged, the rest counted as the connection ends.
        std::size_t malformed = 0;

        std::size_t held() const { return queuedBytes + parser.buffered(); }

        void shutNow() {
            asio::error_code ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
            writeQueue.clear();
            queuedBytes = 0;
            parser = FrameParser();
        }
    };

    struct Event {
        enum class Kind { Connected, Disconnected };
        Kind kind;
        ConnectionId connection;
        std::string reason;
    };

    explicit Impl(std::shared_ptr<SharedIo> sharing) : shared(std::move(sharing)), io(shared->io) {}

    std::shared_ptr<SharedIo> shared;
    asio::io_context& io;
    tcp::acceptor acceptor{io};
    Limits limits = TcpServer::defaultLimits();
    asio::steady_timer acceptPause{io};
    // An episode of failed or refused accepts is logged at its start and its end, not per accept.
    std::chrono::milliseconds nextPause = kFirstAcceptPause;
    std::size_t acceptFailures = 0;
    std::size_t refusedConnections = 0;
    SteadyClock::time_point lastSweep = SteadyClock::now();
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    // Closed by the server while answers were still going out: held until they are out or the client has
    // taken nothing for the idle time.
    std::vector<std::pair<ConnectionId, std::shared_ptr<Connection>>> closing;
    ConnectionId nextId = 1;
    std::vector<Event> events;
    ConnectHandler connectHandler;
    FrameHandler frameHandler;
    DisconnectHandler disconnectHandler;

    void startAccept() {
        auto socket = std::make_shared<tcp::socket>(io);
        acceptor.async_accept(*socket, [this, socket](const asio::error_code& error) {
            if (error) {
                if (error != asio::error::operation_aborted && acceptor.is_open()) {
                    acceptFailed(error);
                }
                return;
            }
            if (acceptFailures > 0) {
                log::info("net server: accepting again after {} failed accepts",
                          std::exchange(acceptFailures, 0));
            }
            nextPause = kFirstAcceptPause;
            admit(std::move(*socket));
            startAccept();
        });
    }

    // Out of files (or another passing failure): tried again after a pause, so that it neither spins nor
    // floods the log.
    void acceptFailed(const asio::error_code& error) {
        if (acceptFailures++ == 0) {
            log::error("net server: accept failed: {}; tried again with pauses, logged again once it works",
                       error.message());
        }
        acceptPause.expires_after(nextPause);
        nextPause = std::min(nextPause * 2, kLongestAcceptPause);
        acceptPause.async_wait([this](const asio::error_code& waited) {
            if (!waited && acceptor.is_open()) {
                startAccept();
            }
        });
    }

    std::size_t openFrom(const std::string& peer, std::size_t& all) const {
        std::size_t fromPeer = 0;
        all = 0;
        for (const auto& [id, connection] : connections) {
            if (connection->open) {
                ++all;
                fromPeer += connection->peer == peer ? 1 : 0;
            }
        }
        return fromPeer;
    }

    void admit(tcp::socket socket) {
        asio::error_code ignored;
        const tcp::endpoint remote = socket.remote_endpoint(ignored);
        const std::string peer = remote.address().to_string();
        std::size_t all = 0;
        const std::size_t fromPeer = openFrom(peer, all);
        if (all >= limits.maxConnections || fromPeer >= limits.maxPerPeer) {
            if (refusedConnections++ == 0) {
                log::error(
                    "net server: a connection from {} refused: {} open, {} from it (at most {}, {} from "
                    "one address); logged again once one is taken",
                    peer, all, fromPeer, limits.maxConnections, limits.maxPerPeer);
            }
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
            return;
        }
        if (refusedConnections > 0) {
            log::info("net server: connections taken again after {} were refused",
                      std::exchange(refusedConnections, 0));
        }
        auto connection = std::make_shared<Connection>(io);
        connection->socket = std::move(socket);
        connection->peer = peer;
        connection->socket.set_option(tcp::no_delay(true), ignored);
        const ConnectionId id = nextId++;
        connections[id] = connection;
        ++shared->open;
        events.push_back({Event::Kind::Connected, id, {}});
        startRead(id, connection);
    }

    std::size_t fairShare() const { return limits.maxTotalBytes / std::max<std::size_t>(1, shared->open); }
    bool overShare(const Connection& connection) const {
        return shared->held >= limits.maxTotalBytes && connection.held() > fairShare();
    }
    bool paused(const Connection& connection) const {
        return connection.queuedBytes > limits.maxQueuedBytes || overShare(connection);
    }

    void markClosed(Connection& connection) {
        if (connection.open) {
            connection.open = false;
            --shared->open;
        }
    }
    void shut(ConnectionId id, Connection& connection) {
        connection.shutNow();
        recount(id, connection);
    }

    // Called wherever what a connection holds changes: keeps the total, and says when a connection's answers
    // begin and end to wait and when the total reaches its bound and falls well below it.
    void recount(ConnectionId id, Connection& connection) {
        SharedIo& all = *shared;
        const std::size_t held = connection.held();
        all.held = all.held + held - connection.counted;
        connection.counted = held;
        if (!connection.backlog && connection.queuedBytes > limits.maxQueuedBytes) {
            connection.backlog = true;
            connection.mostHeld = held;
            log::info(
                "net server: connection {} waits: {} bytes of answers are not taken (at most {}); it is "
                "read again once its client takes them",
                id, connection.queuedBytes, limits.maxQueuedBytes);
        } else if (connection.backlog) {
            connection.mostHeld = std::max(connection.mostHeld, held);
            if (connection.queuedBytes == 0) {
                connection.backlog = false;
                log::info("net server: connection {} took its answers; it held at most {} bytes", id,
                          connection.mostHeld);
            }
        }
        all.peak = std::max(all.peak, all.held);
        if (!all.full && all.held >= limits.maxTotalBytes) {
            all.full = true;
            all.peak = all.held;
            log::error(
                "net server: connections hold {} bytes of answers and unfinished frames, the bound; "
                "one past its share ({} bytes) is not read, and closed if an unfinished frame is past it",
                all.held, fairShare());
        } else if (all.full && all.held < limits.maxTotalBytes / 2) {
            all.full = false;
            log::info(
                "net server: connections hold {} bytes, below half the bound again; at most {} were held",
                all.held, all.peak);
        }
    }

    // Closes the connections past their deadlines.
    void sweep() {
        const auto now = SteadyClock::now();
        if (now - lastSweep < kSweepEvery) {
            return;
        }
        lastSweep = now;
        const auto seconds = [](auto span) {
            return std::chrono::duration_cast<std::chrono::duration<double>>(span).count();
        };
        std::vector<std::pair<ConnectionId, std::string>> late;
        for (const auto& [id, connection] : connections) {
            if (!connection->open) {
                continue;
            }
            if (now - connection->lastActivity > limits.idleTimeout) {
                late.emplace_back(id, fmt::format("nothing sent or taken for {:.1f} s",
                                                  seconds(now - connection->lastActivity)));
            } else if (connection->partialSince && overShare(*connection) &&
                       connection->parser.buffered() > fairShare()) {
                // It cannot be finished without more than its share, and it holds what it has meanwhile.
                late.emplace_back(
                    id, fmt::format("a frame not finished holds {} bytes, past its share ({}) of "
                                    "the {} every connection may hold",
                                    connection->parser.buffered(), fairShare(), limits.maxTotalBytes));
            } else if (!paused(*connection) && connection->partialSince &&
                       now - *connection->partialSince > limits.frameTimeout) {
                late.emplace_back(id, fmt::format("a frame begun {:.1f} s ago is not finished",
                                                  seconds(now - *connection->partialSince)));
            }
        }
        for (auto& [id, reason] : late) {
            log::info("net server: connection {} closed: {}", id, reason);
            lose(id, *connections[id], std::move(reason));
        }
        std::erase_if(closing, [&](auto& entry) {
            Connection& connection = *entry.second;
            if (connection.writing && now - connection.lastActivity > limits.idleTimeout) {
                shut(entry.first, connection);
            }
            return !connection.socket.is_open();
        });
    }

    void lose(ConnectionId id, Connection& connection, std::string reason) {
        if (!connection.open) {
            return;
        }
        markClosed(connection);
        shut(id, connection);
        events.push_back({Event::Kind::Disconnected, id, std::move(reason)});
    }

    void startRead(ConnectionId id, const std::shared_ptr<Connection>& connection) {
        connection->reading = true;
        connection->socket.async_read_some(
            asio::buffer(connection->readBuffer),
            [this, id, connection](const asio::error_code& error, std::size_t size) {
                connection->reading = false;
                if (!connection->open) {
                    return;
                }
                if (size > 0) {
                    connection->parser.append(std::span(connection->readBuffer.data(), size));
                    recount(id, *connection);
                    connection->lastActivity = SteadyClock::now();
                    if (size == connection->readBuffer.size() && size < kReadChunkBytes) {
                        connection->readBuffer.resize(std::min(size * 2, kReadChunkBytes));
                    }
                }
                if (error) {
                    connection->endReason =
                        error == asio::error::eof ? "closed by the client" : error.message();
                }
                connection->framesWaiting = true;
            });
    }

    // Up to its share of frames from each connection, in turn; a connection whose frames are all handled
    // reads again (or reports the end its last read found).
    void takeFrames() {
        std::vector<ConnectionId> waiting;
        for (const auto& [id, connection] : connections) {
            // A connection whose answers pile up waits until its client takes them.
            if (connection->open && connection->framesWaiting && !paused(*connection)) {
                waiting.push_back(id);
            }
        }
        for (const ConnectionId id : waiting) {
            const auto found = connections.find(id);
            if (found == connections.end()) {
                continue;
            }
            const std::shared_ptr<Connection> connection = found->second;
            bool drained = false;
            for (int taken = 0;
                 taken < kFramesPerConnectionPerPoll && connection->open && !paused(*connection); ++taken) {
                Frame frame;
                std::string error;
                const FrameParser::Result result = connection->parser.next(frame, error);
                recount(id, *connection);
                if (result == FrameParser::Result::NeedMore) {
                    drained = true;
                    if (connection->parser.buffered() == 0) {
                        connection->partialSince.reset();
                    } else if (!connection->partialSince) {
                        connection->partialSince = SteadyClock::now();
                    }
                    break;
                }
                connection->partialSince.reset();
                if (result == FrameParser::Result::Malformed) {
                    if (++connection->malformed <= kMalformedLogged) {
                        log::error("net server: frame from connection {} dropped: {}{}", id, error,
                                   connection->malformed == kMalformedLogged ? " (more are counted)" : "");
                    }
                } else if (result == FrameParser::Result::Oversize) {
                    log::error("net server: connection {} dropped: {}", id, error);
                    lose(id, *connection, error);
                } else if (frameHandler) {
                    guardedCall("net server frame", [&] { frameHandler(id, frame); });
                }
            }
            if (!drained || !connection->open) {
                continue;
            }
            connection->framesWaiting = false;
            if (connection->endReason) {
                lose(id, *connection, *connection->endReason);
            } else if (!connection->reading) {
                startRead(id, connection);
            }
        }
    }

    bool hasWork() const {
        if (!events.empty()) {
            return true;
        }
        for (const auto& [id, connection] : connections) {
            if (connection->open && connection->framesWaiting && !paused(*connection)) {
                return true;
            }
        }
        return false;
    }

    void startWrite(ConnectionId id, const std::shared_ptr<Connection>& connection) {
        connection->writing = true;
        auto buffer = connection->writeQueue.front();
        asio::async_write(connection->socket, asio::buffer(*buffer),
                          [this, id, connection, buffer](const asio::error_code& error, std::size_t) {
                              connection->writing = false;
                              connection->lastActivity = SteadyClock::now();
                              if (error) {
                                  if (connection->open) {
                                      lose(id, *connection, fmt::format("write failed: {}", error.message()));
                                  } else {
                                      shut(id, *connection);
                                  }
                                  return;
                              }
                              if (!connection->writeQueue.empty()) {
                                  connection->queuedBytes -=
                                      std::min(connection->queuedBytes, buffer->size() + kQueuedFrameCost);
                                  connection->writeQueue.pop_front();
                                  recount(id, *connection);
                              }
                              if (!connection->writeQueue.empty()) {
                                  startWrite(id, connection);
                              } else if (connection->closing) {
                                  shut(id, *connection);
                              }
                          });
    }

    void runReady() {
        for (int i = 0; i < kMaxHandlersPerPoll && io.poll_one() > 0; ++i) {
        }
    }

    void deliver() {
        deliverEvents();
        takeFrames();
        deliverEvents();
    }

    void deliverEvents() {
        std::vector<Event> batch = std::exchange(events, {});
        for (Event& event : batch) {
            // A connection the server closed itself reports nothing more.
            const auto found = connections.find(event.connection);
            if (found == connections.end()) {
                continue;
            }
            switch (event.kind) {
                case Event::Kind::Connected:
                    if (connectHandler) {
                        guardedCall("net server connect", [&] { connectHandler(event.connection); });
                    }
                    break;
                case Event::Kind::Disconnected:
                    if (found->second->malformed > kMalformedLogged) {
                        log::error("net server: connection {} sent {} more frames too short for a type id",
                                   event.connection, found->second->malformed - kMalformedLogged);
                    }
                    connections.erase(found);
                    if (disconnectHandler) {
                        guardedCall("net server disconnect",
                                    [&] { disconnectHandler(event.connection, event.reason); });
                    }
                    break;
            }
        }
    }
};

TcpServer::Limits TcpServer::defaultLimits() {
    rlimit files{};
    std::size_t open = 1024;
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
        open = static_cast<std::size_t>(files.rlim_cur);
    }
    Limits limits;
    // A share of what is left after the process's own files, for each of three servers.
    limits.maxConnections = std::clamp<std::size_t>(open > 64 ? (open - 64) / 3 : 8, 8, 1024);
    limits.maxPerPeer = std::max<std::size_t>(1, limits.maxConnections * 3 / 4);
    limits.maxQueuedBytes = std::size_t{8} << 20;
    limits.maxTotalBytes = std::size_t{64} << 20;
    limits.idleTimeout = std::chrono::seconds(180);
    limits.frameTimeout = std::chrono::seconds(60);
    return limits;
}

void TcpServer::setLimits(const Limits& limits) {
    impl_->limits = limits;
}

const TcpServer::Limits& TcpServer::limits() const {
    return impl_->limits;
}

TcpServer::TcpServer() : impl_(std::make_unique<Impl>(std::make_shared<SharedIo>())) {}

TcpServer::TcpServer(TcpServer& sharesIoWith) : impl_(std::make_unique<Impl>(sharesIoWith.impl_->shared)) {}

TcpServer::~TcpServer() {
    stop();
}

bool TcpServer::listen(std::uint16_t port, const std::string& address) {
    stop();
    asio::error_code error;
    const asio::ip::address bindAddress = asio::ip::make_address(address, error);
    if (error) {
        log::error("net server: bad listen address \"{}\": {}", address, error.message());
        return false;
    }
    const tcp::endpoint endpoint(bindAddress, port);
    tcp::acceptor& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error) {
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    }
    if (!error) {
        acceptor.bind(endpoint, error);
    }
    if (!error) {
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        log::error("net server: cannot listen on {}:{}: {}", address, port, error.message());
        asio::error_code ignored;
        acceptor.close(ignored);
        return false;
    }
    impl_->startAccept();
    return true;
}

bool TcpServer::isListening() const {
    return impl_->acceptor.is_open();
}

std::uint16_t TcpServer::port() const {
    asio::error_code error;
    const tcp::endpoint endpoint = impl_->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

void TcpServer::stop() {
    asio::error_code ignored;
    impl_->acceptor.close(ignored);
    impl_->acceptPause.cancel();
    impl_->acceptFailures = 0;
    impl_->refusedConnections = 0;
    for (auto& [id, connection] : impl_->connections) {
        impl_->markClosed(*connection);
        impl_->shut(id, *connection);
    }
    for (auto& [id, connection] : impl_->closing) {
        impl_->shut(id, *connection);
    }
    impl_->connections.clear();
    impl_->closing.clear();
    impl_->events.clear();
    // Lets the aborted operations finish now, so that none refers to a closed socket later.
    impl_->io.restart();
    impl_->runReady();
    impl_->events.clear();
}

void TcpServer::onConnect(ConnectHandler handler) {
    impl_->connectHandler = std::move(handler);
}
void TcpServer::onFrame(FrameHandler handler) {
    impl_->frameHandler = std::move(handler);
}
void TcpServer::onDisconnect(DisconnectHandler handler) {
    impl_->disconnectHandler = std::move(handler);
}

void TcpServer::poll() {
    impl_->io.restart();
    impl_->runReady();
    impl_->sweep();
    impl_->deliver();
}

void TcpServer::pollFor(std::chrono::milliseconds wait) {
    impl_->io.restart();
    if (!impl_->hasWork()) {
        impl_->io.run_one_for(wait);
    }
    impl_->runReady();
    impl_->sweep();
    impl_->deliver();
}

bool TcpServer::hasWork() const {
    return impl_->hasWork();
}

bool TcpServer::send(ConnectionId connection, FrameBuffer frame) {
    const auto found = impl_->connections.find(connection);
    if (frame.empty() || found == impl_->connections.end() || !found->second->open) {
        return false;
    }
    const std::shared_ptr<Impl::Connection>& target = found->second;
    // A client that takes none of its answers (its frames wait meanwhile) is not kept for ever, nor one past
    // its share when answers would take every connection's total well past the bound.
    const Limits& limits = impl_->limits;
    std::optional<std::string> reason;
    const std::size_t cost = frame.size() + kQueuedFrameCost;
    if (target->queuedBytes + cost > 4 * limits.maxQueuedBytes) {
        reason = fmt::format("{} bytes of answers wait for it", target->queuedBytes);
    } else if (impl_->shared->held + cost > 2 * limits.maxTotalBytes && target->held() > impl_->fairShare()) {
        reason = fmt::format("it holds {} bytes, past its share ({}) of the {} every connection may hold",
                             target->held(), impl_->fairShare(), limits.maxTotalBytes);
    }
    if (reason) {
        log::error("net server: connection {} dropped: {}", connection, *reason);
        impl_->lose(connection, *target, *reason);
        return false;
    }
    target->queuedBytes += cost;
    target->writeQueue.push_back(std::make_shared<FrameBuffer>(std::move(frame)));
    impl_->recount(connection, *target);
    if (!target->writing) {
        impl_->startWrite(connection, target);
    }
    return true;
}

void TcpServer::closeConnection(ConnectionId connection) {
    const auto found = impl_->connections.find(connection);
    if (found == impl_->connections.end()) {
        return;
    }
    Impl::Connection& target = *found->second;
    impl_->markClosed(target);
    // What was sent before the close still goes out; the write completion shuts the socket.
    if (target.writing) {
        target.closing = true;
        target.parser = FrameParser();
        impl_->recount(connection, target);
        impl_->closing.emplace_back(connection, found->second);
    } else {
        impl_->shut(connection, target);
    }
    impl_->connections.erase(found);
}

std::size_t TcpServer::heldBytes() const {
    return impl_->shared->held;
}

std::vector<TcpServer::ConnectionId> TcpServer::connections() const {
    std::vector<ConnectionId> ids;
    for (const auto& [id, connection] : impl_->connections) {
        if (connection->open) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace engine::net
