#include "devserver/DevServerGrowth.h"
#include "devserver/WireClient.h"

#include "app/public/BagPacket.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PYPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/platform/Crypto.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::uint16_t kHeroList = packetId(PktType::S2C_InventoryPartnerList);

// The fixture account "hero001" (level 12) on the game side, past its login burst, with the growth kit.
class GrowthAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(enterFixtureAccount(server, game));
        game.clear();
        ASSERT_TRUE(devserver::growth::pushKit(server));
        ASSERT_TRUE(game.waitFor(kHeroList));
        materials = game.last<pkt::SC_InventoryPartnerList>(kHeroList)->items;
        ASSERT_EQ(materials.size(), 2u);
    }

    // Sends and waits for the reply (or a tip); the frames that came, oldest first.
    template <engine::net::Schema S>
    std::vector<std::uint16_t> ask(PacketId request, const S& msg, PacketId reply) {
        game.clear();
        game.send(packetId(request), msg);
        EXPECT_TRUE(game.pump([&] { return game.count(packetId(reply)) > 0; }))
            << "no answer to " << packetId(request);
        return game.ids();
    }
    static bool before(const std::vector<std::uint16_t>& ids, std::uint16_t first, std::uint16_t second) {
        const auto a = std::find(ids.begin(), ids.end(), first);
        const auto b = std::find(ids.begin(), ids.end(), second);
        return a != ids.end() && b != ids.end() && a < b;
    }

    devserver::DevServer server;
    WireClient game{server};
    std::vector<pkt::InventoryPartner> materials;
};

TEST_F(GrowthAnswersTest, ALevelUpWithTwoMaterialsThenABreakthroughComeAfterTheirHeroRecords) {
    const auto ids = ask(PktType::C2S_PartnerUpgrade,
                         pkt::CS_PartnerUpgrade{kFixtureHero, {materials[0].uuid, materials[1].uuid}},
                         PktType::S2C_PartnerUpgrade);
    EXPECT_TRUE(before(ids, kHeroList, packetId(PktType::S2C_PartnerUpgrade))) << "the record comes first";
    EXPECT_EQ(game.count(packetId(PktType::SC_InvertoryItemDel)), 2) << "both materials are used up";
    const auto upgrade = game.last<pkt::SC_PartnerUpgrade>(packetId(PktType::S2C_PartnerUpgrade));
    EXPECT_GT(upgrade->level, 1u);
    EXPECT_LE(upgrade->level, 12u) << "never above the player's level";

    const auto tupo =
        ask(PktType::C2S_PartnerTupo, pkt::CS_PartnerTupo{kFixtureHero}, PktType::S2C_PartnerTupo);
    EXPECT_TRUE(before(tupo, kHeroList, packetId(PktType::S2C_PartnerTupo)));
    EXPECT_EQ(game.last<pkt::SC_PartnerTupo>(packetId(PktType::S2C_PartnerTupo))->level, 1u);
    EXPECT_EQ(game.last<pkt::SC_InventoryPartnerList>(kHeroList)->items.at(0).tplevel, 1);
}

TEST_F(GrowthAnswersTest, ARefusedBreakthroughAnswersWithTheLevelUnchanged) {
    // Step 2 needs level 15; the hero is level 1.
    ask(PktType::C2S_PartnerTupo, pkt::CS_PartnerTupo{kFixtureHero}, PktType::S2C_PartnerTupo);
    const auto refused =
        ask(PktType::C2S_PartnerTupo, pkt::CS_PartnerTupo{kFixtureHero}, PktType::S2C_PartnerTupo);
    EXPECT_EQ(game.count(kChatTip), 1);
    EXPECT_EQ(game.count(kHeroList), 0) << "nothing changed";
    EXPECT_EQ(game.last<pkt::SC_PartnerTupo>(packetId(PktType::S2C_PartnerTupo))->level, 1u);
}

TEST_F(GrowthAnswersTest, DestinyAndStarTrainingAnswerAfterTheRecord) {
    const auto destiny = ask(PktType::C2S_PartnerTianming, pkt::CS_PartnerTianming{kFixtureHero, "1"},
                             PktType::SC_PartnerTianming);
    EXPECT_TRUE(before(destiny, kHeroList, packetId(PktType::SC_PartnerTianming)));
    EXPECT_GT(game.last<pkt::SC_PartnerTianming>(packetId(PktType::SC_PartnerTianming))->tmexp, 0u);

    const auto star = ask(PktType::CS_PY_UpStar, pkt::CS_PY_UpStar{kFixtureHero, 1}, PktType::SC_PY_UpStar);
    EXPECT_TRUE(before(star, kHeroList, packetId(PktType::SC_PY_UpStar)));
    EXPECT_EQ(game.last<pkt::SC_PY_UpStar>(packetId(PktType::SC_PY_UpStar))->err, 0);
    EXPECT_EQ(game.last<pkt::SC_InventoryPartnerList>(kHeroList)->operate, "pystar");

    ask(PktType::CS_PY_RandomHunge, pkt::CS_PY_RandomHunge{kFixtureHero, {}}, PktType::SC_PY_RandomHunge);
    EXPECT_NE(game.last<pkt::SC_PY_RandomHunge>(packetId(PktType::SC_PY_RandomHunge))->err, 0)
        << "no soul grid to wash yet";
}

}  // namespace
