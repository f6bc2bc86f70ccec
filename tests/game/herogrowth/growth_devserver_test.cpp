// The devserver's hero growth answers on the wire: the hero's new record goes first, the reply after it.

#include "devserver/WireClient.h"

#include "app/public/BagPacket.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/HunLingPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kHero = "role-1-1001-partner-1";
// Every accepted change sends the hero's record in this packet, so the order checks look for it
// ahead of the reply.
constexpr std::uint16_t kHeroList = packetId(PktType::S2C_InventoryPartnerList);

// Starts a devserver for each test and enters the fixture account over the wire. Requests go
// through ask(), which returns the packet ids in order of arrival; the contents are then read from
// the last packet of a kind.
class GrowthAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
    }

    // Sends and waits for the reply; the ids received meanwhile, in order.
    template <class Request>
    std::vector<std::uint16_t> ask(PacketId request, const Request& msg, PacketId reply) {
        // Drops the packets of earlier exchanges, so the returned ids belong to this request
        // alone.
        game.clear();
        game.send(packetId(request), msg);
        // A fatal assertion cannot be used in a function that returns a value, so a missing answer
        // is recorded and the ids received so far are still returned.
        EXPECT_TRUE(game.waitFor(packetId(reply))) << "no answer to " << packetId(request);
        return game.ids();
    }
    // Gives a default record when no list has arrived or the list is empty, so callers need no
    // null check.
    pkt::InventoryPartner lastHero() {
        const auto list = game.last<pkt::SC_InventoryPartnerList>(kHeroList);
        return list && !list->items.empty() ? list->items.front() : pkt::InventoryPartner{};
    }

    devserver::DevServer server;
    // Declared after the server it refers to, so it is destroyed first.
    WireClient game{server};
};

TEST_F(GrowthAnswersTest, TalentUpgradeAndResetSendTheRecordFirst) {
    const auto ids =
        ask(PktType::CS_TalentUpgrade, pkt::CS_TalentUpgrade{kHero, 1}, PktType::SC_TalentUpgradeRet);
    // Comparing the whole list fixes the order and also rules out any further packet before the
    // reply.
    ASSERT_EQ(ids, (std::vector<std::uint16_t>{kHeroList, packetId(PktType::SC_TalentUpgradeRet)}));
    ASSERT_EQ(lastHero().talentlist.size(), 1u);
    EXPECT_EQ(lastHero().talentlist[0].level, 1u);
    // This request only asks what a reset would return. The talents stay until the confirmation,
    // so it can be used both before and after.
    const auto reset = [&] {
        ask(PktType::CS_TalentReset, pkt::CS_TalentReset{kHero}, PktType::SC_TalentResetRet);
        return *game.last<pkt::SC_TalentResetRet>(packetId(PktType::SC_TalentResetRet));
    };
    EXPECT_EQ(reset().itemlist.size(), 1u);
    ask(PktType::CS_TalentResetConfirm, pkt::CS_TalentResetConfirm{kHero}, PktType::SC_TalentResetOk);
    EXPECT_TRUE(lastHero().talentlist.empty());
    EXPECT_TRUE(reset().itemlist.empty()) << "nothing to return any more";
}

TEST_F(GrowthAnswersTest, DeificationAndItsReset) {
    const auto ids =
        ask(PktType::CS_PartnerFengShen, pkt::CS_PartnerFengShen{kHero}, PktType::SC_PartnerFengShen);
    ASSERT_EQ(ids, (std::vector<std::uint16_t>{kHeroList, packetId(PktType::SC_PartnerFengShen)}));
    EXPECT_EQ(game.last<pkt::SC_PartnerFengShen>(packetId(PktType::SC_PartnerFengShen))->level, 1u);
    ask(PktType::CS_FengShenInit, pkt::CS_FengShenInit{kHero}, PktType::SC_FengShenInit);
    EXPECT_EQ(game.last<pkt::SC_FengShenInit>(packetId(PktType::SC_FengShenInit))->errorcode, 0);
    // Checked on the hero's record and not in the reply, which shows that the level itself went
    // back from 1 to 0.
    EXPECT_EQ(lastHero().fslevel, 0);
}

