// The devserver's gold touch and beginner gifts over the wire: a use is priced by the client's own table and
// paid with coupons up to the table's last row; the sample's recharge lets the lottery of the gifts unlocked
// before it be drawn.

#include "devserver/DevServerMidas.h"
#include "devserver/WireClient.h"

#include "app/public/MidasPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/TimeGiftPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <algorithm>

namespace {

constexpr std::uint16_t kPray = packetId(PktType::S2C_MidasTouchPray);
constexpr std::uint16_t kMoney = packetId(PktType::S2C_PlayerMoneyModify);
constexpr std::uint16_t kGiftReply = packetId(PktType::S2C_BeginnerGiftGetReward);

class ActivityGiftAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
        // S2C_EnterMain, which the login waits for, does not show that these two pushes have come
        // too, so both ends are polled until they are there; the gifts are read from one of them.
        ASSERT_TRUE(game.pump([this] {
            return game.count(packetId(PktType::S2C_MidasTouchData)) > 0 &&
                   game.count(packetId(PktType::S2C_BeginnerGiftData)) > 0;
        }));
        gifts = *game.last<pkt::S2C_BeginnerGiftData>(packetId(PktType::S2C_BeginnerGiftData));
        session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        // coupons() dereferences this state without a check of its own.
        ASSERT_NE(server.roleState(*session), nullptr);
    }
    // A reference into the server's own state: assigning to it sets the balance without any
    // packet, and a role with no such entry gets one of 0.
    double& coupons() { return server.roleState(*session)->money[RewardType::unbind]; }

    devserver::DevServer server;
    // Declared after the server because it keeps a pointer to it and polls it; it is also
    // destroyed first.
    WireClient game{server};
    devserver::Session* session = nullptr;
    pkt::S2C_BeginnerGiftData gifts;
};

TEST_F(ActivityGiftAnswersTest, AGoldTouchUseCostsItsTableRowUpToTheLastRow) {
    struct Case {
        const char* what;
        // Uses made before the request, so the row that prices it is made + 1: 10 made asks for
        // row 11, at 3000, and 30 made asks for a row 31 that the table lacks.
        std::uint32_t made;
        double coupons;
        std::uint32_t retCode;
        std::uint32_t price;
    };
    // Rows 1, 11 and 20 cost 0, 3000 and 3000; the table has 30 rows.
    const Case cases[] = {
        {"the first use is free", 0, 0, 0, 0},    {"the eleventh use, past the first ten", 10, 3000, 0, 3000},
        {"the twentieth use", 19, 5000, 0, 3000}, {"a coupon short", 10, 2999, 1, 0},
        {"after the last row", 30, 100000, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Count and balance are set anew for each case, so no case depends on the uses or payments
        // of the one before.
        ASSERT_TRUE(devserver::midas::setUses(server, c.made));
        coupons() = c.coupons;
        game.clear();
        game.send(packetId(PktType::C2S_MidasTouchPray), pkt::C2S_MidasTouchPray{});
        ASSERT_TRUE(game.waitFor(kPray));
        const auto reply = *game.last<pkt::S2C_MidasTouchPray>(kPray);
        EXPECT_EQ(reply.RetCode, c.retCode);
        // A refused use has price 0 here, so this also checks that it takes nothing: with 2999
        // coupons against a price of 3000, 2999 must remain.
        EXPECT_EQ(coupons(), c.coupons - c.price);
        // Money changes by type: the coupons paid, and the coins the record shows.
        std::map<std::uint32_t, double> changes;
        // Changes of one type are summed, as several pushes may carry it. Only frames received by
        // the time the reply was seen are counted, so the money pushes must not trail behind it.
        for (const engine::net::Frame& frame : game.frames()) {
            pkt::SC_PlayerMoneyModify change;
            std::string error;
            if (frame.typeId == kMoney && engine::net::decodePayload(frame.payload, change, error)) {
                changes[change.mtype] += change.change;
            }
        }
        if (c.price > 0) {
            ASSERT_TRUE(changes.contains(RewardType::unbind)) << "the client is told of the coupons paid";
            EXPECT_EQ(changes[RewardType::unbind], -static_cast<double>(c.price));
            EXPECT_EQ(reply.Record.Unbind, c.price);
        } else {
            // Neither a free use nor a refused one may push a coupon change, not even one of 0.
            EXPECT_FALSE(changes.contains(RewardType::unbind));
        }
        // Without a coin push the lookup gives 0, so a refused use must also show 0 coins in its
        // record.
        EXPECT_EQ(changes[RewardType::bind], static_cast<double>(reply.Record.Bind))
            << "the coins shown are given";
    }
}

TEST_F(ActivityGiftAnswersTest, TheSampleRechargeReachesOnlyTheGiftsUnlockedBeforeIt) {
    // Gifts 1 and 2 unlock at 0 and 300 seconds, gift 3 at 600; the sample started 400 seconds ago.
    for (const std::uint32_t gift : {1U, 2U}) {
        const auto found =
            std::find_if(gifts.Record.begin(), gifts.Record.end(),
                         [gift](const pkt::S2C_BeginnerGiftRecord& r) { return r.DefineID == gift; });
        // Stops the test before the end iterator would be dereferenced below.
        ASSERT_NE(found, gifts.Record.end()) << gift;
        EXPECT_GT(found->ChargeValue, 0u) << gift;
        EXPECT_EQ(found->Charge, 0u) << gift;
    }
    struct Case {
        std::uint32_t gift;
        std::uint32_t charge;
        std::uint32_t retCode;
    };
    // The order matters, as the server keeps its state between the cases. Gift 2's lottery (charge
    // 1) is drawn once and refused the second time, yet its plain reward (charge 0) can still be
    // taken, so the two are tracked apart. Gift 3 is refused both ways, since its 600 seconds lie
    // beyond the 400 that have passed.
    const Case cases[] = {{2, 1, 0}, {2, 1, 1}, {2, 0, 0}, {3, 1, 1}, {3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gift " << c.gift << " charge " << c.charge);
        // waitFor is content with any frame of the type received so far, so the previous case's
        // reply would otherwise be taken for this one's.
        game.clear();
        game.send(packetId(PktType::C2S_BeginnerGiftGetReward),
                  pkt::C2S_BeginnerGiftGetReward{c.gift, c.charge});
        ASSERT_TRUE(game.waitFor(kGiftReply));
        const auto reply = *game.last<pkt::S2C_BeginnerGiftGetReward>(kGiftReply);
        EXPECT_EQ(reply.RetCode, c.retCode);
        // Only a lottery draw that succeeds returns multipliers, three of them; a plain reward and
        // a refusal leave the list empty.
        EXPECT_EQ(reply.Mutiple.size(), c.retCode == 0 && c.charge == 1 ? 3u : 0u);
    }
}

}  // namespace
