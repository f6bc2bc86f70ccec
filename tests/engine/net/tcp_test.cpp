/*
 * Runs a client and a server in one thread over real loopback sockets and checks what each end
 * reports. Callbacks installed by the fixture append to vectors: state events and decoded messages
 * on the client side, connections, raw frames and disconnects on the server side. A test usually
 * opens the connection, acts on one end, then polls both ends until the expected entry appears.
 * Since the network decides the timing, the tests wait on conditions with a deadline instead of
 * counting polls.
 */
#include "engine/base/Log.h"
#include "engine/net/AsioInclude.h"
#include "engine/net/NetManager.h"
#include "engine/net/TcpServer.h"
#include "engine/net/TcpTransport.h"

#include "TestSchemas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace nettest;
using engine::net::NetManager;
using engine::net::TcpServer;
using Events = std::vector<std::pair<std::string, int>>;

constexpr std::uint16_t kDay7 = 42;

// A client over real loopback TCP and a server on port 0, both polled from this thread.
class NetManagerTcp : public ::testing::Test {
  protected:
    // The callbacks are installed in the body, when the vectors they append to already exist, and
    // before listening starts, so that no connection can be missed.
    NetManagerTcp() : net(engine::net::makeTcpTransport()) {
        net.registerEventScript(
            [this](const std::string& name, int value) { trace.emplace_back(name, value); });
        net.registry().regist<OneReward>(kRewardId,
                                         [this](const OneReward& reward) { rewards.push_back(reward); });
        server.onConnect([this](TcpServer::ConnectionId id) { clients.push_back(id); });
        server.onFrame(
            [this](TcpServer::ConnectionId, const engine::net::Frame& frame) { received.push_back(frame); });
        server.onDisconnect(
            [this](TcpServer::ConnectionId id, const std::string& reason) { gone.emplace_back(id, reason); });
        // Port 0 lets the system pick a free port, so runs side by side do not collide;
        // server.port() tells which one it was.
        EXPECT_TRUE(server.listen(0));
    }

    // Polls both ends until `done` holds; false after five real seconds.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            net.poll();
            server.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // For checks that something does not happen: there is no condition to wait for, so both ends
    // are given a fixed time in which a late event could still show up.
    void pumpFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            net.poll();
            server.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Waits for both sides, because the client can be open before the server has reported the
    // connection. Tests index clients[0] right after this, which needs the second half of the
    // condition.
    void open(const std::string& host = "127.0.0.1") {
        net.connect(host, server.port());
        ASSERT_TRUE(
            pumpUntil([&] { return net.getReadyState() == engine::net::NetStateOpen && !clients.empty(); }));
    }

    NetManager net;
    TcpServer server;
    // Client events in the order they came, each with its value: 0 for the state changes seen
    // here, the message id for packets sent and received.
    Events trace;
    std::vector<OneReward> rewards;
    std::vector<TcpServer::ConnectionId> clients;
    // Frames as the server got them, with the payload still encoded; a test that wants the message
    // decodes it itself.
    std::vector<engine::net::Frame> received;
    // Connections that ended without the server asking for it, with the reason given.
    std::vector<std::pair<TcpServer::ConnectionId, std::string>> gone;
};

TEST_F(NetManagerTcp, ConnectsSendsAndReceivesOverLoopback) {
    ASSERT_NE(server.port(), 0);
    open();
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}, {"NetStateOpen", 0}}));

    ASSERT_TRUE(net.SendScriptPacket(kRewardId, OneReward{1, 2, 3}));
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].typeId, kRewardId);
    OneReward decoded;
    std::string error;
    // The server hands over raw frames, so the payload is decoded here to compare it with what was
    // sent.
    ASSERT_TRUE(engine::net::decodePayload(received[0].payload, decoded, error)) << error;
    EXPECT_EQ(decoded, (OneReward{1, 2, 3}));

    ASSERT_TRUE(server.sendMessage(clients[0], kRewardId, OneReward{4, 5, 6}));
    ASSERT_TRUE(pumpUntil([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards[0], (OneReward{4, 5, 6}));
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0},
                             {"NetStateOpen", 0},
                             {"onSendPacket", kRewardId},
                             {"onReceivePacket", kRewardId}}));
}

TEST_F(NetManagerTcp, MessageLargerThanOneReadArrivesWhole) {
    std::vector<SC_Day7Cfg> got;
    // Takes its lists whole because the test sends 30000 rows; with lists cut at 4096 rows the
    // comparison at the end would fail.
    net.registry().regist<SC_Day7Cfg>(
        kDay7, [&](const SC_Day7Cfg& cfg) { got.push_back(cfg); }, engine::net::PacketRegistry::Lists::Whole);
    open();
    SC_Day7Cfg big;
    // At 12 bytes a row this makes about 360,000 bytes, too much for one read to be expected to
    // bring it all, yet well under the frame limit of 4,194,304.
    big.rewards.assign(30000, OneReward{1, 2, 3});
    ASSERT_TRUE(server.sendMessage(clients[0], kDay7, big));
    ASSERT_TRUE(pumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0], big);
}