// The first attempt does not complete the level and only prepares the second. ask() clears in
// between, so the ids compared are those of the second attempt.
TEST_F(GrowthAnswersTest, SoulSpiritAttemptsFillALevel) {
    ask(PktType::CS_HunLingUp, pkt::CS_HunLingUp{kHero, 1}, PktType::SC_HunLingUp);
    const auto ids = ask(PktType::CS_HunLingUp, pkt::CS_HunLingUp{kHero, 1}, PktType::SC_HunLingUp);
    ASSERT_EQ(ids, (std::vector<std::uint16_t>{kHeroList, packetId(PktType::SC_HunLingUp)}));
    const auto reply = game.last<pkt::SC_HunLingUp>(packetId(PktType::SC_HunLingUp));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->level, 1);
    ASSERT_EQ(lastHero().jjlist.size(), 1u);
    EXPECT_EQ(lastHero().jjlist[0].level, 1u);
}

// A slot takes one of the item its next level names from the bag: without one, or into a filled slot, the
// server refuses and the hero stays as it was.
TEST_F(GrowthAnswersTest, AnAwakeningSlotTakesItsItemFromTheBag) {
    constexpr std::uint32_t kSlotOneItem = 41001;
    constexpr std::uint16_t kTip = packetId(PktType::SC_PlayerChatRespone);
    const pkt::CS_PartnerAddJXItem fill{kHero, 1};
    // The server's live state for this role. Changing it here sets the stock directly, without any
    // packet to the client.
    devserver::RoleState* held = server.roleState(*server.latestSession(devserver::Side::Game));
    ASSERT_NE(held, nullptr);
    held->items.erase(kSlotOneItem);
    // A refusal is answered with a tip, so the tip is what to wait for. Waiting for the hero list
    // would only run into the time limit.
    std::vector<std::uint16_t> ids = ask(PktType::C2S_PartnerAddJXItem, fill, PktType::SC_PlayerChatRespone);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kHeroList), 0) << "no item: the slot stays empty";

    // Two items, so that one is left for the second attempt on the same slot.
    held->items[kSlotOneItem] = 2;
    ids = ask(PktType::C2S_PartnerAddJXItem, fill, PktType::S2C_InventoryPartnerList);
    EXPECT_EQ(ids.front(), packetId(PktType::S2C_InventoryList)) << "the bag hears of the item first";
    const pkt::InventoryPartner filled = lastHero();
    ASSERT_EQ(filled.jxitems.size(), 4u);
    // Slot 1 of the request is index 0 of the record.
    EXPECT_EQ(filled.jxitems[0], kSlotOneItem);
    EXPECT_EQ(held->items[kSlotOneItem], 1u);
    const auto bag = game.last<pkt::SC_InventoryList>(packetId(PktType::S2C_InventoryList));
    ASSERT_TRUE(bag.has_value());
    // The bag packet carries just the changed item, and its count is what remains, 2 - 1 = 1, not
    // the amount taken.
    ASSERT_EQ(bag->items.size(), 1u);
    EXPECT_EQ(bag->items[0].defineid, kSlotOneItem);
    EXPECT_EQ(bag->items[0].count, 1u);

    // One item is still in the bag, so this refusal can only come from the filled slot.
    ids = ask(PktType::C2S_PartnerAddJXItem, fill, PktType::SC_PlayerChatRespone);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kHeroList), 0);
    EXPECT_EQ(held->items[kSlotOneItem], 1u) << "a filled slot takes nothing more";
    EXPECT_NE(std::find(ids.begin(), ids.end(), kTip), ids.end());
}

}  // namespace
