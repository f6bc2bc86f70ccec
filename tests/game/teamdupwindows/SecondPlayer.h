#pragma once

// A second account playing beside the test client: its own game connection to the devserver over
// loopback TCP, logged in with a ticket, sending requests and keeping every frame the server sends it. The
// client is one per process, so the other member of a room is played at the message level.

#include "devserver/DevServer.h"

#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/net/Codec.h"
#include "engine/net/TcpTransport.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SecondPlayer {
  public:
    // Makes the account with one role on the server `gsid`; call before any `Character*` of the server is
    // kept, as the account list may grow its storage.
    SecondPlayer(devserver::DevServer& server, const std::string& name, std::uint32_t gsid)
        : server_(server), gsid_(gsid) {
        devserver::Account& account = server.accounts().create(name + "-account", "");
        userId_ = account.userId;
        guid_ = server.accounts().createRole(account, gsid, name, 1, 0).guid;
        name_ = name;
    }

    const std::string& guid() const { return guid_; }
    const std::string& name() const { return name_; }

    // Starts the connection; the login goes out once it is open (`poll`).
    void connect() {
        transport_ = engine::net::makeTcpTransport();
        transport_->connect("127.0.0.1", server_.gamePort(), std::chrono::milliseconds(2000));
    }
    bool loggedIn() const { return loggedIn_; }

    template <engine::net::Schema S>
    void send(PacketId type, const S& msg) {
        transport_->send(engine::net::encodeFrame(packetId(type), msg));
    }

    // Runs the connection's I/O; call from the test's waits.
    void poll() {
        if (!transport_) {
            return;
        }
        for (engine::net::TransportEvent& event : transport_->poll()) {
            if (event.kind == engine::net::TransportEvent::Kind::Opened) {
                const devserver::Account* account = server_.accounts().byId(userId_);
                const devserver::Ticket& ticket = server_.accounts().issueTicket(*account);
                transport_->send(engine::net::encodeFrame(
                    packetId(EScriptPacketType::EPacket_CS_LoginGame),
                    pkt::CS_LoginGame{ticket.appid, ticket.userId, ticket.verifycode, gsid_, 0, 0}));
            } else if (event.kind == engine::net::TransportEvent::Kind::Data) {
                buffer_.insert(buffer_.end(), event.bytes.begin(), event.bytes.end());
            }
        }
        splitFrames();
    }

    std::size_t count(PacketId type) const {
        std::size_t n = 0;
        for (const engine::net::Frame& frame : frames_) {
            n += frame.typeId == packetId(type) ? 1 : 0;
        }
        return n;
    }
    template <engine::net::Schema S>
    std::optional<S> last(PacketId type) const {
        for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
            S msg;
            std::string error;
            if (it->typeId == packetId(type) && engine::net::decodePayload(it->payload, msg, error)) {
                return msg;
            }
        }
        return std::nullopt;
    }

  private:
    void splitFrames() {
        while (buffer_.size() >= engine::net::kFrameHeaderBytes) {
            std::uint32_t length = 0;
            std::memcpy(&length, buffer_.data(), sizeof(length));
            if (buffer_.size() < engine::net::kLengthFieldBytes + length) {
                return;
            }
            engine::net::Frame frame;
            std::memcpy(&frame.typeId, buffer_.data() + engine::net::kLengthFieldBytes, sizeof(frame.typeId));
            const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(engine::net::kFrameHeaderBytes);
            const auto end =
                buffer_.begin() + static_cast<std::ptrdiff_t>(engine::net::kLengthFieldBytes + length);
            frame.payload.assign(begin, end);
            buffer_.erase(buffer_.begin(), end);
            if (frame.typeId == packetId(EScriptPacketType::EPacket_SC_LoginGame)) {
                loggedIn_ = true;
            }
            frames_.push_back(std::move(frame));
        }
    }

    devserver::DevServer& server_;
    std::uint32_t gsid_ = 0;
    std::uint32_t userId_ = 0;
    std::string guid_;
    std::string name_;
    std::unique_ptr<engine::net::Transport> transport_;
    std::vector<std::uint8_t> buffer_;
    std::vector<engine::net::Frame> frames_;
    bool loggedIn_ = false;
};
