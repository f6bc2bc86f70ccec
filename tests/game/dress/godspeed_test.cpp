// The god-blessing rules the windows and the main city's red point share.

#include "game/dress/DressFixture.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/ShenYouAllPro.h"
#include "app/ui/shenjiang_shop/ShenYouMainUI.h"
#include "app/ui/shenjiang_shop/ShenYouUpgradeUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"

#include "engine/ui/ImageView.h"

#include <string>
#include <vector>

namespace {

using namespace dresstest;

// The blessings are listed from the table and the lineup only supplies their levels. A stored
// level is kept as it is even when its conditions no longer hold; whether it counts is a separate
// question, answered by checkOldGrade.
TEST_F(DressTest, BlessingsTakeTheLineupsLevelsAndNeedTheLineupToHold) {
    pkt::FormationPartnerPacket msg;
    msg.godspeed = {pkt::GodOne{50000, 3}, pkt::GodOne{99, 9}};
    client.push(PktType::S2C_PlayerFormation, msg);
    const auto blessings = ShenYouMainUI::getGoldData();
    ASSERT_TRUE(blessings.contains(50000));
    EXPECT_EQ(blessings.at(50000).level, 3);
    EXPECT_FALSE(blessings.contains(99)) << "an id the table lacks is ignored";
    EXPECT_EQ(ShenYouMainUI::getMaxLevel(50000), 5);

    // No battle heroes: no condition holds, so nothing is intact, nothing counts and no red point shows.
    EXPECT_EQ(ShenYouMainUI::checkOldGrade(50000, 0), std::make_pair(true, std::int64_t{0}));
    // The pair says whether the levels up to the stored one are intact and, if not, which is the
    // first to fail. Level 3 without heroes already fails at 1, so the answer is 1 and not 3. At
    // level 0 there is nothing to check.
    EXPECT_EQ(ShenYouMainUI::checkOldGrade(50000, 3), std::make_pair(false, std::int64_t{1}));
    EXPECT_FALSE(ShenYouMainUI::checkMianRed());
}

}  // namespace

namespace {

using namespace dresstest;

// Six battle heroes at level 20: the hero-level conditions of the second blessing hold up to level 2
// (thresholds 10, 20, 30).
class BlessingWindowTest : public DressTest {
  protected:
    static constexpr std::uint32_t kHeroLevelGod = 50100;

