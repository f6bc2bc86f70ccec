// The breakthrough tab: its checks in order, the request that leaves when the animation ends, the result
// window, and the lock's releases (result hidden, refusal, waiting layer giving up, leaving the main scene).

#include "game/herogrowth/GrowthFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

namespace growthtest {
namespace {

// Drives the breakthrough tab through the test client, with pushed hero records and results
// standing for the server. SetUp gives the target one usable copy and just the stones its next
// step costs, so a test can break one condition at a time. A press that passes the checks sets the
// isTuPo lock, the request follows once the animation is over, and the lock is cleared later by
// one of several events. That lock is static and belongs to no window, so SetUp resets it before
// each test.
class BreakthroughTest : public GrowthTest {
  public:
    void SetUp() override {
        GrowthTest::SetUp();
        // Both kinds get the same six talents, one per breakthrough level counted from 1, so level
        // 3 stands for 804.
        merge("partnerbase", R"({"21001": {"tianfu": [801, 802, 804, 801, 802, 804]},
                                 "20001": {"tianfu": [801, 802, 804, 801, 802, 804]}})");
        WJTuPoUI::setIsTuPo(false);
        // Level 34 is one short of what step 4 asks, so a test that wants to get past the first
        // check must raise it to 35.
        pkt::InventoryPartner target = hero("target", 21001, 34);
        target.tplevel = 3;
        // Level 2 is enough to make a hero count as grown, while "copy" at level 1 stays usable as
        // material.
        pkt::InventoryPartner grown = hero("grown-copy", 21001, 2);
        pkt::InventoryPartner mainHero = hero("main-1", 20001, 80);
        mainHero.tplevel = 3;
        heroes({mainHero, target, hero("copy", 21001, 1), grown});
        lineup({"main-1", "target"});
        // Exactly the 500 stones step 4 costs the target, so taking one away already fails the
        // check.
        stacks({{static_cast<std::uint32_t>(ITEM_ID_TPS), 500}});
        setCoins(40000);
    }
    // A success arrives as two pushes: the record first, so that it already holds the new level
    // when the result is handled.
    void raise(std::uint8_t level) {
        pkt::InventoryPartner after = hero("target", 21001, 35);
        after.tplevel = level;
        heroes({after}, "updateone");
        client().push(PktType::S2C_PartnerTupo, pkt::SC_PartnerTupo{"target", level});
    }
    std::size_t sent() { return client().sentCount(PktType::C2S_PartnerTupo); }
};

TEST_F(BreakthroughTest, CopiesCountOnlyUngrownHeroesOfTheKindAndTheMainHeroNeedsNone) {
    // Three heroes are of kind 21001. The target itself and the level 2 one drop out, which leaves
    // 1.
    EXPECT_EQ(breakthrough::spareCopies(*record("target")), 1)
        << "the grown copy and the target do not count";
    // Row 4 is the next step for a hero at breakthrough level 3. The same row gives two prices:
    // 500 stones and a copy, or 600 stones and no copy for the main hero.
    const bag::PartnerFactorRow* step = itemloader::GetPartnerFactorConf(4);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(breakthrough::costOf(*step, *record("target")).partner, 1);
    EXPECT_EQ(breakthrough::costOf(*step, *record("target")).tuposhi, 500);
    EXPECT_EQ(breakthrough::costOf(*step, *record("main-1")).partner, 0);
    EXPECT_EQ(breakthrough::costOf(*step, *record("main-1")).tuposhi, 600);
}

TEST_F(BreakthroughTest, TheChecksRunInOrderAndTheFirstFailureStops) {
    openGrowth("target", 2);
    ASSERT_TRUE(client().tap("//Button_tupo"));
    EXPECT_EQ(tip(), "武将等级不足") << "level 34 is below step 4's 35";
    EXPECT_FALSE(WJTuPoUI::isTuPo());

    // Written straight into the client's record, which gets the press past the level check. The
    // copy is still there, so the missing stone alone can stop it.
    record("target")->data.level = 35;
    stacks({{static_cast<std::uint32_t>(ITEM_ID_TPS), 499}});
    ASSERT_TRUE(client().tap("//Button_tupo"));
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire)) << "one stone short";
    // Closed here so that the later check proves the window was opened again by the missing copy.
    client().close(eUI::UI_DropinfoAcquire);

    stacks({{static_cast<std::uint32_t>(ITEM_ID_TPS), 500}});
    // The next push replaces the whole roster, so the target has to be rebuilt with its level and
    // breakthrough level. With "copy" gone, the level 2 hero is the one other of its kind and does
    // not count.
    pkt::InventoryPartner target = hero("target", 21001, 35);
    target.tplevel = 3;
    heroes({hero("main-1", 20001, 80), target, hero("grown-copy", 21001, 2)});
    ASSERT_TRUE(client().tap("//Button_tupo"));
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire)) << "no spare copy left";
    EXPECT_EQ(sent(), 0u);
    EXPECT_FALSE(WJTuPoUI::isTuPo());
}

