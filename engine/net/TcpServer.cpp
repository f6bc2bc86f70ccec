#include "engine/net/TcpServer.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/net/AsioInclude.h"

#include <deque>
#include <map>
#include <optional>

namespace engine::net {

namespace {
using asio::ip::tcp;
constexpr int kMaxHandlersPerPoll = 1024;
constexpr std::size_t kReadChunkBytes = 64 * 1024;
// Frames one connection may have handled per poll: a flood on one connection waits its turn instead of
// starving the others. Its socket is not read again until its frames are handled, so it cannot queue more.
constexpr int kFramesPerConnectionPerPoll = 32;
}  // namespace

struct TcpServer::Impl {
    struct Connection {
        explicit Connection(asio::io_context& io) : socket(io) {}
        tcp::socket socket;
        std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(kReadChunkBytes);
        FrameParser parser;
        std::deque<std::shared_ptr<FrameBuffer>> writeQueue;
        bool writing = false;
        // False once the connection reports nothing more; closing: shut down after the queued writes.
        bool open = true;
        bool closing = false;
        // A read is under way; bytes read may hold frames not handled yet; the read that ended the
        // connection, reported once those frames are handled.
        bool reading = false;
        bool framesWaiting = false;
        std::optional<std::string> endReason;

        void shutNow() {
            asio::error_code ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
            writeQueue.clear();
        }
    };

    struct Event {
        enum class Kind { Connected, Disconnected };
        Kind kind;
        ConnectionId connection;
        std::string reason;
    };

    explicit Impl(std::shared_ptr<asio::io_context> context) : ioHolder(std::move(context)), io(*ioHolder) {}

    std::shared_ptr<asio::io_context> ioHolder;
    asio::io_context& io;
    tcp::acceptor acceptor{io};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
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
                    log::error("net server: accept failed: {}", error.message());
                    startAccept();
                }
                return;
            }
            auto connection = std::make_shared<Connection>(io);
            connection->socket = std::move(*socket);
            asio::error_code ignored;
            connection->socket.set_option(tcp::no_delay(true), ignored);
            const ConnectionId id = nextId++;
            connections[id] = connection;
            events.push_back({Event::Kind::Connected, id, {}});
            startRead(connection);
            startAccept();
        });
    }

    void lose(ConnectionId id, Connection& connection, std::string reason) {
        if (!connection.open) {
            return;
        }
        connection.open = false;
        connection.shutNow();
        events.push_back({Event::Kind::Disconnected, id, std::move(reason)});
    }

    void startRead(const std::shared_ptr<Connection>& connection) {
        connection->reading = true;
        connection->socket.async_read_some(
            asio::buffer(connection->readBuffer),
            [connection](const asio::error_code& error, std::size_t size) {
                connection->reading = false;
                if (!connection->open) {
                    return;
                }
                if (size > 0) {
                    connection->parser.append(std::span(connection->readBuffer.data(), size));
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
            if (connection->open && connection->framesWaiting) {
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
            for (int taken = 0; taken < kFramesPerConnectionPerPoll && connection->open; ++taken) {
                Frame frame;
                std::string error;
                const FrameParser::Result result = connection->parser.next(frame, error);
                if (result == FrameParser::Result::NeedMore) {
                    drained = true;
                    break;
                }
                if (result == FrameParser::Result::Malformed) {
                    log::error("net server: frame from connection {} dropped: {}", id, error);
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
                startRead(connection);
            }
        }
    }

    bool hasWork() const {
        if (!events.empty()) {
            return true;
        }
        for (const auto& [id, connection] : connections) {
            if (connection->open && connection->framesWaiting) {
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
                              if (error) {
                                  if (connection->open) {
                                      lose(id, *connection, fmt::format("write failed: {}", error.message()));
                                  } else {
                                      connection->shutNow();
                                  }
                                  return;
                              }
                              if (!connection->writeQueue.empty()) {
                                  connection->writeQueue.pop_front();
                              }
                              if (!connection->writeQueue.empty()) {
                                  startWrite(id, connection);
                              } else if (connection->closing) {
                                  connection->shutNow();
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

TcpServer::TcpServer() : impl_(std::make_unique<Impl>(std::make_shared<asio::io_context>())) {}

TcpServer::TcpServer(TcpServer& sharesIoWith) : impl_(std::make_unique<Impl>(sharesIoWith.impl_->ioHolder)) {}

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
    for (auto& [id, connection] : impl_->connections) {
        connection->open = false;
        connection->shutNow();
    }
    impl_->connections.clear();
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
    impl_->deliver();
}

void TcpServer::pollFor(std::chrono::milliseconds wait) {
    impl_->io.restart();
    if (!impl_->hasWork()) {
        impl_->io.run_one_for(wait);
    }
    impl_->runReady();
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
    target->writeQueue.push_back(std::make_shared<FrameBuffer>(std::move(frame)));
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
    target.open = false;
    // What was sent before the close still goes out; the write completion shuts the socket.
    if (target.writing) {
        target.closing = true;
    } else {
        target.shutNow();
    }
    impl_->connections.erase(found);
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
