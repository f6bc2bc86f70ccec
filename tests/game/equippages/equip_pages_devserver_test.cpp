// The devserver's star-up, jewel temper and forging answers on the wire: what was spent and the piece's new
// record come before the reply; refusals change nothing (a refused temper says so in `retcode`, a refused
// forge sends no list at all).

#include "devserver/DevServerEquipPages.h"
#include "devserver/WireClient.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/platform/Crypto.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Packet ids that the tests wait for or look up in the order received.
constexpr std::uint16_t kEquipmentList = packetId(PktType::S2C_InventoryEquipmentList);
constexpr std::uint16_t kMoney = packetId(PktType::S2C_PlayerMoneyModify);
constexpr std::uint16_t kItems = packetId(PktType::S2C_InventoryList);
constexpr std::uint16_t kStarReply = packetId(PktType::SC_EquipUpStarRet);
constexpr std::uint16_t kJewelReply = packetId(PktType::S2C_EquipJewelImprove);

// Runs a real devserver and a wire client against it. Every test begins with the fixture account
// entered and the kit of pieces delivered, then sends requests and inspects the ids that came
// back, their order and the last packet of a kind.
class EquipPagesAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
        // Drops what entering the account produced, so the money packet awaited below is the one
        // the kit brings and not an earlier one.
        game.clear();
        ASSERT_TRUE(devserver::equipPages::pushKit(server));
        ASSERT_TRUE(game.waitFor(kMoney));
    }

    // Sends and waits for `reply`; the ids received meanwhile, in order.
    template <class Request>
    std::vector<std::uint16_t> ask(PacketId request, const Request& msg, std::uint16_t reply) {
        // Clearing first means the wait cannot be met by an older reply, and the returned ids
        // belong to this request alone.
        game.clear();
        game.send(packetId(request), msg);
        EXPECT_TRUE(game.waitFor(reply)) << "no answer to " << packetId(request);
        return game.ids();
    }
    // Position of the first packet with this id, or -1 when none came. As -1 is below any
    // position, a less-than check proves that the right-hand packet arrived but not the left-hand
    // one.
    static std::ptrdiff_t at(const std::vector<std::uint16_t>& ids, std::uint16_t id) {
        const auto found = std::find(ids.begin(), ids.end(), id);
        return found == ids.end() ? -1 : found - ids.begin();
    }
    // Falls back to a default piece when no list or an empty one was received, so a test fails on
    // its values and does not read a missing item.
    pkt::InventoryEquipment lastPiece() {
        const auto list = game.last<pkt::SC_InventoryEquipmentList>(kEquipmentList);
        return list && !list->items.empty() ? list->items.front() : pkt::InventoryEquipment{};
    }

    // The server is declared before the client that is built on it, so it is also destroyed after
    // it.
    devserver::DevServer server;
    WireClient game{server};
};

TEST_F(EquipPagesAnswersTest, AStarUpInSoulCoinsSpendsThenSendsTheRecordThenTheReply) {
    const auto ids = ask(PktType::CS_EquipUpStar, pkt::CS_EquipUpStar{kFixtureStarPiece, 1}, kStarReply);
    // Presence is asserted first, since a missing money packet would have position -1 and pass the
    // order check that follows.
    ASSERT_GE(at(ids, kMoney), 0) << "the soul coins are taken";
    EXPECT_LT(at(ids, kMoney), at(ids, kEquipmentList));
    EXPECT_LT(at(ids, kEquipmentList), at(ids, kStarReply)) << "the record before the reply";
    EXPECT_EQ(game.last<pkt::SC_PlayerMoneyModify>(kMoney)->change, -5000);
    EXPECT_EQ(game.last<pkt::SC_InventoryEquipmentList>(kEquipmentList)->operate, "upstar");
    const auto reply = *game.last<pkt::SC_EquipUpStarRet>(kStarReply);
    EXPECT_EQ(reply.issuc, 1);
    EXPECT_EQ(reply.addexp, 10u);
    // Fatal, because the next line reads the first star record.
    ASSERT_EQ(lastPiece().exdata.size(), 1u);
    EXPECT_EQ(lastPiece().exdata[0].upstarexp, 10u);

    const auto fragments =
        ask(PktType::CS_EquipUpStar, pkt::CS_EquipUpStar{kFixtureStarPiece, 3}, kStarReply);
    EXPECT_LT(at(fragments, kItems), at(fragments, kEquipmentList)) << "fragments are counted down first";
    // The second star-up works on the same piece, so the 10 from the first remain and way 3 adds
    // 15.
    EXPECT_EQ(lastPiece().exdata[0].upstarexp, 25u) << "way 3 adds its own experience";
}

// A refusal is not a failed attempt: issuc is 0 in both, but here err is set, no luck is added and
// no record is sent.
TEST_F(EquipPagesAnswersTest, AStarUpWayTheRowDoesNotOfferIsRefusedWithoutARecord) {
    const auto ids = ask(PktType::CS_EquipUpStar, pkt::CS_EquipUpStar{kFixtureStarPiece, 2}, kStarReply);
    EXPECT_EQ(at(ids, kEquipmentList), -1);
    const auto reply = *game.last<pkt::SC_EquipUpStarRet>(kStarReply);
    EXPECT_NE(reply.err, 0);
    EXPECT_EQ(reply.issuc, 0);
    EXPECT_EQ(reply.addlucky, 0u);
}

