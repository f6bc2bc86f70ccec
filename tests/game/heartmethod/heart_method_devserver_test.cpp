// The devserver's heart-method answers on the wire: a level-up up to the breakthrough point, the
// breakthrough that unlocks the second row, a refine of the free rows, and a privilege from its activation
// to the recharge that pays it.

#include "devserver/DevServerHeartMethod.h"
#include "devserver/WireClient.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kHero = "role-1-1001-partner-1";

class HeartMethodAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
    }

    // Sends one request and waits for the matching reply type. A missing reply fails the test
    // without stopping it: the caller then goes on with a default-built Reply, so later checks may
    // fail as a consequence of the first.
    template <class Reply, class Request>
    Reply ask(PacketId request, const Request& msg, PacketId reply) {
        // Replies of earlier calls are dropped first; otherwise the wait could be met by an old
        // answer of the same type, for instance in the loop that levels up 49 times.
        game.clear();
        game.send(packetId(request), msg);
        EXPECT_TRUE(game.waitFor(packetId(reply))) << "no answer to " << packetId(request);
        return game.last<Reply>(packetId(reply)).value_or(Reply{});
    }
    pkt::SC_HeartSystemUpRet up(std::uint8_t leveltype) {
        return ask<pkt::SC_HeartSystemUpRet>(
            PktType::CS_HeartSystemUp, pkt::CS_HeartSystemUp{kHero, leveltype}, PktType::SC_HeartSystemUpRet);
    }

    // The server is declared before the client that is built from it, so it exists first and is
    // destroyed last.
    devserver::DevServer server;
    WireClient game{server};
};

TEST_F(HeartMethodAnswersTest, LevelsUpToTheBreakthroughPointAndBreaksThrough) {
    const auto main = ask<pkt::SC_HeartSystemMainRet>(
        PktType::CS_HeartSystemMain, pkt::CS_HeartSystemMain{kHero}, PktType::SC_HeartSystemMainRet);
    EXPECT_EQ(main.defineid, kHero);
    EXPECT_EQ(main.uplevel, 1u);
    ASSERT_EQ(main.threeattr.size(), 1u);
    EXPECT_EQ(up(2).errorcode, 1) << "no breakthrough below level 50";
    // The hero starts at level 1, so the replies run from 2 to 50 and each carries the level just
    // reached.
    for (std::uint32_t level = 2; level <= 50; ++level) {
        const auto reply = up(1);
        ASSERT_EQ(reply.errorcode, 0);
        ASSERT_EQ(reply.level, level);
    }
    EXPECT_EQ(up(1).errorcode, 1) << "the cap of breakthrough level 0";
    const auto broken = up(2);
    EXPECT_EQ(broken.errorcode, 0);
    // For leveltype 2 the level field carries the breakthrough level, so it reads 1 here although
    // the hero stands at level 50.
    EXPECT_EQ(broken.level, 1u);
    ASSERT_EQ(broken.typeid_.size(), 2u) << "the second row unlocks";
    EXPECT_EQ(broken.typeid_[1].row, 2);

    // A refine names three slots. Here 0 goes out for the first row, which must come back
    // unchanged, the second row sends its current id and must get another one, and -1 fills the
    // third slot, as only two rows are unlocked.
    const auto refined = ask<pkt::SC_HeartSystemClearRet>(
        PktType::CS_HeartSystemClear,
        pkt::CS_HeartSystemClear{{0, static_cast<std::int16_t>(broken.typeid_[1].onetypeid), -1}, kHero},
        PktType::SC_HeartSystemClearRet);
    // Unlike the level reply, where 0 is success and 1 a refusal, a refine answers 1 on success.
    EXPECT_EQ(refined.errorcode, 1);
    ASSERT_EQ(refined.typeid_.size(), 2u);
    EXPECT_EQ(refined.typeid_[0].onetypeid, broken.typeid_[0].onetypeid) << "the locked row stays";
    EXPECT_NE(refined.typeid_[1].onetypeid, broken.typeid_[1].onetypeid);
}

TEST_F(HeartMethodAnswersTest, APrivilegeFromItsActivationToItsPayment) {
    // The same call succeeds further down, once an activation of type 2 is pending, so the order
    // of these steps is part of the test.
    EXPECT_FALSE(devserver::heartMethod::pushChargeOk(server, 2)) << "nothing awaits payment yet";
    const auto activation = ask<pkt::SC_HeartSystemActivationRet>(PktType::CS_HeartSystemActivation,
                                                                  pkt::CS_HeartSystemActivation{2},
                                                                  PktType::SC_HeartSystemActivationRet);
    EXPECT_EQ(activation.errorcode, 1);
    EXPECT_EQ(activation.activeid, 2u);
    EXPECT_GT(activation.acttime, 0u);
    const auto list = ask<pkt::SC_HeartSystemActOpenRet>(
        PktType::CS_HeartSystemActOpen, pkt::CS_HeartSystemActOpen{}, PktType::SC_HeartSystemActOpenRet);
    ASSERT_EQ(list.Allusetype.size(), 1u);
    EXPECT_EQ(list.Allusetype[0].onetype, 2);

    game.clear();
    ASSERT_TRUE(devserver::heartMethod::pushChargeOk(server, 2));
    ASSERT_TRUE(game.waitFor(packetId(PktType::SC_ChargeOkHeartSys)));
    const auto paid = game.last<pkt::SC_ChargeOkHeartSys>(packetId(PktType::SC_ChargeOkHeartSys));
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->errorcode, 1);
    ASSERT_EQ(paid->buytype.size(), 1u);
    EXPECT_EQ(paid->buytype[0].tp, 2);
    EXPECT_EQ(paid->buytype[0].state, 1);
    // Asking for the main record again shows that the purchase was stored by the server and not
    // just announced in the confirmation.
    const auto main = ask<pkt::SC_HeartSystemMainRet>(
        PktType::CS_HeartSystemMain, pkt::CS_HeartSystemMain{kHero}, PktType::SC_HeartSystemMainRet);
    ASSERT_EQ(main.buytype.size(), 1u);
    EXPECT_EQ(main.buytype[0].state, 1) << "bought";
}

}  // namespace
