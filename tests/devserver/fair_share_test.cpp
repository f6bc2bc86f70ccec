// A flood on one connection does not starve the others: each connection's frames are handled a share per
// poll, so another player's pings are answered while the flood is still being worked through.

#include "devserver/WireClient.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace fair_share_test {

using devserver::DevServer;

// Logs the account in on the login side and enters its role on `game`.
bool enterAs(DevServer& server, WireClient& game, const std::string& name, const std::string& digest) {
    WireClient login(server);
    if (!login.connect(server.loginPort())) {
        return false;
    }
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
    if (!game.connect(server.gamePort())) {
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

TEST(FairShare, AnotherPlayersPingsAreAnsweredWhileOneConnectionFloods) {
    DevServer server;
    ASSERT_TRUE(server.start());
    const std::string digest = engine::Crypto::md5Hex("flood");
    devserver::Account& other = server.accounts().create("steady01", digest);
    server.accounts().createRole(other, 1, "稳行者", 1, 0);
    WireClient flooder(server);
    WireClient steady(server);
    ASSERT_TRUE(enterFixtureAccount(server, flooder));
    const int floodConnection = server.latestSession(devserver::Side::Game)->connection;
    ASSERT_TRUE(enterAs(server, steady, "steady01", digest));

    // Pings handled, by connection, answered as the server answers them.
    std::map<int, int> handled;
    server.on<pkt::C2S_Ping>(packetId(PktType::S2C_Ping),
                             [&](devserver::Session& session, const pkt::C2S_Ping& ping) {
                                 ++handled[session.connection];
                                 server.send(session, packetId(PktType::C2S_Ping), ping);
                             });
    constexpr int kFlood = 30000;
    for (int n = 0; n < kFlood; ++n) {
        flooder.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{static_cast<std::uint32_t>(n)});
    }
    ASSERT_TRUE(flooder.pump([&] { return handled[floodConnection] >= 1000; })) << "the flood is under way";

    constexpr int kSteady = 22;
    for (int n = 0; n < kSteady; ++n) {
        steady.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{static_cast<std::uint32_t>(n)});
    }
    const int floodBefore = handled[floodConnection];
    int floodAtLast = 0;
    ASSERT_TRUE(steady.pump([&] {
        flooder.pump([] { return true; });
        floodAtLast = handled[floodConnection];
        return steady.count(packetId(PktType::C2S_Ping)) == kSteady;
    })) << "the other player's pings are all answered";
    std::printf("fair share: the other player's %d pings were answered while %d of the flood's were\n",
                kSteady, floodAtLast - floodBefore);
    EXPECT_LT(floodAtLast - floodBefore, 500)
        << "the other player waited for " << floodAtLast - floodBefore << " of the flood's pings";
    EXPECT_LT(floodAtLast, kFlood) << "and was answered before the flood was through";

    ASSERT_TRUE(flooder.pump([&] { return flooder.count(packetId(PktType::C2S_Ping)) == kFlood; },
                             std::chrono::milliseconds(20000)))
        << "the flood is answered in full too: " << flooder.count(packetId(PktType::C2S_Ping));
}

}  // namespace fair_share_test