TEST_F(BreakthroughTest, TheRequestLeavesWhenTheAnimationEndsAndTheResultReleasesTheLock) {
    record("target")->data.level = 35;
    openGrowth("target", 2);
    ASSERT_TRUE(client().tap("//Button_tupo"));
    EXPECT_TRUE(WJTuPoUI::isTuPo());
    EXPECT_TRUE(client().isOpen(eUI::UI_FullScreenShadeUI));
    EXPECT_EQ(sent(), 0u) << "nothing before the animation ends";
    // Runs the client until the request is out, giving up after 5 seconds.
    ASSERT_TRUE(client().runUntil([&] { return sent() == 1; }, 5)) << "the animation must end headless";
    EXPECT_EQ(client().lastSent<pkt::CS_PartnerTupo>(PktType::C2S_PartnerTupo)->uuid, "target");
    EXPECT_FALSE(client().isOpen(eUI::UI_FullScreenShadeUI));

    WJTuPoUI* tab = client().window<WJTuPoUI>(eUI::UI_WJTuPo).get();
    // Calls the handler directly, so the press reaches the tab whatever the state of the button on
    // screen.
    tab->pressBreakthrough();
    client().runFor(2);
    EXPECT_EQ(sent(), 1u) << "a second press while locked does nothing";

    raise(4);
    EXPECT_TRUE(client().isOpen(eUI::UI_WJTuPoOk));
    EXPECT_TRUE(WJTuPoUI::isTuPo()) << "held until the result window is hidden";
    EXPECT_EQ(record("target")->data.tplevel, 4);
    client().close(eUI::UI_WJTuPoOk);
    EXPECT_FALSE(WJTuPoUI::isTuPo());

    // The success above has already cleared the lock, so it is set by hand to test closing the tab
    // on its own.
    WJTuPoUI::setIsTuPo(true);
    client().close(eUI::UI_WJTuPo);
    EXPECT_FALSE(WJTuPoUI::isTuPo()) << "without the tab no result window would release it";
}

TEST_F(BreakthroughTest, ARefusalTheWaitingLayersGiveUpAndLeavingTheMainSceneReleaseTheLock) {
    record("target")->data.level = 35;
    openGrowth("target", 2);
    ASSERT_TRUE(client().tap("//Button_tupo"));
    ASSERT_TRUE(client().runUntil([&] { return sent() == 1; }, 5));
    // No record push comes before this reply, and its level 3 equals the one the target already
    // has.
    client().push(PktType::S2C_PartnerTupo, pkt::SC_PartnerTupo{"target", 3});
    EXPECT_FALSE(WJTuPoUI::isTuPo()) << "a reply that leaves the level where it was is a refusal";
    EXPECT_FALSE(client().isOpen(eUI::UI_WJTuPoOk));

    // Setting the lock again keeps each release apart from the one before it.
    WJTuPoUI::setIsTuPo(true);
    client().open(eUI::UI_CommonReconnectMsgBox);
    EXPECT_FALSE(WJTuPoUI::isTuPo()) << "the waiting layer gave up";

    WJTuPoUI::setIsTuPo(true);
    client().enterLoginScene();
    EXPECT_FALSE(WJTuPoUI::isTuPo()) << "leaving the main scene";
}

TEST_F(BreakthroughTest, AtTheTopEveryDisplayUsesTheCurrentStep) {
    // Level 6 is the top, so there is no next step to preview and the "next" figures repeat the
    // current ones.
    record("target")->data.tplevel = 6;
    record("target")->data.level = 80;
    openGrowth("target", 2);
    auto* button = dynamic_cast<engine::ui::Button*>(client().find("//Button_tupo"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_FALSE(client().find("//Image_arrow_1")->isVisible());
    EXPECT_EQ(client().text("//Text_atk_cur"), client().text("//Text_atk_next"));
}

TEST_F(BreakthroughTest, TheTalentGainedComesFromTheListTheAttributesCount) {
    // Merging adds an empty gold list and keeps the plain list from SetUp, which the last check
    // still reads.
    merge("partnerbase", R"({"21001": {"goldtianfu": []}})");
    pkt::InventoryPartner gold = hero("gold", 21001, 35);
    gold.tplevel = 1;
    gold.jinjiang = 1;
    // "updateone" adds this hero and leaves the others in place, so the target is still there
    // below.
    heroes({gold}, "updateone");
    ASSERT_NE(record("gold"), nullptr);
    // The plain list would give 801 at level 1, so 0 shows that the lookup does not fall back to
    // it.
    EXPECT_EQ(breakthrough::talentAt(*record("gold"), 1), 0)
        << "a gold-promoted hero whose gold list is empty named a talent of its plain list";
    // The attribute lookup for the same kind and level is empty too, so the talent shown and the
    // attributes counted agree.
    EXPECT_TRUE(itemloader::GetPartnerTFAtti(21001, 1, 0, true).empty());
    EXPECT_EQ(breakthrough::talentAt(*record("target"), 3), 804);
}

}  // namespace
}  // namespace growthtest