    // The heroes go into the inventory before any lineup names them, because the lineup only holds
    // ids and the hero levels behind the conditions come from the inventory.
    void SetUp() override {
        DressTest::SetUp();
        std::vector<pkt::InventoryPartner> heroes;
        for (int p = 1; p <= 6; ++p) {
            pkt::InventoryPartner hero{};
            // These ids, b1 to b6, are the link to lineupWith, which builds the same names for its
            // positions; the two loops have to change together.
            hero.uuid = "b" + std::to_string(p);
            hero.defineid = p == 1 ? 20001 : 21001;
            hero.level = 20;
            heroes.push_back(hero);
        }
        client.push(PktType::S2C_InventoryPartnerList, pkt::SC_InventoryPartnerList{"updateone", heroes});
        PlayerData::get().guid = "me";
    }
    void lineupWith(std::uint8_t level) {
        pkt::FormationPartnerPacket msg;
        for (int p = 1; p <= 6; ++p) {
            pkt::FormationOnePartner position;
            position.uuidlist.assign(19, "");
            // The hero's own id stands in the first entry, and the others stay empty so that a
            // position has nothing but its hero.
            position.uuidlist[0] = "b" + std::to_string(p);
            msg.partners.push_back(position);
        }
        msg.backpartners.assign(6, "");
        msg.godspeed = {pkt::GodOne{kHeroLevelGod, level}};
        client.push(PktType::S2C_PlayerFormation, msg);
    }
    // The level is handed to the window as an argument and is not read from the lineup here, so a
    // test has to pass the same value to lineupWith.
    std::shared_ptr<ShenYouUpgradeUI> openLevelWindow(std::uint8_t level) {
        client.open(eUI::UI_ShenYouUpgradeUI, ShenYouUpgradeUI::Args{.blessing = {kHeroLevelGod, level}});
        return client.window<ShenYouUpgradeUI>(eUI::UI_ShenYouUpgradeUI);
    }
};

TEST_F(BlessingWindowTest, ABlessingIsActivatedOnceItsCostsArePaidAndOneRequestGoesAtATime) {
    lineupWith(0);
    // All six heroes are at level 20, which meets the first threshold of 10 but not the third of
    // 30. The activation is thus open by condition, and only the costs can hold it back.
    ASSERT_TRUE(ShenYouMainUI::levelHolds(kHeroLevelGod, 1));
    ASSERT_FALSE(ShenYouMainUI::levelHolds(kHeroLevelGod, 3));
    auto window = openLevelWindow(0);
    ASSERT_TRUE(window);
    const std::int64_t max = ShenYouMainUI::getMaxLevel(kHeroLevelGod);
    EXPECT_EQ(window->levelLine(), "当等级:0/" + std::to_string(max));
    EXPECT_TRUE(window->costShown());
    EXPECT_FALSE(window->brokenShown());
    ASSERT_EQ(window->attrRows().size(), 1u);
    EXPECT_EQ(window->attrRows()[0].key, "maxhp");
    EXPECT_EQ(window->attrRows()[0].left, "0");
    // Each row sets the present value against the one at the next level. With nothing activated
    // the left side is 0, so the whole 1000 is the gain.
    EXPECT_EQ(window->attrRows()[0].right, "1000");
    EXPECT_TRUE(window->attrRows()[0].rises);
    EXPECT_EQ(window->itemSlotsShown(), 1u) << "one item cost, the other is a currency";
    EXPECT_EQ(window->moneyText(), "10000");
    EXPECT_EQ(window->goKind(), 1);
    // The condition, the item slot and the button's label, each bound once with the layout.
    const auto drawn = [this] {
        // The cast gives null if the node is missing or is not an image. An empty name is then
        // returned, so the comparison fails with a readable result instead of a crash.
        const auto* label = dynamic_cast<engine::ui::ImageView*>(client.find("//Image_btn"));
        return std::vector<std::string>{client.text("//Text_cond_caption"), client.text("//Text_cond"),
                                        client.text("//Panel_item_1//Text_count"),
                                        label != nullptr ? label->getRenderFile() : ""};
    };
    EXPECT_EQ(drawn(), (std::vector<std::string>{"激活条件:", "条件1", "0/1", "common_text/jihuo.png"}));

    // Short of the currency: its acquisition window, no request.
    window->upgrade();
    EXPECT_EQ(client.sentCount(PktType::CS_GodLevelUp), 0u);
    EXPECT_FALSE(ShenYouMainUI::checkMianRed()) << "the condition holds but the costs are not covered";

    client.push(PktType::S2C_PlayerMoneyModify, pkt::SC_PlayerMoneyModify{52, 10000});
    // The costs are met exactly: 10000 of the currency and one of the item, as shown in the
    // window. The red point needs both these and the condition, so it turns on only now.
    client.push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{40352, 1, 0}}});
    EXPECT_TRUE(ShenYouMainUI::checkMianRed());
    window->upgrade();
    // The first request has no answer yet, so this call must not send another one. Otherwise a
    // quick second press would ask for a further level.
    window->upgrade();
    EXPECT_EQ(client.sentCount(PktType::CS_GodLevelUp), 1u) << "one request at a time";
    EXPECT_FALSE(window->upgradeTouchable());

    client.push(PktType::SC_GodlevelUp, pkt::SC_GodlevelUp{kHeroLevelGod, 1});
    EXPECT_EQ(window->blessing().level, 1);
    // The success line comes first and the gains follow, one for each attribute that rose. The
    // gain is the difference between the two levels, here 1000 minus 0.
    ASSERT_EQ(window->lastTips().size(), 2u);
    EXPECT_EQ(window->lastTips()[0].text, "升级成功！");
    EXPECT_FALSE(window->lastTips()[0].hasTarget);
    EXPECT_EQ(window->lastTips()[1].text, GlobalFun::ProtyName("maxhp") + ":+1000");
    EXPECT_TRUE(window->lastTips()[1].hasTarget) << "the gain flies to the row's current value";
    EXPECT_FALSE(window->upgradeTouchable()) << "the button waits for the tips to end";
    // The button is locked twice over, by the open request and then by the running tips. The reply
    // ends only the first lock, so time has to pass before it can be pressed again.
    client.runFor(3);
    EXPECT_TRUE(window->upgradeTouchable());
    EXPECT_EQ(window->levelLine(), "当等级:1/" + std::to_string(max));
    ASSERT_EQ(window->attrRows().size(), 1u);
    EXPECT_EQ(window->attrRows()[0].left, "1000");
    EXPECT_EQ(window->attrRows()[0].right, "2000");
    // The caption and the button's picture change from activating to upgrading once the level is
    // above 0. The item reads 1/2 because the next level needs two and no inventory packet has
    // lowered the count; the reply alone does not do that.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"升级条件:", "条件2", "1/2", "common_text/shenji.png"}));
}

