/*
 * Plays a client against an in-process server and checks the answers about the lineup, the battle
 * order, god levels and the atlas. The fixture starts the server and enters the account before
 * each test, so the first test can read the login burst while the others send requests of their
 * own. Requests go through one helper that drops what was received earlier and waits for either
 * the expected reply or a chat tip, and the tip counts as the refusal. State on the server carries
 * over from one request to the next within a test, so the order of the steps matters.
 */
#include "devserver/WireClient.h"

#include "app/public/BagPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/HandBookPacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/platform/Crypto.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The id in its numeric form, which is what the client's packet list holds and what last() is
// asked with.
constexpr std::uint16_t kOneChange = packetId(PktType::S2C_PlayerFormationOneChange);
// These uuids must match what the server gives the fixture account; the burst test expects this
// one in the first slot of the first position.
constexpr const char* kMain = "role-1-1001-hero";
constexpr const char* kWeapon = "role-1-1001-weapon-1";
// Slot kinds.
constexpr std::uint32_t kHeroSlot = 1;
constexpr std::uint32_t kWeaponSlot = 2;
constexpr std::uint32_t kBodySlot = 3;

// The fixture account "hero001" (level 12) on the game side, past its login burst.
class LineupAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
    }

    // Sends the request and waits for its answer (or a tip); true for an answer that is not a tip.
    template <engine::net::Schema S>
    bool answered(PacketId request, const S& msg, PacketId reply) {
        // Must come before the send: the counts below would otherwise be met by packets left from
        // an earlier request.
        game.clear();
        game.send(packetId(request), msg);
        // Ends on whichever comes first. Silence also makes the helper return false, but it fails
        // the test here, so a case that expects false still needs a tip to pass.
        EXPECT_TRUE(game.pump([&] { return game.count(packetId(reply)) > 0 || game.count(kChatTip) > 0; }))
            << "no answer to " << packetId(request);
        return game.count(packetId(reply)) > 0;
    }
    bool change(const std::string& operate, std::uint32_t position, std::uint32_t slot,
                const std::string& uuid) {
        return answered(PktType::C2S_FormationOperatePacket,
                        pkt::C2S_FormationOperatePacket{operate, position, slot, uuid},
                        PktType::S2C_PlayerFormationOneChange);
    }

    // Declared before the client, which is built from it; members are destroyed in reverse order,
    // so the client goes first.
    devserver::DevServer server;
    WireClient game{server};
};

// Sends nothing and clears nothing, because the packets it reads are those that arrived while the
// fixture entered the account.
TEST_F(LineupAnswersTest, TheBurstCarriesTheLineupAndTheAtlas) {
    const auto lineup = game.last<pkt::FormationPartnerPacket>(packetId(PktType::S2C_PlayerFormation));
    ASSERT_TRUE(lineup);
    EXPECT_EQ(lineup->partners.at(0).uuidlist.at(0), kMain);
    EXPECT_EQ(lineup->buzhen, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    const auto record = game.last<pkt::S2C_GetHandBookData>(packetId(PktType::S2C_GetHandBookData));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Record, (std::vector<std::uint32_t>{20001, 21001}));
    const auto rewards =
        game.last<pkt::S2C_HandBookPartnerRewardData>(packetId(PktType::S2C_HandBookPartnerRewardData));
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->Record.size(), 20u) << "four camps, five qualities";
    const auto ids = game.ids();
    // Gives the place of the first packet of that type; one that never came gets ids.size(), a
    // place behind those that did.
    const auto at = [&ids](PacketId type) {
        return std::find(ids.begin(), ids.end(), packetId(type)) - ids.begin();
    };
    EXPECT_LT(at(PktType::S2C_HandBookPartnerRewardData), at(PktType::S2C_EnterMain))
        << "the reward list is in before the enter-main road checks the red point";
}

TEST_F(LineupAnswersTest, LineupChanges) {
    struct Case {
        const char* name;
        const char* operate;
        std::uint32_t position;
        std::uint32_t slot;
        std::string uuid;
        bool answered;
    };
    // The rows build on each other. The hero put into position 2 makes the second row a refusal,
    // "down" frees him, and "change" puts him back so that the weapon has a hero to go on. Moving
    // or dropping an accepted row changes what later rows should answer.
    const Case cases[] = {
        {"the hero into position 2", "up", 2, kHeroSlot, kFixtureHero, true},
        {"the same hero into position 3 as well", "up", 3, kHeroSlot, kFixtureHero, false},
        {"taken off again", "down", 2, kHeroSlot, kFixtureHero, true},
        {"position 5 opens at level 16", "up", 5, kHeroSlot, kFixtureHero, false},
        {"back into position 2", "change", 2, kHeroSlot, kFixtureHero, true},
        {"a hero the role does not own", "up", 3, kHeroSlot, "stranger", false},
        {"the main hero's place", "change", 1, kHeroSlot, kFixtureHero, false},
        {"the weapon on the hero of position 2", "up", 2, kWeaponSlot, kWeapon, true},
        {"the worn weapon on another position", "up", 1, kWeaponSlot, kWeapon, false},
        {"a weapon in the body slot", "up", 1, kBodySlot, kWeapon, false},
        {"a reinforcement has no item slots", "up", 7, kWeaponSlot, kWeapon, false},
        {"no position 13", "up", 13, kHeroSlot, kFixtureHero, false},
        {"taking off what the slot does not hold", "down", 2, kWeaponSlot, "other", false},
        {"an unknown operate", "swap", 2, kWeaponSlot, kWeapon, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(change(c.operate, c.position, c.slot, c.uuid), c.answered) << c.name;
        if (c.answered) {
            const auto slot = game.last<pkt::FormationOneUpdatePacket>(kOneChange);
            EXPECT_EQ(slot->partnerpos, c.position) << c.name;
            // An emptied slot is reported with an empty uuid, not with that of the item taken off.
            EXPECT_EQ(slot->uuid, std::string(c.operate) == "down" ? "" : c.uuid) << c.name;
        }
    }
    // Works because the table leaves the weapon worn at position 2. Each change clears the
    // received packets, so the ids read next belong to the second one, the "up", alone.
    ASSERT_TRUE(change("down", 2, kWeaponSlot, kWeapon));
    ASSERT_TRUE(change("up", 2, kWeaponSlot, kWeapon));
    const auto ids = game.ids();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], packetId(PktType::S2C_InventoryEquipmentList)) << "the item's update first";
    EXPECT_EQ(ids[1], kOneChange);
}