TEST_F(NetManagerTcp, ResolvesHostNames) {
    // Uses a name where the other tests use a numeric address, so the connection has to go through
    // name resolution first.
    open("localhost");
    EXPECT_EQ(net.getReadyState(), engine::net::NetStateOpen);
}

TEST_F(NetManagerTcp, PeerCloseReportsClosedAfterWhatItSentFirst) {
    open();
    server.sendMessage(clients[0], kRewardId, OneReward{0, 0, 9});
    // Closes straight after sending, with no polling in between, so the message may still be on
    // its way when the close is asked for.
    server.closeConnection(clients[0]);
    ASSERT_TRUE(pumpUntil([&] { return net.getReadyState() == engine::net::NetStateClosed; }));
    // The wait above was for the closed state alone. Finding the reward here shows it was
    // delivered before the close was reported.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(trace.back(), (std::pair<std::string, int>{"NetStateClosed", 0}));
    EXPECT_TRUE(gone.empty()) << "a close the server asked for is not reported to it";
}

TEST_F(NetManagerTcp, ClientCloseReportsNoEventAndTheServerSeesItGo) {
    open();
    // Forgets the events of opening, so that anything found in trace later was caused by the
    // close.
    trace.clear();
    net.close();
    ASSERT_TRUE(pumpUntil([&] { return !gone.empty(); }));
    EXPECT_EQ(gone[0].first, clients[0]);
    // The server has seen the client go by now; the extra 20 ms leave room for a late event on the
    // client, which would break the check that trace is empty.
    pumpFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(net.getReadyState(), engine::net::NetStateClosed);
    EXPECT_TRUE(server.connections().empty());
}

TEST_F(NetManagerTcp, RefusedConnectionReportsTheFailureEvent) {
    // Read while the server still listens. Once it has stopped, nothing accepts on that port and
    // the system refuses the attempt.
    const std::uint16_t port = server.port();
    server.stop();
    engine::LogCapture log;
    net.connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return net.getReadyState() == engine::net::NetStateError; }));
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}, {"NetStateError", 0}}));
    EXPECT_TRUE(log.containsError("net: connection failed: connect to 127.0.0.1:" + std::to_string(port) +
                                  " failed"));
}

TEST_F(NetManagerTcp, ConnectThatGetsNoAnswerTimesOut) {
    // A listener that never accepts, its queue filled, leaves the next handshake unanswered.
    asio::io_context io;
    asio::ip::tcp::acceptor silent(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    silent.listen(0);
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> fillers;
    for (int i = 0; i < 4; ++i) {
        // Started and never run: the kernel does the handshakes while the queue has room.
        fillers.push_back(std::make_unique<asio::ip::tcp::socket>(io));
        fillers.back()->async_connect(silent.local_endpoint(), [](const asio::error_code&) {});
    }
    engine::LogCapture log;
    // Far below the five seconds pumpUntil allows, so the time-out has room to fire before the
    // wait gives up.
    net.setConnectTimeout(std::chrono::milliseconds(200));
    net.connect("127.0.0.1", silent.local_endpoint().port());
    ASSERT_TRUE(pumpUntil([&] { return net.getReadyState() == engine::net::NetStateError; }));
    // A refused connection ends in the same error state; only the log text tells the two apart.
    EXPECT_TRUE(log.containsError("timed out after 200 ms")) << "the failure was not the time-out";
}

TEST_F(NetManagerTcp, OversizeFrameFromTheServerClosesTheConnection) {
    open();
    // A bare header: the length in four bytes, low byte first, then the message id in two.
    // 0x00500000 is 5,242,880, over the limit of 4,194,304. No payload follows, so the client must
    // refuse on the length alone.
    server.send(clients[0], engine::net::FrameBuffer{0x00, 0x00, 0x50, 0x00, 0x28, 0x00});
    ASSERT_TRUE(pumpUntil([&] { return net.getReadyState() == engine::net::NetStateError; }));
    EXPECT_EQ(trace.back(), (std::pair<std::string, int>{"NetStateError", 0}));
    ASSERT_TRUE(pumpUntil([&] { return !gone.empty(); })) << "the client dropped the socket";
}

TEST_F(NetManagerTcp, ServerDropsAClientThatSendsAnOversizeFrame) {
    open();
    // The same oversized length going the other way, here with message id 1. The buffer already
    // holds the header, so these bytes are the whole of what is sent.
    net.sendFrame(1, engine::net::FrameBuffer{0x00, 0x00, 0x50, 0x00, 0x01, 0x00});
    ASSERT_TRUE(pumpUntil([&] { return !gone.empty(); }));
    EXPECT_EQ(gone[0].second, "frame length 5242880 is over the limit of 4194304");
    // Either state will do, because a dropped socket can reach the client as an orderly end or as
    // a reset.
    ASSERT_TRUE(pumpUntil([&] {
        return net.getReadyState() == engine::net::NetStateError ||
               net.getReadyState() == engine::net::NetStateClosed;
    }));
}

}  // namespace
