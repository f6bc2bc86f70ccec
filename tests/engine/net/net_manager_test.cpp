/*
 * Drives a NetManager through an in-memory transport, with the test acting as the remote end.
 * Calls such as connect and SendScriptPacket change state or send at once, while events and
 * incoming frames are held until a poll, which runs handlers and the event script on the calling
 * thread. Most tests follow the same path: open the connection, push frames or a close from the
 * peer, poll, then compare the recorded trace with the exact expected order. The last test does
 * the same with the process-wide manager, polled by the Director's main loop.
 */
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetManager.h"

#include "TestSchemas.h"

#include <gtest/gtest.h>

namespace {

using namespace nettest;
using engine::net::NetManager;
using Bytes = std::vector<std::uint8_t>;
using Events = std::vector<std::pair<std::string, int>>;

// A second message id beside kRewardId (40). It has no fixed payload type: tests pair it with
// SC_BuySenior, OneReward or ScalarLists, so one that expects a handler to run for it must
// register that handler itself.
constexpr std::uint16_t kSenior = 41;

// A manager over an in-memory pair; `trace` holds events and handler calls in the order they ran.
class NetManagerMemory : public ::testing::Test {
  protected:
    NetManagerMemory() {
        // The manager takes ownership of the transport end, and the fixture keeps the peer end to
        // script the remote side and inspect what was sent.
        auto [transport, peerEnd] = engine::net::MemoryTransport::createPair();
        peer = peerEnd;
        net = std::make_unique<NetManager>(std::move(transport));
        net->registerEventScript(
            [this](const std::string& name, int value) { trace.emplace_back(name, value); });
        // Records each reward twice: whole in `rewards`, and as its count in `trace`, where its
        // position among the events can be checked.
        net->registry().regist<OneReward>(kRewardId, [this](const OneReward& reward) {
            rewards.push_back(reward);
            trace.emplace_back("handler", static_cast<int>(reward.count));
        });
    }
    // The crash handler is global to the process, and a test may install one that captures its own
    // locals by reference. Clearing it here keeps a later test from calling into a dead stack
    // frame.
    ~NetManagerMemory() override { engine::setCrashHandler({}); }

    // Brings the connection up and discards the Connecting and Open events, so a test's trace
    // starts empty. A failed ASSERT returns from this helper alone, before the clear, and the
    // calling test body goes on.
    void open() {
        net->connect("10.0.0.1", 7001);
        net->poll();
        ASSERT_EQ(net->getReadyState(), engine::net::NetStateOpen);
        trace.clear();
    }

    std::shared_ptr<engine::net::MemoryPeer> peer;
    std::unique_ptr<NetManager> net;
    // The int depends on the entry: the reward's count for "handler", the message id for
    // onSendPacket and onReceivePacket, and 0 for state events.
    Events trace;
    std::vector<OneReward> rewards;
};

TEST_F(NetManagerMemory, ConnectReportsConnectingThenOpenFromThePoll) {
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateNone);
    net->connect("10.0.0.1", 7001);
    // The state moves inside connect itself, ahead of the event that reports it.
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateConnecting);
    EXPECT_TRUE(trace.empty()) << "events run inside the poll";
    net->poll();
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}, {"NetStateOpen", 0}}));
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateOpen);
    EXPECT_EQ(peer->lastHost(), "10.0.0.1");
    EXPECT_EQ(peer->lastPort(), 7001);
}

TEST_F(NetManagerMemory, HeldConnectStaysConnectingUntilThePeerAnswers) {
    peer->setConnectMode(engine::net::MemoryPeer::ConnectMode::Hold);
    net->connect("h", 1);
    net->poll();
    // The second poll shows that a pending attempt does not report Connecting again.
    net->poll();
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}}));
    peer->refusePending();
    net->poll();
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}, {"NetStateError", 0}}));
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateError);
}

