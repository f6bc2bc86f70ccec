// A flood on one connection does not starve the others: each connection's frames are handled a share per
// poll, so another player's pings are answered while the flood is still being worked through.

#include "devserver/WireClient.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"

#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace fair_share_test {

using devserver::DevServer;

// Three clients share one server: the flooder enters first, then the steady player, whose entry
// goes through a separate login connection. The handler registered below counts pings for each
// connection, and those counts are what the fairness checks compare.
TEST(FairShare, AnotherPlayersPingsAreAnsweredWhileOneConnectionFloods) {
    DevServer server;
    ASSERT_TRUE(server.start());
    const std::string digest = engine::Crypto::md5Hex("flood");
    devserver::Account& other = server.accounts().create("steady01", digest);
    server.accounts().createRole(other, 1, "稳行者", 1, 0);
    WireClient flooder(server);
    WireClient steady(server);
    ASSERT_TRUE(enterFixtureAccount(server, flooder));
    // Read before the second player enters, while the latest game session is still the flooder's.
    const int floodConnection = server.latestSession(devserver::Side::Game)->connection;
    WireClient login(server);
    ASSERT_TRUE(login.connect(server.loginPort()));
    ASSERT_TRUE(enterAccount(login, steady, server.gamePort(), "steady01", digest));

    // Pings handled, by connection, answered as the server answers them.
    std::map<int, int> handled;
    // The packet names run against the direction of travel: a client's ping arrives under S2C_Ping
    // and its answer leaves under C2S_Ping, with the same payload type for both.
    server.on<pkt::C2S_Ping>(packetId(PktType::S2C_Ping),
                             [&](devserver::Session& session, const pkt::C2S_Ping& ping) {
                                 ++handled[session.connection];
                                 server.send(session, packetId(PktType::C2S_Ping), ping);
                             });
    constexpr int kFlood = 30000;
    for (int n = 0; n < kFlood; ++n) {
        flooder.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{static_cast<std::uint32_t>(n)});
    }
    // Waiting for 1000 of the 30000 pings puts the server in the middle of the flood before the
    // steady player sends anything.
    ASSERT_TRUE(flooder.pump([&] { return handled[floodConnection] >= 1000; })) << "the flood is under way";

    constexpr int kSteady = 22;
    for (int n = 0; n < kSteady; ++n) {
        steady.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{static_cast<std::uint32_t>(n)});
    }
    // The baseline is taken after the steady pings are sent, so the difference counts flood pings
    // handled while that player waits.
    const int floodBefore = handled[floodConnection];
    int floodAtLast = 0;
    // Each check of the condition also gives the flooder a turn and refreshes floodAtLast, which
    // therefore ends with the count from the check that saw the last steady answer.
    ASSERT_TRUE(steady.pump([&] {
        flooder.pump([] { return true; });
        floodAtLast = handled[floodConnection];
        return steady.count(packetId(PktType::C2S_Ping)) == kSteady;
    })) << "the other player's pings are all answered";
    std::printf("fair share: the other player's %d pings were answered while %d of the flood's were\n",
                kSteady, floodAtLast - floodBefore);
    // The limit is strict: going from 1200 to 1699 passes, going to 1700 fails.
    EXPECT_LT(floodAtLast - floodBefore, 500)
        << "the other player waited for " << floodAtLast - floodBefore << " of the flood's pings";
    // This covers a baseline near the end of the flood. From 29900, finishing the flood adds only
    // 100 and passes the check above, but 30000 fails here.
    EXPECT_LT(floodAtLast, kFlood) << "and was answered before the flood was through";

    // Sharing must delay pings and not drop them, so the flooder needs exactly kFlood answers,
    // with a longer limit of 20 seconds given for that many.
    ASSERT_TRUE(flooder.pump([&] { return flooder.count(packetId(PktType::C2S_Ping)) == kFlood; },
                             std::chrono::milliseconds(20000)))
        << "the flood is answered in full too: " << flooder.count(packetId(PktType::C2S_Ping));
}

}  // namespace fair_share_test
