// The conversion fees, the wing refusal texts and the conversion reply's checks.

#include "game/dress/DressFixture.h"

#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/mirror/MirrorEvents.h"
#include "app/ui/mirror/MirrorManager.h"

namespace {

using namespace dresstest;

TEST(MirrorFees, HeroFeeByBranch) {
    struct Case {
        const char* name;
        MirrorHeroFacts hero;
        double deification;
        double coupons;
        double red;
    };
    const Case cases[] = {
        {"ordinary", {1, false, 5, false, false}, 0, 200, 0},
        {"rare target", {1, false, 5, false, true}, 0, 500, 0},
        {"rare into rare is ordinary", {1, false, 5, true, true}, 0, 200, 0},
        {"gold", {1, true, 5, false, false}, 0, 500, 0},
        {"red", {1, false, 6, false, false}, 0, 500, 5},
        {"five cards", {5, false, 5, false, false}, 0, 1000, 0},
        {"rounded down", {2, false, 5, false, false}, 30, 400, 0},
        {"gold deified", {1, true, 5, false, false}, 150, 1000, 0},
        {"red deified", {3, false, 6, false, false}, 75, 1700, 17},
        {"gold before red", {1, true, 6, false, true}, 0, 500, 0},
    };
    for (const Case& c : cases) {
        const MirrorHeroFee fee = MirrorManager::heroFee(c.hero, c.deification);
        EXPECT_DOUBLE_EQ(fee.coupons, c.coupons) << c.name;
        EXPECT_DOUBLE_EQ(fee.essence, c.coupons) << c.name;
        EXPECT_DOUBLE_EQ(fee.redEssence, c.red) << c.name;
    }
}

TEST(MirrorFees, WingFeeInDoublePrecision) {
    const std::array<std::array<double, 3>, 4> cases = {
        {{0, 500, 5}, {50, 750, 7}, {100, 1000, 10}, {36, 679, 6}}};
    for (const auto& [fragments, coupons, essence] : cases) {
        const MirrorWingFee fee = MirrorManager::wingFee(fragments);
        EXPECT_DOUBLE_EQ(fee.coupons, coupons) << fragments;
        EXPECT_DOUBLE_EQ(fee.redEquipmentEssence, essence) << fragments;
    }
}

TEST(MirrorFees, WingErrorTexts) {
    EXPECT_EQ(MirrorManager::wingErrorText(1), "Vashtor等级不足");
    EXPECT_EQ(MirrorManager::wingErrorText(2), "神翼装备中");
    EXPECT_EQ(MirrorManager::wingErrorText(3), "镜像符不足");
    EXPECT_EQ(MirrorManager::wingErrorText(4), "礼券不足");
    EXPECT_EQ(MirrorManager::wingErrorText(5), "红色装备精华不足");
    EXPECT_EQ(MirrorManager::wingErrorText(6), "");
}

class MirrorTest : public DressTest {
  protected:
    void SetUp() override {
        DressTest::SetUp();
        ModuleRegistry::require(MirrorManager::kModule);
        EventManager::registEvent(EVT::MIRROR_SUCCESS, EventHandler([this](const EventArgs&) {
                                      const bag::HeroPtr hero =
                                          InventoryData::get().GetHeroDataWithUUID("h1");
                                      seenDefine.push_back(hero ? hero->data.defineid : 0);
                                  }),
                                  this);
        EventManager::registEvent(
            EventHandler([this](const evt::MIRROR_WING_SUCCESS& e) { wingDone.push_back(e.reply.defineid); }),
            this);
        pkt::InventoryPartner hero{};
        hero.uuid = "h1";
        hero.defineid = 21001;
        hero.level = 30;
        hero.addatk = 5;
        client.push(PktType::S2C_InventoryPartnerList, pkt::SC_InventoryPartnerList{"updateone", {hero}});
        ASSERT_TRUE(InventoryData::get().GetHeroDataWithUUID("h1"));
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::MIRROR_SUCCESS, this);
        EventManager::removeObjectAllFunc(EVT::MIRROR_WING_SUCCESS, this);
        MirrorManager::clear();
        DressTest::TearDown();
    }
    std::vector<std::int64_t> seenDefine;
    std::vector<std::int64_t> wingDone;
};

TEST_F(MirrorTest, AConversionRewritesTheHeldHeroBeforeItsEvent) {
    MirrorManager::reqMirror("h1", 21002, 0);
    const auto sent = client.lastSent<pkt::CS_Mirror>(PktType::CS_Mirror);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->define, 21002u);
    client.push(PktType::SC_Mirror, pkt::SC_Mirror{"h1", 21002});
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID("h1");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->data.defineid, 21002u);
    ASSERT_NE(hero->row, nullptr);
    EXPECT_EQ(hero->row->name, "紫霞仙子");
    EXPECT_EQ(seenDefine, std::vector<std::int64_t>{21002}) << "listeners see the new definition";
    EXPECT_TRUE(MirrorManager::getResult());
}

TEST_F(MirrorTest, AReplyForAnUnknownHeroOrDefinitionChangesNothing) {
    client.push(PktType::SC_Mirror, pkt::SC_Mirror{"nobody", 21002});
    client.push(PktType::SC_Mirror, pkt::SC_Mirror{"h1", 99999});
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID("h1");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->data.defineid, 21001u);
    EXPECT_EQ(hero->data.addatk, 5u);
    EXPECT_TRUE(seenDefine.empty());
    EXPECT_TRUE(client.log().containsError("SC_Mirror"));
}

TEST_F(MirrorTest, FiguresFeedTheFeesAndWingRefusalsShowTheirText) {
    client.push(PktType::SC_WingSuiPianNum, pkt::SC_WingSuiPianNum{36});
    EXPECT_DOUBLE_EQ(MirrorManager::getWingMirrorCost().coupons, 679);
    client.push(PktType::SC_MirrorCost, pkt::SC_MirrorCost{150});
    const auto fee = MirrorManager::getMirrorCost("h1", 21002);
    ASSERT_TRUE(fee);
    EXPECT_DOUBLE_EQ(fee->coupons, std::floor((1 + 150.0 / 80) * 200 / 100) * 100);

    client.push(PktType::SC_WingMirrorCopy, pkt::SC_WingMirrorCopy{"w1", 82002, 2});
    EXPECT_TRUE(wingDone.empty());
    EXPECT_EQ(tips, std::vector<std::string>{"神翼装备中"});
    client.push(PktType::SC_WingMirrorCopy, pkt::SC_WingMirrorCopy{"w1", 82002, 0});
    EXPECT_EQ(wingDone, std::vector<std::int64_t>{82002});
}

}  // namespace