TEST_F(NetManagerMemory, RefusedOrBadAddressReportsTheFailureEvent) {
    engine::LogCapture log;
    peer->setConnectMode(engine::net::MemoryPeer::ConnectMode::Refuse);
    net->connect("10.0.0.1", 7001);
    net->poll();
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}, {"NetStateError", 0}}));
    EXPECT_TRUE(log.containsError("net: connection failed: connection refused"));

    // Three addresses refused before any attempt: an empty host, port 0, and a port above 65535.
    // They give the same two events as a refused connection, so a script needs one failure path.
    for (const auto& [host, port] :
         std::vector<std::pair<std::string, int>>{{"", 7001}, {"h", 0}, {"h", 70000}}) {
        trace.clear();
        net->connect(host, port);
        net->poll();
        EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}, {"NetStateError", 0}})) << host << ":" << port;
        EXPECT_EQ(net->getReadyState(), engine::net::NetStateError);
    }
    EXPECT_EQ(peer->connectCount(), 1) << "a bad address never reaches the transport";
}

TEST_F(NetManagerMemory, SendEncodesTheFrameAndReportsTheId) {
    open();
    // The frame is at the peer before any poll; the onSendPacket event waits for one. The third
    // argument, 77, does not show in that event, whose value is the message id.
    EXPECT_TRUE(net->SendScriptPacket(kRewardId, OneReward{1, 1001, 5}, 77));
    const std::vector<engine::net::Frame> sent = peer->takeSentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].typeId, kRewardId);
    OneReward decoded;
    std::string error;
    ASSERT_TRUE(engine::net::decodePayload(sent[0].payload, decoded, error)) << error;
    EXPECT_EQ(decoded, (OneReward{1, 1001, 5}));
    net->poll();
    EXPECT_EQ(trace, (Events{{"onSendPacket", kRewardId}}));
}

TEST_F(NetManagerMemory, SendWhileNotOpenOrUnencodableIsRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(net->SendScriptPacket(kRewardId, OneReward{}));
    EXPECT_TRUE(log.containsError("net: message 40 not sent: the connection is not open (state -1)"));
    // The connection is opened first so that the next refusal comes from the message and not from
    // the state check. Neither refusal may leave a frame at the peer or an onSendPacket event.
    open();
    ScalarLists tooLong;
    tooLong.ids.resize(70000);
    EXPECT_FALSE(net->SendScriptPacket(kSenior, tooLong));
    net->poll();
    EXPECT_EQ(peer->sentFrameCount(), 0u);
    EXPECT_TRUE(trace.empty());
}

TEST_F(NetManagerMemory, ReceivedMessageRunsItsHandlerThenReportsTheId) {
    open();
    ASSERT_TRUE(peer->pushMessage(kRewardId, OneReward{0, 0, 3}));
    EXPECT_TRUE(rewards.empty()) << "nothing arrives between polls";
    net->poll();
    EXPECT_EQ(trace, (Events{{"handler", 3}, {"onReceivePacket", kRewardId}}));
}

TEST_F(NetManagerMemory, FramesSplitAcrossReadsOrPackedInOneAreAllHandledInOrder) {
    open();
    Bytes stream;
    for (std::uint32_t count = 1; count <= 3; ++count) {
        const auto frame = engine::net::encodeFrame(kRewardId, OneReward{0, 0, count});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // An encoded reward takes 18 bytes: 4 of length, 2 of id, 12 of payload. The 54-byte stream
    // therefore goes in as ten pieces of 5 and one of 4, and the first piece already ends in the
    // middle of an id.
    for (std::size_t i = 0; i < stream.size(); i += 5) {
        peer->pushBytes(std::span(stream.data() + i, std::min<std::size_t>(5, stream.size() - i)));
    }
    peer->pushBytes(stream);
    net->poll();
    ASSERT_EQ(rewards.size(), 6u);
    // Two passes over the same three frames give counts 1, 2, 3, 1, 2, 3, hence the modulo.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].count, i % 3 + 1);
    }
}

