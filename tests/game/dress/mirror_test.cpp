// The conversion fees, the wing refusal texts and the conversion reply's checks.

#include "game/dress/DressFixture.h"

#include "app/global/helper/Checks.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/MirrorConvertPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/mirror/MirrorEvents.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorPreviewUI.h"
#include "app/ui/mirror/MirrorRules.h"
#include "app/ui/mirror/MirrorWindowIds.h"

namespace {

using namespace dresstest;

// The tests work at three depths. Fee, pairing and tab rules are called directly with made-up
// facts; replies are pushed into a client that holds hero h1; the picker and preview rules run
// over the sample tables. A reply either rewrites the held hero or stores a figure from which
// MirrorManager later computes a fee, and listeners hear of a conversion only after it succeeded.
// The fixture records those events, so an empty record proves that a reply was turned down.
TEST(MirrorFees, HeroFeeByBranch) {
    // The facts are filled by position: cards, gold, colour, rare source, rare target.
    struct Case {
        const char* name;
        MirrorHeroFacts hero;
        double deification;
        double coupons;
        double red;
    };
    // The ordinary fee is (cards + deification / 80) x 200, cut to whole hundreds: 2 cards and 30
    // give 2.375 x 200 = 475, so 400. In the red rows the red essence is a hundredth of the
    // coupons, 5 for 500 and 17 for 1,700. A gold hero of colour 6 follows the gold branch and
    // pays no red essence.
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
        // Essence has no column of its own because it must equal the coupons in every branch.
        EXPECT_DOUBLE_EQ(fee.essence, c.coupons) << c.name;
        EXPECT_DOUBLE_EQ(fee.redEssence, c.red) << c.name;
    }
}

// The rows fit 500 x (1 + fragments / 100) coupons and a hundredth of that in essence, both
// rounded down: 50 gives 750 and 7.5, so 7. For 36 exact arithmetic would give 680; the expected
// 679 pins a double product that lands just below it. Reordering the calculation or rounding to
// nearest would change that row.
TEST(MirrorFees, WingFeeInDoublePrecision) {
    const std::array<std::array<double, 3>, 4> cases = {
        {{0, 500, 5}, {50, 750, 7}, {100, 1000, 10}, {36, 679, 6}}};
    for (const auto& [fragments, coupons, essence] : cases) {
        const MirrorWingFee fee = MirrorManager::wingFee(fragments);
        EXPECT_DOUBLE_EQ(fee.coupons, coupons) << fragments;
        EXPECT_DOUBLE_EQ(fee.redEquipmentEssence, essence) << fragments;
    }
}

// The numbers are the result codes of the server's wing reply. Codes 4 and 5 share their texts
// with the tips the client shows when its own check fails.
TEST(MirrorFees, WingErrorTexts) {
    EXPECT_EQ(MirrorManager::wingErrorText(1), "Vashtor等级不足");
    EXPECT_EQ(MirrorManager::wingErrorText(2), "神翼装备中");
    EXPECT_EQ(MirrorManager::wingErrorText(3), "镜像符不足");
    EXPECT_EQ(MirrorManager::wingErrorText(4), "礼券不足");
    EXPECT_EQ(MirrorManager::wingErrorText(5), "红色装备精华不足");
    EXPECT_EQ(MirrorManager::wingErrorText(6), "");
}

// Holds one orange hero, h1, and listens to both success events for the length of a test.
class MirrorTest : public DressTest {
  protected:
    void SetUp() override {
        DressTest::SetUp();
        // The hero is looked up inside the handler on purpose: it records what a listener finds at
        // the moment of the event, so an event raised before the rewrite would show the old
        // definition. A missing hero is recorded as 0.
        EventManager::registEvent(EVT::MIRROR_SUCCESS, EventHandler([this](const EventArgs&) {
                                      const bag::HeroPtr hero =
                                          InventoryData::get().GetHeroDataWithUUID("h1");
                                      seenDefine.push_back(hero ? hero->data.defineid : 0);
                                  }),
                                  this);
        // The typed form takes the event from the handler's argument type, while TearDown removes
        // it by its id.
        EventManager::registEvent(
            EventHandler([this](const evt::MIRROR_WING_SUCCESS& e) { wingDone.push_back(e.reply.defineid); }),
            this);
        // The level and the attack bonus are there to be checked later: the preview shows level
        // 30, and a rejected reply must leave the 5 untouched.
        pkt::InventoryPartner hero{};
        hero.uuid = "h1";
        hero.defineid = 21001;
        hero.level = 30;
        hero.addatk = 5;
        client.push(PktType::S2C_InventoryPartnerList, pkt::SC_InventoryPartnerList{"updateone", {hero}});
        ASSERT_TRUE(InventoryData::get().GetHeroDataWithUUID("h1"));
    }
    // The handlers capture this fixture and EventManager is static, so they must be removed before
    // the fixture is destroyed. Clearing MirrorManager drops the selection and the fee figures.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::MIRROR_SUCCESS, this);
        EventManager::removeObjectAllFunc(EVT::MIRROR_WING_SUCCESS, this);
        MirrorManager::clear();
        DressTest::TearDown();
    }
    std::vector<std::int64_t> seenDefine;
    std::vector<std::int64_t> wingDone;
};

