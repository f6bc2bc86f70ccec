// The devserver's strengthen and refine answers on the wire: the equipment record goes before the strengthen
// reply, the spent stones before the refine record, and what changes nothing is refused with a tip.

#include "devserver/DevServerEquipDev.h"
#include "devserver/WireClient.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Packet ids in the form they have on the wire, so whole sequences of answers can be compared as
// plain numbers.
constexpr std::uint16_t kEquipmentList = packetId(PktType::S2C_InventoryEquipmentList);
constexpr std::uint16_t kStacks = packetId(PktType::S2C_InventoryList);
constexpr std::uint16_t kMoney = packetId(PktType::S2C_PlayerMoneyModify);
constexpr std::uint16_t kReply = packetId(PktType::SC_EquipQianghuaRet);
constexpr std::uint16_t kTip = packetId(PktType::SC_PlayerChatRespone);

class EquipDevAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
    }
    // Forgets earlier packets, sends one request and returns the ids received up to the answer.
    // The wait ends at last, so it has to name the final packet of the expected sequence; naming
    // an earlier one could cut the list short.
    template <class Request>
    std::vector<std::uint16_t> ask(PacketId request, const Request& msg, std::uint16_t last) {
        game.clear();
        game.send(packetId(request), msg);
        EXPECT_TRUE(game.waitFor(last)) << "no answer to " << packetId(request);
        // A strengthen also counts toward a daily task, whose progress push comes between; it is not the
        // strengthen's own answer.
        std::vector<std::uint16_t> ids = game.ids();
        std::erase(ids, packetId(PktType::S2C_MissionCDInfo));
        return ids;
    }
    // Takes the first piece of the latest equipment list. Without one it returns a default piece,
    // so a missing answer shows up as a failed comparison and not as a crash.
    pkt::InventoryEquipment lastPiece() {
        const auto list = game.last<pkt::SC_InventoryEquipmentList>(kEquipmentList);
        return list && !list->items.empty() ? list->items.front() : pkt::InventoryEquipment{};
    }

    // The client is built on the server and so is declared after it; members are destroyed in
    // reverse order, which ends the client first.
    devserver::DevServer server;
    WireClient game{server};
};

TEST_F(EquipDevAnswersTest, StrengthenSendsTheRecordThenTheCoinsThenTheReply) {
    const auto ids = ask(PktType::C2S_EquipQianghua, pkt::CS_EquipQianghua{kFixtureWeapon, 1}, kReply);
    ASSERT_EQ(ids, (std::vector<std::uint16_t>{kEquipmentList, kMoney, kReply}));
    EXPECT_EQ(game.last<pkt::SC_InventoryEquipmentList>(kEquipmentList)->operate, "qianghua");
    EXPECT_EQ(lastPiece().level, 2u);
    EXPECT_EQ(game.last<pkt::SC_PlayerMoneyModify>(kMoney)->change, -778) << "row 2 for red";

    ask(PktType::C2S_EquipQianghua, pkt::CS_EquipQianghua{kFixtureWeapon, 5}, kReply);
    // Five strengthens are asked for but the coins pay for four. The level goes 2 to 3, 3 to 5 by
    // the critical one, 5 to 6 and 6 to 7, so the start of 2 plus 4 tries plus 1 critical gives 7.
    const auto reply = game.last<pkt::SC_EquipQianghuaRet>(kReply);
    ASSERT_TRUE(reply.has_value());
    // 19222 coins left pay rows 3, 4 (the role's third strengthen, critical: to 5), 6 and 7, not row 8.
    EXPECT_EQ(reply->uptimes, 4);
    EXPECT_EQ(reply->bjtimes, 1);
    EXPECT_EQ(reply->uplevel, 7);
    EXPECT_EQ(lastPiece().level, 7u);
}

TEST_F(EquipDevAnswersTest, RefineSpendsTheStonesBeforeTheRecord) {
    EXPECT_EQ(ask(PktType::C2S_EquipJinglian, pkt::CS_EquipJinglian{kFixtureWeapon, 1, 0, 0, 0}, kTip),
              (std::vector<std::uint16_t>{kTip}))
        << "no stones held";
    ASSERT_TRUE(devserver::equipDev::pushKit(server, {{40011, 4}}, 0));
    // The kit's own stack push has to arrive before ask clears the record, or it could turn up as
    // an extra entry in the sequence below.
    ASSERT_TRUE(game.waitFor(kStacks));
    const auto ids =
        ask(PktType::C2S_EquipJinglian, pkt::CS_EquipJinglian{kFixtureWeapon, 0, 0, 0, 4}, kEquipmentList);
    ASSERT_EQ(ids, (std::vector<std::uint16_t>{kStacks, kEquipmentList}));
    EXPECT_EQ(game.last<pkt::SC_InventoryEquipmentList>(kEquipmentList)->operate, "jinglian");
    EXPECT_EQ(lastPiece().jllevel, 1u) << "200 exp over red's 160";
    // The four stones give 200, or 50 each. Level 1 takes 160 of that, and the remaining 40 stay
    // on the piece toward the next level.
    EXPECT_EQ(lastPiece().jlexp, 40u);
    // A stack that is used up is still sent, with a count of 0, and is not left out of the list.
    EXPECT_EQ(game.last<pkt::SC_InventoryList>(kStacks)->items.front().count, 0u);
    // A piece the role does not hold gets the tip alone, with no record, coin or reply packet.
    EXPECT_EQ(ask(PktType::C2S_EquipQianghua, pkt::CS_EquipQianghua{"nobody", 1}, kTip),
              (std::vector<std::uint16_t>{kTip}));
}

}  // namespace