TEST_F(NetManagerMemory, MalformedShortAndUnknownFramesAreDroppedAndTheConnectionSurvives) {
    engine::LogCapture log;
    open();
    peer->pushFrame(kRewardId, Bytes{1, 2, 3});  // payload too short for the schema
    // The length is little-endian and covers the id and payload. Here it says 1, so the reader
    // must skip just the 9 to stay aligned with the next frame.
    peer->pushBytes(Bytes{1, 0, 0, 0, 9});       // frame too short for an id
    peer->pushMessage(999, OneReward{0, 0, 8});  // id without a registration
    peer->pushMessage(kRewardId, OneReward{0, 0, 4});
    net->poll();
    // A dropped frame yields no onReceivePacket either, so the one good message accounts for the
    // whole trace.
    EXPECT_EQ(trace, (Events{{"handler", 4}, {"onReceivePacket", kRewardId}}));
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateOpen);
    EXPECT_TRUE(log.containsError("net: message 40 dropped, malformed payload of 3 bytes"));
    EXPECT_TRUE(log.containsError("net: frame dropped: frame length 1 is too short for a type id"));
    EXPECT_TRUE(log.contains("net: message 999 (12 bytes) has no registration; dropped"));
}

TEST_F(NetManagerMemory, AFrameTheFilterRefusesIsNeitherDecodedNorReported) {
    open();
    std::vector<std::uint16_t> asked;
    // Returning false drops the frame. The filter sees the id alone and is asked once per frame,
    // including the frames it refuses.
    net->setFrameFilter([&](std::uint16_t typeId) {
        asked.push_back(typeId);
        return typeId != kRewardId;
    });
    net->registry().regist<OneReward>(kSenior, [this](const OneReward& reward) {
        trace.emplace_back("senior", static_cast<int>(reward.count));
    });
    peer->pushMessage(kRewardId, OneReward{0, 0, 1});
    peer->pushFrame(kRewardId, Bytes{1});  // malformed too, but never decoded
    peer->pushMessage(kSenior, OneReward{0, 0, 2});
    net->poll();
    EXPECT_EQ(asked, (std::vector<std::uint16_t>{kRewardId, kRewardId, kSenior}));
    EXPECT_EQ(trace, (Events{{"senior", 2}, {"onReceivePacket", kSenior}})) << "the stream reads on after it";
    EXPECT_TRUE(rewards.empty());

    // The transport survives a reset: open() and the same peer work again below without another
    // setTransport.
    net->reset();
    net->registry().regist<OneReward>(kRewardId,
                                      [this](const OneReward& reward) { rewards.push_back(reward); });
    open();
    peer->pushMessage(kRewardId, OneReward{0, 0, 3});
    net->poll();
    EXPECT_EQ(rewards.size(), 1u) << "a reset drops the filter";
}

TEST_F(NetManagerMemory, OversizeFrameClosesTheConnectionWithTheFailureEvent) {
    engine::LogCapture log;
    open();
    peer->pushMessage(kRewardId, OneReward{0, 0, 1});
    // Little-endian length 0x00400001 is 4194305, one over the limit, followed by id 40. Far fewer
    // bytes than that ever arrive, so the length field alone must trigger the failure.
    peer->pushBytes(Bytes{0x01, 0x00, 0x40, 0x00, 0x28, 0x00});
    peer->pushMessage(kRewardId, OneReward{0, 0, 2});
    net->poll();
    // The frame ahead of the bad one is still delivered; the valid one behind it is not, since the
    // connection ends there.
    EXPECT_EQ(trace, (Events{{"handler", 1}, {"onReceivePacket", kRewardId}, {"NetStateError", 0}}));
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateError);
    EXPECT_FALSE(peer->isConnected());
    EXPECT_TRUE(log.containsError("frame length 4194305 is over the limit of 4194304"));
}