TEST_F(BlessingWindowTest, ABrokenLowerLevelShowsItsConditionAndTheOverviewAndTotalCountWhatHolds) {
    // Stored level 3: level 3's threshold (30) fails while 1 and 2 hold.
    lineupWith(3);
    auto window = openLevelWindow(3);
    ASSERT_TRUE(window);
    // A failing lower level takes the place of the costs: no further level is offered until the
    // condition holds again.
    EXPECT_TRUE(window->brokenShown());
    EXPECT_FALSE(window->costShown());
    // The level named is the first one that fails, 3, and not the one after the stored level,
    // which would be 4.
    EXPECT_EQ(client.text("//Text_next_level"), "3");
    EXPECT_EQ(client.text("//Text_broken_caption"), "升级条件:");
    EXPECT_EQ(client.text("//Text_broken"), "条件3");
    // The line shows the level that takes effect, not the stored one: 3 is stored, but only 1 and
    // 2 hold, so it reads 2.
    EXPECT_EQ(window->levelLine(), "当等级:2/" + std::to_string(ShenYouMainUI::getMaxLevel(kHeroLevelGod)));
    EXPECT_EQ(window->goKind(), 1);
    EXPECT_EQ(ShenYouUpgradeUI::goWay(1), 5);
    EXPECT_EQ(ShenYouUpgradeUI::goWay(5), 6);
    EXPECT_EQ(ShenYouUpgradeUI::goWay(7), 7);
    window->go();
    // Going to the place where the condition can be met also closes this window, so it does not
    // stay on top of the target.
    EXPECT_FALSE(client.isOpen(eUI::UI_ShenYouUpgradeUI));

    client.open(eUI::UI_ShenYouMainUI);
    auto overview = client.window<ShenYouMainUI>(eUI::UI_ShenYouMainUI);
    ASSERT_TRUE(overview);
    ASSERT_EQ(overview->shownPanels(), 2u);
    EXPECT_TRUE(overview->soonShown()) << "fewer than seven blessings";
    EXPECT_EQ(overview->panelLabel(0), "战神0/5") << "level 0 reads 0 over the highest open level";
    // The overview follows the same rule as the level window and counts 2 for a stored 3, so both
    // show the same figure.
    EXPECT_EQ(overview->panelLabel(1), "仁神2/" + std::to_string(ShenYouMainUI::getMaxLevel(kHeroLevelGod)));

    client.open(eUI::UI_ShenYouAll);
    auto total = client.window<ShenYouAllPro>(eUI::UI_ShenYouAll);
    ASSERT_TRUE(total);
    ASSERT_EQ(total->lines().size(), 1u);
    // A level's value is a total and not a step: 1000 at level 1 and 2000 at level 2. The sum
    // takes only the highest level that holds, so it is 2000 and not 3000.
    EXPECT_EQ(total->lines()[0].second, "+2000") << "level 3 fails, so level 2 counts";
    EXPECT_FALSE(total->noAttrShown());
}

}  // namespace