TEST_F(EquipPagesAnswersTest, TempersFillTheHolesAndAdvanceFollowsAtLevelFive) {
    // Weapon of colour 6: four holes, from level 2 with three holes already at 3.
    auto ids =
        ask(PktType::C2S_EquipJewelImprove, pkt::C2S_EquipJewelImprove{kFixtureForgePiece, 5}, kJewelReply);
    // The first temper lifts the fourth hole to 3 and completes that level. The other four lift
    // all holes to 4, which leaves level 4 with a count of 0.
    EXPECT_LT(at(ids, kItems), at(ids, kEquipmentList));
    EXPECT_LT(at(ids, kEquipmentList), at(ids, kJewelReply));
    auto reply = *game.last<pkt::S2C_EquipJewelImprove>(kJewelReply);
    EXPECT_EQ(reply.retcode, 0u);
    EXPECT_EQ(reply.times, 5u);
    EXPECT_EQ(reply.jewel.quenchlevel, 4u);
    EXPECT_EQ(reply.jewel.quenchcount, 0u);
    EXPECT_EQ(lastPiece().jewel.quenchlevel, 4u);

    // Five are asked again, but four holes going from 4 to 5 leave room for four tempers.
    ask(PktType::C2S_EquipJewelImprove, pkt::C2S_EquipJewelImprove{kFixtureForgePiece, 5}, kJewelReply);
    reply = *game.last<pkt::S2C_EquipJewelImprove>(kJewelReply);
    EXPECT_EQ(reply.times, 4u) << "tempering stops where every hole stands at 5";
    EXPECT_EQ(reply.jewel.quenchlevel, 5u);

    // The same request now advances, as every hole is at 5. One advance adds progress without
    // completing the bar, so the stage stays at 1.
    ask(PktType::C2S_EquipJewelImprove, pkt::C2S_EquipJewelImprove{kFixtureForgePiece, 1}, kJewelReply);
    reply = *game.last<pkt::S2C_EquipJewelImprove>(kJewelReply);
    EXPECT_EQ(reply.times, 1u);
    EXPECT_GT(reply.jewel.upgradeexp, 0u) << "an advance fills the bar";
    EXPECT_EQ(reply.jewel.upgradelevel, 1u);
}

TEST_F(EquipPagesAnswersTest, ARefusedTemperSaysSoInItsRetcodeAndSendsNoRecord) {
    // The values on either side of the accepted 1 to 5. Both run against the same piece, so the
    // second also shows that the first refusal left it unchanged.
    for (const std::uint32_t times : {0u, 6u}) {
        const auto ids = ask(PktType::C2S_EquipJewelImprove,
                             pkt::C2S_EquipJewelImprove{kFixtureForgePiece, times}, kJewelReply);
        EXPECT_EQ(at(ids, kEquipmentList), -1) << times << " tempers";
        const auto reply = *game.last<pkt::S2C_EquipJewelImprove>(kJewelReply);
        EXPECT_NE(reply.retcode, 0u) << times << " tempers";
        EXPECT_EQ(reply.jewel.quenchlevel, 2u) << "the jewel as it was";
    }
}

TEST_F(EquipPagesAnswersTest, TheLastForgeTurnsThePieceGoldAndTheNextIsRefused) {
    // The equipment list is itself the awaited answer to a forge.
    const auto ids = ask(PktType::CS_EquipDuanJin, pkt::CS_EquipDuanJin{kFixtureForgePiece}, kEquipmentList);
    EXPECT_LT(at(ids, kItems), at(ids, kEquipmentList)) << "the material and fragments first";
    EXPECT_EQ(game.last<pkt::SC_InventoryEquipmentList>(kEquipmentList)->operate, "duanjin");
    EXPECT_EQ(lastPiece().djlevel, 25u);
    EXPECT_EQ(lastPiece().defineid, 10101u) << "the gold definition";

    game.clear();
    game.send(packetId(PktType::CS_EquipDuanJin), pkt::CS_EquipDuanJin{kFixtureForgePiece});
    // Waiting for the tip comes first, because ids read before any answer had arrived would lack
    // the list too.
    ASSERT_TRUE(game.waitFor(packetId(PktType::SC_PlayerChatRespone))) << "the refusal's tip";
    EXPECT_EQ(at(game.ids(), kEquipmentList), -1);

    // Cleared again so the previous tip cannot satisfy this wait. This piece is refused for its
    // stars, the one above for having reached the top level.
    game.clear();
    game.send(packetId(PktType::CS_EquipDuanJin), pkt::CS_EquipDuanJin{kFixtureStarPiece});
    ASSERT_TRUE(game.waitFor(packetId(PktType::SC_PlayerChatRespone))) << "no forging below five stars";
    EXPECT_EQ(at(game.ids(), kEquipmentList), -1);
}

}  // namespace