TEST_F(NetManagerMemory, ThrowingHandlerOrEventScriptLeavesTheConnectionUp) {
    std::vector<std::string> crashes;
    engine::setCrashHandler(
        [&](const std::string& message, const std::string&) { crashes.push_back(message); });
    open();
    // The exception must stop at the manager: it goes to the crash handler with a "net message
    // handler: " prefix, and the same poll carries on with the next frame.
    net->registry().regist<SC_BuySenior>(kSenior,
                                         [](const SC_BuySenior&) { throw engine::ScriptError("boom"); });
    peer->pushMessage(kSenior, SC_BuySenior{});
    peer->pushMessage(kRewardId, OneReward{0, 0, 5});
    net->poll();
    EXPECT_EQ(trace, (Events{{"onReceivePacket", kSenior}, {"handler", 5}, {"onReceivePacket", kRewardId}}))
        << "a failed handler still reports its message, so reply waits end";
    EXPECT_EQ(crashes, (std::vector<std::string>{"net message handler: boom"}));

    // This replaces the fixture's script, so events no longer reach `trace`; the checks below use
    // `rewards` and `crashes` instead.
    net->registerEventScript([](const std::string&, int) { throw engine::ScriptError("script"); });
    peer->pushMessage(kRewardId, OneReward{0, 0, 6});
    net->poll();
    EXPECT_EQ(rewards.back().count, 6u);
    EXPECT_EQ(crashes.back(), "net event: script");
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateOpen);
}

// A close from the peer is queued behind the frames already sent, so a final message just before
// it is not lost.
TEST_F(NetManagerMemory, PeerCloseDeliversWhatCameBeforeThenTheClosedEvent) {
    open();
    peer->pushMessage(kRewardId, OneReward{0, 0, 1});
    peer->closeFromPeer();
    net->poll();
    EXPECT_EQ(trace, (Events{{"handler", 1}, {"onReceivePacket", kRewardId}, {"NetStateClosed", 0}}));
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateClosed);
    EXPECT_FALSE(net->SendScriptPacket(kRewardId, OneReward{}));
}

// A burst past the frame budget drains over several polls, in order, nothing lost, the close after it.
TEST_F(NetManagerMemory, ABurstPastTheFrameBudgetIsHandledOverSeveralPollsInOrder) {
    EXPECT_EQ(net->frameBudget(), engine::net::kDefaultFrameBudget);
    net->setFrameBudget(10);
    open();
    for (std::uint32_t i = 1; i <= 25; ++i) {
        peer->pushMessage(kRewardId, OneReward{0, 0, i});
    }
    // Twelve frames in one read: the budget can end inside what the transport handed over at once.
    Bytes stream;
    for (std::uint32_t i = 26; i <= 37; ++i) {
        const auto frame = engine::net::encodeFrame(kRewardId, OneReward{0, 0, i});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    peer->pushBytes(stream);
    peer->closeFromPeer();
    // With 37 frames and a budget of 10, three polls handle 30. The third stops after frame 30,
    // five frames into the packed read, so the other seven must be kept. The fourth poll takes
    // those and still has room to report the close.
    for (std::size_t handled : {10u, 20u, 30u}) {
        net->poll();
        ASSERT_EQ(rewards.size(), handled);
        EXPECT_EQ(net->getReadyState(), engine::net::NetStateOpen) << "the close waits behind the frames";
    }
    net->poll();
    ASSERT_EQ(rewards.size(), 37u);
    for (std::uint32_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].count, i + 1);
    }
    EXPECT_EQ(trace.back(), (std::pair<std::string, int>{"NetStateClosed", 0}));
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateClosed);

    // What a closed connection left waiting is never handled.
    open();
    for (std::uint32_t i = 1; i <= 25; ++i) {
        peer->pushMessage(kRewardId, OneReward{0, 0, i});
    }
    net->poll();
    // Removes what the poll before the close handled, so the last check sees nothing but leftovers
    // carried into the new connection.
    rewards.clear();
    net->close();
    open();
    net->poll();
    EXPECT_TRUE(rewards.empty());
}

