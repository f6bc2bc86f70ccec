#pragma once

#include "devserver/DevServer.h"

#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/net/Codec.h"
#include "engine/net/Transport.h"
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The chat push the devserver tips a refusal with.
inline constexpr std::uint16_t kChatTip = packetId(PktType::SC_PlayerChatRespone);

// A bare wire client for the devserver's own tests: one TCP connection, every frame it receives kept in
// order. Made without a server, it talks to a devserver of another process.
class WireClient {
  public:
    explicit WireClient(devserver::DevServer& server)
        : server_(&server), transport_(engine::net::makeTcpTransport()) {}
    WireClient() : transport_(engine::net::makeTcpTransport()) {}

    bool connect(std::uint16_t port) {
        transport_->connect("127.0.0.1", port, std::chrono::milliseconds(2000));
        return pump([this] { return open_ || failed_; }) && open_;
    }

    template <engine::net::Schema S>
    bool send(std::uint16_t typeId, const S& msg) {
        return transport_->send(engine::net::encodeFrame(typeId, msg));
    }

    // A frame of these payload bytes as they are.
    bool sendRaw(std::uint16_t typeId, const std::vector<std::uint8_t>& payload) {
        return transport_->send(engine::net::encodeRawFrame(typeId, payload));
    }

    // Polls both ends until `done` holds; false after the time-out.
    bool pump(const std::function<bool()>& done,
              std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (server_ != nullptr) {
                server_->poll();
            }
            poll();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Polls a while without expecting anything (to see that nothing comes).
    void settle(std::chrono::milliseconds span = std::chrono::milliseconds(150)) {
        pump([] { return false; }, span);
    }

    bool waitFor(std::uint16_t typeId) {
        return pump([this, typeId] { return count(typeId) > 0; });
    }

    // Sends the request and waits for its reply (what came before is dropped): the reply, or nothing after
    // the time-out.
    template <engine::net::Schema Reply, engine::net::Schema Request>
    std::optional<Reply> ask(PacketId request, const Request& msg, PacketId reply) {
        clear();
        send(packetId(request), msg);
        if (!waitFor(packetId(reply))) {
            return std::nullopt;
        }
        return last<Reply>(packetId(reply));
    }

    int count(std::uint16_t typeId) const {
        int n = 0;
        for (const auto& frame : frames_) {
            n += frame.typeId == typeId ? 1 : 0;
        }
        return n;
    }

    template <engine::net::Schema S>
    std::optional<S> last(std::uint16_t typeId) const {
        for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
            if (it->typeId == typeId) {
                S msg;
                std::string error;
                EXPECT_TRUE(engine::net::decodePayload(it->payload, msg, error)) << error;
                return msg;
            }
        }
        return std::nullopt;
    }

    const std::vector<engine::net::Frame>& frames() const { return frames_; }
    std::vector<std::uint16_t> ids() const {
        std::vector<std::uint16_t> list;
        for (const auto& frame : frames_) {
            list.push_back(frame.typeId);
        }
        return list;
    }
    void clear() { frames_.clear(); }
    bool closed() const { return closed_; }

  private:
    void poll() {
        for (auto& event : transport_->poll()) {
            using Kind = engine::net::TransportEvent::Kind;
            if (event.kind == Kind::Opened) {
                open_ = true;
            } else if (event.kind == Kind::Failed) {
                failed_ = true;
            } else if (event.kind == Kind::Closed) {
                closed_ = true;
            } else {
                parser_.append(event.bytes);
                engine::net::Frame frame;
                std::string error;
                while (parser_.next(frame, error) == engine::net::FrameParser::Result::Frame) {
                    frames_.push_back(frame);
                }
            }
        }
    }

    devserver::DevServer* server_ = nullptr;
    std::unique_ptr<engine::net::Transport> transport_;
    engine::net::FrameParser parser_;
    std::vector<engine::net::Frame> frames_;
    bool open_ = false;
    bool failed_ = false;
    bool closed_ = false;
};

// Logs the account in on `login` (connected) and enters its role on server 1 over `game`, which connects to
// `gamePort`; true once its S2C_EnterMain arrived.
inline bool enterAccount(WireClient& login, WireClient& game, std::uint16_t gamePort, const std::string& name,
                         const std::string& digest) {
    pkt::CS_LoginPacket packet;
    packet.LoginStr =
        nlohmann::json{
            {"event", "login"}, {"login", 1}, {"dataJson", {{"username", name}, {"password", digest}}}}
            .dump();
    login.send(packetId(EScriptPacketType::EPacket_CS_Login), packet);
    if (!login.waitFor(packetId(EScriptPacketType::EPacket_CS_LoginReply))) {
        return false;
    }
    const auto tickets = *login.last<pkt::SC_LoginReply>(packetId(EScriptPacketType::EPacket_CS_LoginReply));
    if (!game.connect(gamePort)) {
        return false;
    }
    pkt::CS_LoginGame enter;
    enter.appid = tickets.appid;
    enter.userid = tickets.userid;
    enter.verifycode = tickets.verifycode;
    enter.gsid = 1;
    enter.mainversion = kLoginGameVersion;
    enter.partnerversion = kLoginGameVersion;
    game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
    return game.waitFor(packetId(PktType::S2C_EnterMain));
}

// Logs the fixture account "hero001" in on the login side and enters the game side on `game`; true once its
// S2C_EnterMain arrived.
inline bool enterFixtureAccount(devserver::DevServer& server, WireClient& game) {
    WireClient login(server);
    return login.connect(server.loginPort()) &&
           enterAccount(login, game, server.gamePort(), "hero001", engine::Crypto::md5Hex("246810"));
}

// The fixture account "hero001" in the game on a server of its own, started with the fixtures as they are;
// `ready` changes the server (its character template, its role before the login) between its start and the
// login; `options` are the server's.
struct FixtureRole {
    explicit FixtureRole(const std::function<void(devserver::DevServer&)>& ready = {},
                         const devserver::Options& options = {})
        : server(options) {
        started = server.start();
        if (started && ready) {
            ready(server);
        }
        entered = started && enterFixtureAccount(server, game);
    }
    devserver::Session& session() { return *server.latestSession(devserver::Side::Game); }
    devserver::Character& character() { return *server.roleOf(session()); }
    devserver::RoleState& state() { return *server.roleState(session()); }
    template <engine::net::Schema Reply, engine::net::Schema Request>
    std::optional<Reply> ask(PacketId request, const Request& msg, PacketId reply) {
        return game.ask<Reply>(request, msg, reply);
    }

    devserver::DevServer server;
    WireClient game{server};
    bool started = false;
    bool entered = false;
};
