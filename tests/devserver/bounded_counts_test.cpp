// Counts from the client that would wrap a day's purchases back to none, found by the route sweep: refused
// where they enter, before any price is walked.

#include "devserver/WireClient.h"

#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/shouzuruqing/WorldBossPrices.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class BoundedCounts : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
        // Rich enough that only the bound refuses.
        server.roleState(*server.latestSession(devserver::Side::Game))->money[RewardType::unbind] = 1e9;
    }

    template <class Reply, class Request>
    Reply ask(PacketId request, const Request& msg, PacketId reply) {
        game.clear();
        game.send(packetId(request), msg);
        EXPECT_TRUE(game.waitFor(packetId(reply)));
        return game.last<Reply>(packetId(reply)).value_or(Reply{});
    }

    devserver::DevServer server;
    WireClient game{server};
};

TEST_F(BoundedCounts, AWorldBossPurchasePastWhatADayCountsIsRefused) {
    // 256 more would wrap the byte the day's purchases are counted in back to 0.
    const auto wrapping = ask<pkt::SC_MBossBuyTimesRet>(
        PktType::CS_MBossBuyTimes,
        pkt::CS_MBossBuyTimes{static_cast<std::uint32_t>(WorldBossPrices::totalPrice(0, 256)), 256},
        PktType::SC_MBossBuyTimesRet);
    EXPECT_EQ(wrapping.buycount, 0u);
    const auto one = ask<pkt::SC_MBossBuyTimesRet>(
        PktType::CS_MBossBuyTimes,
        pkt::CS_MBossBuyTimes{static_cast<std::uint32_t>(WorldBossPrices::totalPrice(0, 1)), 1},
        PktType::SC_MBossBuyTimesRet);
    EXPECT_EQ(one.buycount, 1u) << "the first attempt is still the first";
}

TEST_F(BoundedCounts, AGuildDungeonPurchaseWhoseCountWrapsTheDaysSumIsRefused) {
    // The fixture's role has bought one today (its next is priced 20); 0xFFFFFFFF more wrap the sum to 0,
    // under the limit, and the price walks to 0.
    const auto wrapping = ask<pkt::SC_FactionDupBuyAtkCountRet>(PktType::CS_FactionDupBuyAtkCount,
                                                                pkt::CS_FactionDupBuyAtkCount{0xFFFFFFFFu, 0},
                                                                PktType::SC_FactionDupBuyAtkCountRet);
    EXPECT_EQ(wrapping.errorcode, 2) << "over the day's limit";
    EXPECT_EQ(wrapping.buyatkcount, 0u);
    const auto next = ask<pkt::SC_FactionDupBuyAtkCountRet>(PktType::CS_FactionDupBuyAtkCount,
                                                            pkt::CS_FactionDupBuyAtkCount{1, 20},
                                                            PktType::SC_FactionDupBuyAtkCountRet);
    EXPECT_EQ(next.errorcode, 0) << "the next purchase is priced as the second";
}

}  // namespace