TEST_F(NetManagerMemory, PeerFailureReportsTheFailureEvent) {
    open();
    peer->failFromPeer();
    net->poll();
    EXPECT_EQ(trace, (Events{{"NetStateError", 0}}));
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateError);
}

// A close by the client sets the state at once but raises no NetStateClosed event, unlike a close
// by the peer. It also discards queued events and unread messages, here first during an attempt
// and then on an open connection.
TEST_F(NetManagerMemory, ClientCloseReportsNothingNotEvenWhatWasPending) {
    net->connect("h", 1);
    net->close();
    net->poll();
    EXPECT_TRUE(trace.empty()) << "neither Connecting nor Open of the closed attempt";
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateClosed);

    open();
    net->SendScriptPacket(kRewardId, OneReward{});
    peer->pushMessage(kRewardId, OneReward{0, 0, 1});
    net->close();
    net->poll();
    net->poll();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(peer->isConnected());
    EXPECT_EQ(net->getReadyState(), engine::net::NetStateClosed);
}

TEST_F(NetManagerMemory, HandlerThatClosesTheConnectionEndsTheRestOfTheRead) {
    open();
    // The close happens while poll is still working through the read. The message being handled is
    // still reported afterwards, but the reward behind it must not reach its handler.
    net->registry().regist<SC_BuySenior>(kSenior, [this](const SC_BuySenior&) { net->close(); });
    peer->pushMessage(kSenior, SC_BuySenior{});
    peer->pushMessage(kRewardId, OneReward{0, 0, 1});
    net->poll();
    EXPECT_EQ(trace, (Events{{"onReceivePacket", kSenior}}));
    EXPECT_TRUE(rewards.empty());
}

TEST_F(NetManagerMemory, ConnectWhileOpenDropsTheOldConnectionSilently) {
    open();
    peer->pushMessage(kRewardId, OneReward{0, 0, 1});
    net->connect("10.0.0.2", 7002);
    net->poll();
    // The replaced connection produces no Closed event, so a script sees just the new attempt.
    EXPECT_EQ(trace, (Events{{"NetStateConnecting", 0}, {"NetStateOpen", 0}}));
    EXPECT_TRUE(rewards.empty()) << "what the old connection had pending is gone";
    EXPECT_EQ(peer->connectCount(), 2);
    EXPECT_EQ(peer->lastHost(), "10.0.0.2");
}

TEST(NetManagerShared, PollsFromTheDirectorFrameLoop) {
    NetManager& net = NetManager::GetShareNetManager();
    EXPECT_EQ(&net, &NetManager::GetShareNetManager());
    auto [transport, peer] = engine::net::MemoryTransport::createPair();
    // The shared manager outlives every test, so it is reset before use and given the in-memory
    // transport before connecting.
    net.reset();
    net.setTransport(std::move(transport));
    Events trace;
    net.registerEventScript([&](const std::string& name, int value) { trace.emplace_back(name, value); });
    net.registry().regist<OneReward>(kRewardId, [&](const OneReward&) { trace.emplace_back("handler", 0); });
    net.connect("127.0.0.1", 1);
    // No direct poll here: the first frame delivers the connection events, the second the message
    // pushed in between.
    engine::Director::get().mainLoop(1.0 / 30);
    peer->pushMessage(kRewardId, OneReward{});
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_EQ(
        trace,
        (Events{
            {"NetStateConnecting", 0}, {"NetStateOpen", 0}, {"handler", 0}, {"onReceivePacket", kRewardId}}));
    // Leaves the shared manager idle and on a TCP transport again, since the callbacks above refer
    // to this test's local `trace`.
    net.reset();
    net.setTransport(engine::net::makeTcpTransport());
    EXPECT_EQ(net.getReadyState(), engine::net::NetStateNone);
}

}  // namespace