TEST_F(LineupAnswersTest, BattleOrderGodBlessingsAndTheLevelUpHook) {
    // Both outcomes come in the same reply type, so an answer is expected even for a refused swap,
    // and isok tells which it was.
    const auto swap = [this](std::uint8_t cur, std::uint8_t target) {
        EXPECT_TRUE(answered(PktType::CS_FormationAskBuzhen, pkt::CS_FormationAskBuzhen{cur, target},
                             PktType::SC_FormationAskBuzhenRet));
        return game.last<pkt::SC_FormationAskBuzhenRet>(packetId(PktType::SC_FormationAskBuzhenRet))->isok;
    };
    // Only this swap takes effect: 1,2,3 becomes 2,1,3. Position 0 and a swap of a position with
    // itself are refused, which the stored order below confirms.
    EXPECT_EQ(swap(1, 2), 1);
    EXPECT_EQ(swap(0, 2), 0);
    EXPECT_EQ(swap(3, 3), 0);
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(server.roleState(*session)->lineup.buzhen, (std::vector<std::uint32_t>{2, 1, 3, 4, 5, 6}));

    // Five steps reach the levels 1 to 5 in turn; the sixth request, after the loop, is answered
    // by a tip.
    for (std::uint8_t level = 1; level <= 5; ++level) {
        ASSERT_TRUE(answered(PktType::CS_GodLevelUp, pkt::CS_GodLevelUp{50000}, PktType::SC_GodlevelUp));
        EXPECT_EQ(game.last<pkt::SC_GodlevelUp>(packetId(PktType::SC_GodlevelUp))->level, level);
    }
    EXPECT_FALSE(answered(PktType::CS_GodLevelUp, pkt::CS_GodLevelUp{50000}, PktType::SC_GodlevelUp))
        << "past the highest level";
    EXPECT_FALSE(answered(PktType::CS_GodLevelUp, pkt::CS_GodLevelUp{99}, PktType::SC_GodlevelUp));

    game.clear();
    // The server starts this one by itself, so there is no request to go through answered(). The
    // wait is for the later packet, so that the earlier one must be in when the order is checked.
    ASSERT_TRUE(server.pushLevelUp(13));
    ASSERT_TRUE(game.pump([this] { return game.count(packetId(PktType::S2C_PartnerUpgrade)) > 0; }));
    EXPECT_EQ(game.ids().front(), packetId(PktType::SC_LevelUp)) << "the level-up before the hero's upgrade";
    EXPECT_EQ(server.roleOf(*session)->level, 13u);
}

TEST_F(LineupAnswersTest, AtlasRecordsAndClaims) {
    ASSERT_TRUE(
        answered(PktType::C2S_GetHandBookData, pkt::C2S_GetHandBookData{2}, PktType::S2C_GetHandBookData));
    EXPECT_TRUE(game.last<pkt::S2C_GetHandBookData>(packetId(PktType::S2C_GetHandBookData))->Record.empty())
        << "no hidden weapons";
    // Granted and refused claims share one reply, so the caller reads Sucess. The reply is
    // returned by value and outlives the clear of the next claim.
    const auto claim = [this](std::uint32_t camp, std::uint32_t color) {
        EXPECT_TRUE(answered(PktType::C2S_GetHandBookPartnerReward,
                             pkt::C2S_GetHandBookPartnerReward{camp, color, 0},
                             PktType::S2C_GetHandBookPartnerReward));
        return *game.last<pkt::S2C_GetHandBookPartnerReward>(packetId(PktType::S2C_GetHandBookPartnerReward));
    };
    EXPECT_FALSE(claim(1, 5).Sucess) << "one orange hero of the nine";
    // Lowers the need for camp 1, colour 5 to one hero, which the account has; the same claim that
    // was just refused is then granted.
    server.setAtlasNeed(1, 5, 1);
    const auto granted = claim(1, 5);
    EXPECT_TRUE(granted.Sucess);
    EXPECT_EQ(granted.Count, 1u);
    // Still counts the packets of the granted claim, as nothing has been sent since; it has to
    // stay ahead of the next claim.
    EXPECT_GT(game.count(packetId(PktType::S2C_InventoryList)), 0) << "the reward's items";
    EXPECT_FALSE(claim(1, 5).Sucess) << "claimed once";
    EXPECT_FALSE(claim(9, 5).Sucess) << "no such camp";
}

}  // namespace