// The request changes nothing by itself; the reply rewrites the hero. Definition id and table row
// have to change together, since windows read the name from the row.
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

// The first reply names a hero that is not held, the second a definition without a table row. Both
// must be ruled out before anything is written, so id and attack bonus stay as they were and no
// event is raised.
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
    // The reply only stores the figure; the fee is computed from it when asked, with the same
    // result as the row for 36 above.
    client.push(PktType::SC_WingSuiPianNum, pkt::SC_WingSuiPianNum{36});
    EXPECT_DOUBLE_EQ(MirrorManager::getWingMirrorCost().coupons, 679);
    // One orange card with a figure of 150 gives 2.875 x 200 = 575, cut to 500 coupons.
    client.push(PktType::SC_MirrorCost, pkt::SC_MirrorCost{150});
    const auto fee = MirrorManager::getMirrorCost("h1", 21002);
    ASSERT_TRUE(fee);
    EXPECT_DOUBLE_EQ(fee->coupons, std::floor((1 + 150.0 / 80) * 200 / 100) * 100);

    // Code 2 is a refusal, so its text is shown and no event follows; the same reply with code 0
    // raises the event and adds no tip check of its own.
    client.push(PktType::SC_WingMirrorCopy, pkt::SC_WingMirrorCopy{"w1", 82002, 2});
    EXPECT_TRUE(wingDone.empty());
    EXPECT_EQ(tips, std::vector<std::string>{"神翼装备中"});
    client.push(PktType::SC_WingMirrorCopy, pkt::SC_WingMirrorCopy{"w1", 82002, 0});
    EXPECT_EQ(wingDone, std::vector<std::int64_t>{82002});
}

TEST_F(MirrorTest, ThePickerOffersHeroesOutOfTheLineupByColourAndOpenLevel) {
    // These heroes share level 20, so their order cannot come from the level; only h1, at 30,
    // differs.
    const auto hero = [](const char* uuid, std::uint32_t define, std::int8_t gold, std::uint8_t fslevel) {
        pkt::InventoryPartner h{};
        h.uuid = uuid;
        h.defineid = define;
        h.level = 20;
        h.jinjiang = gold;
        h.fslevel = fslevel;
        return h;
    };
    client.push(PktType::S2C_InventoryPartnerList,
                pkt::SC_InventoryPartnerList{
                    "updateone",
                    {hero("red", 21002, 0, 0), hero("gold", 21001, 1, 0), hero("main", 20001, 0, 0),
                     hero("placed", 21001, 0, 0), hero("deified", 21001, 0, 12)}});
    // A place in the back row counts as being in the lineup, so "placed" is never offered. The
    // main hero is never offered either.
    pkt::FormationPartnerPacket lineup;
    lineup.backpartners = {"placed", "", "", "", "", ""};
    client.push(PktType::S2C_PlayerFormation, lineup);

    // The open levels come from the tables, so the cases follow when those change. The lists below
    // build on each other and only hold if red opens before gold, hence the assertion.
    const std::int64_t red = GlobalFun::getOpenLevel(MirrorRules::kFuncRedSource);
    const std::int64_t gold = GlobalFun::getOpenLevel(MirrorRules::kFuncGoldSource);
    ASSERT_LT(red, gold);
    struct Case {
        std::int64_t level;
        std::vector<std::string> offered;
    };
    // The deified orange hero counts as red, and among red heroes the higher deification comes first; h1
    // (level 30) comes before the gold hero (level 20).
    const Case cases[] = {
        {red - 1, {"deified", "h1"}},
        {red, {"deified", "red", "h1"}},
        {gold, {"deified", "red", "h1", "gold"}},
    };
    // At one level below red, "deified" is already offered while "red" is not: counting as red
    // decides its place in the order, not when it opens.
    for (const Case& c : cases) {
        std::vector<std::string> offered;
        for (const bag::HeroPtr& h : MirrorRules::eligibleHeroes(c.level)) {
            offered.push_back(h->data.uuid);
        }
        EXPECT_EQ(offered, c.offered) << "player level " << c.level;
    }
}

TEST_F(MirrorTest, TargetsKeepTheColourAndOtherCampsOpenLaterForOrange) {
    // This list still mixes camps and colours from orange upwards; campCandidates narrows it to
    // one camp and one colour. The order is by definition id, highest first.
    const auto all = MirrorRules::candidates(21001);
    ASSERT_FALSE(all.empty());
    for (const gamedata::PartnerBaseRow* row : all) {
        EXPECT_NE(row->defineid, 21001) << "never the source's own definition";
        EXPECT_GE(row->color, 5);
        EXPECT_FALSE(gamedata::IsMainPartner(row->defineid));
    }
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto* a, const auto* b) { return a->defineid > b->defineid; }));
    const auto red = MirrorRules::campCandidates(all, 2, 6);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->defineid, 21002);
    EXPECT_TRUE(MirrorRules::campCandidates(all, 2, 5).empty());

    const std::int64_t open = GlobalFun::getOpenLevel(MirrorRules::kFuncOtherCamp);
    struct Case {
        std::int64_t colour, camp, level;
        bool open;
    };
    // The source is in camp 1 throughout. For orange the own camp is open from level 1 and another
    // camp from exactly the open level, not one below; a red source may choose another camp at
    // once.
    const Case cases[] = {{5, 1, 1, true}, {5, 2, open - 1, false}, {5, 2, open, true}, {6, 2, 1, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(MirrorRules::campOpen(c.colour, 1, c.camp, c.level), c.open)
            << "colour " << c.colour << " camp " << c.camp << " level " << c.level;
    }
}

// No table is needed, as the rows are filled by hand. Star type 1 pairs upwards by 1,000 and type
// 2 downwards, so pairing twice leads back to the start.
TEST(MirrorWingRules, PairsAndComparisonTabs) {
    bag::WingsRow row;
    row.defineid = 80001;
    row.star_type = 1;
    EXPECT_EQ(MirrorRules::pairedWing(row), 81001);
    row.defineid = 81001;
    row.star_type = 2;
    EXPECT_EQ(MirrorRules::pairedWing(row), 80001);

    struct Case {
        const char* name;
        std::uint32_t tplevel, jllevel;
        std::uint8_t stars;
        std::int64_t colour;
        std::array<bool, 5> tabs;
    };
    // Entry 0 stands for tab 1. Breakthrough 5 opens the second tab and colour 2 the fifth;
    // breakthrough 4 with colour 2 therefore opens only the first and the fifth.
    const Case cases[] = {
        {"fresh white", 0, 0, 0, 1, {true, false, false, false, false}},
        {"breakthrough 4", 4, 0, 0, 2, {true, false, false, false, true}},
        {"breakthrough 5", 5, 3, 0, 2, {true, true, false, false, true}},
        {"refine 4 and a star", 5, 4, 1, 5, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // The wing only points at this row, so the row must live as long as the wing does, here
        // one pass of the loop.
        bag::WingsRow own;
        own.color = c.colour;
        bag::WingRecord wing;
        wing.row = &own;
        wing.data.tplevel = c.tplevel;
        wing.data.jllevel = c.jllevel;
        wing.data.exdata = {{c.stars, 0}};
        EXPECT_EQ(MirrorRules::wingTabs(wing), c.tabs) << c.name;
        // Without stars there are no such attributes, however high breakthrough and refine are.
        if (c.stars == 0) {
            EXPECT_TRUE(MirrorRules::eclosionAttrs(wing, own).empty()) << c.name;
        }
    }
}

TEST_F(MirrorTest, ThePreviewFeedsTheSourcesDevelopmentIntoBothDefinitions) {
    // The window takes its hero and target from MirrorManager, so both must be set before it
    // opens.
    MirrorManager::setSelectedKnightId("h1");
    MirrorManager::setTargetDefineId(21002);
    client.open(eUI::UI_MIRROR_PREVIEW);
    auto preview = client.window<MirrorPreviewUI>(eUI::UI_MIRROR_PREVIEW);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->shownTab(), 1);
    for (int side = 0; side < 2; ++side) {
        // viewFor builds any tab's content without switching to it, so the shown tab stays 1 until
        // showTab is called.
        const MirrorPreviewUI::SideView level = preview->viewFor(1, side);
        EXPECT_EQ(level.caption, "等级:");
        EXPECT_EQ(level.value, "30") << "the source's level on both sides";
        // Destiny level 1 gives +0% on every line.
        EXPECT_EQ(preview->viewFor(4, side).attrs[0], "+0%");
        const MirrorPreviewUI::SideView grown = preview->viewFor(3, side);
        EXPECT_NE(grown.attrs[0].find('/'), std::string::npos);
        EXPECT_EQ(preview->viewFor(5, side).awakening, "0星0级");
    }
    preview->showTab(5);
    EXPECT_EQ(preview->shownTab(), 5);
}

}  // namespace
