// Promotion talents: node states and connector arms of tree 10002, the talent window's upgrade button and
// its lock, the reset replies and the reset confirmation.

#include "HeroGrowthFixture.h"

#include "app/global/EventManager.h"
#include "app/public/HeroTalentPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/WJJingShengDataPool.h"
#include "app/ui/wujiangchengzhang/WJJingShengMianUI.h"
#include "app/ui/wujiangchengzhang/WJJingShengResetUI.h"
#include "app/ui/wujiangchengzhang/WJJingShengTinfuUI.h"
#include "app/ui/wujiangchengzhang/WJjingShengMsg.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <cstddef>

namespace herogrowthtest {
namespace {

namespace pool = WJJingShengDataPool;
using pool::TalentMap;

// nodeState works only from the tree, a node position and the map of taken talents, so this test
// needs no window and no packets. The fixture is there for the sample tables behind getTree.
TEST_F(HeroGrowthTest, NodeStatesOfTree10002) {
    const pool::TalentTree* tree = pool::getTree(10002);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->size(), 22u);
    struct Case {
        // Maps a node position to the level held there. A node with no entry has no level yet.
        TalentMap taken;
        std::int64_t position;
        pool::NodeState state;
    };
    // Node 1 opens nodes 2 and 3 only at level 5; level 4 leaves both NOT_ACTIVATED. Nodes 2 and 3
    // shut each other out: with {2, 1} taken, node 3 becomes NOT_ACTIVATED2, a different state
    // from one whose precondition is merely unmet. Node 4 in turn waits for node 2 at level 5, and
    // one level of node 4 is then enough to open node 6 while node 5 is shut out.
    const Case cases[] = {
        {{}, 1, pool::CAN_ACTIVATED},
        {{}, 2, pool::NOT_ACTIVATED},
        {{{1, 4}}, 2, pool::NOT_ACTIVATED},
        {{{1, 4}}, 3, pool::NOT_ACTIVATED},
        {{{1, 5}}, 2, pool::CAN_ACTIVATED},
        {{{1, 5}}, 3, pool::CAN_ACTIVATED},
        {{{1, 5}, {2, 1}}, 3, pool::NOT_ACTIVATED2},
        {{{1, 5}, {2, 1}}, 2, pool::ACTIVATED},
        {{{1, 5}, {2, 4}}, 4, pool::NOT_ACTIVATED},
        {{{1, 5}, {2, 5}}, 4, pool::CAN_ACTIVATED},
        {{{1, 5}, {2, 5}, {4, 1}}, 5, pool::NOT_ACTIVATED2},
        {{{1, 5}, {2, 5}, {4, 1}}, 6, pool::CAN_ACTIVATED},
    };
    for (const Case& c : cases) {
        // The message prints how many nodes are taken, not their levels, so the {1, 4} and {1, 5}
        // cases for node 2 both read "with 1 taken". The expected state tells them apart.
        EXPECT_EQ(pool::nodeState(*tree, c.position, c.taken), c.state)
            << "node " << c.position << " with " << c.taken.size() << " taken";
    }
}

// These helpers take plain numbers and a talent map, so no fixture is needed. An arm of 0 means
// the connector is dark, while 1 and 2 name the side that is lit.
TEST(PromotionConnectors, ArmsAndSegments) {
    EXPECT_EQ(pool::connectorArm(1, {}), 0);
    // Below node 1 the arm follows the branch taken: node 2 lights arm 1 and node 3 lights arm 2.
    EXPECT_EQ(pool::connectorArm(1, {{1, 5}, {2, 1}}), 1);
    EXPECT_EQ(pool::connectorArm(1, {{1, 5}, {3, 1}}), 2);
    // Nodes 6 and 9: connector 6 lights its second arm; connector 8 stays dark until node 12 is taken.
    const TalentMap sixAndNine{{6, 5}, {9, 1}};
    EXPECT_EQ(pool::connectorArm(6, sixAndNine), 2);
    EXPECT_EQ(pool::connectorArm(8, sixAndNine), 0);
    // The map is copied and one entry added, so node 12 is the only difference between the dark
    // and the lit result for connector 8. One level is enough to light it.
    TalentMap withTwelve = sixAndNine;
    withTwelve[12] = 1;
    EXPECT_EQ(pool::connectorArm(8, withTwelve), 2);
    EXPECT_EQ(pool::connectorArm(2, {{4, 1}}), 1);
    // Arm 1 lights segment 1 but not 4, and arm 2 lights segment 5 but not 3. With arm 0, segment
    // 1 stays dark.
    EXPECT_TRUE(pool::segmentLit(1, 1));
    EXPECT_FALSE(pool::segmentLit(1, 4));
    EXPECT_FALSE(pool::segmentLit(2, 3));
    EXPECT_TRUE(pool::segmentLit(2, 5));
    EXPECT_FALSE(pool::segmentLit(0, 1));
    // The result depends on both the node and the branch: with node 3 taken, node 5 gives 2 but
    // node 22 gives 1. Node 5 gives 0 when only node 2 is taken.
    EXPECT_EQ(pool::bubbleOf(4, {{2, 1}}), 1);
    EXPECT_EQ(pool::bubbleOf(5, {{3, 1}}), 2);
    EXPECT_EQ(pool::bubbleOf(22, {{3, 1}}), 1);
    EXPECT_EQ(pool::bubbleOf(5, {{2, 1}}), 0);
}

TEST_F(HeroGrowthTest, TitlesAndLevelRows) {
    EXPECT_EQ(pool::getTitleInfoName(2001), "破军之主");
    EXPECT_EQ(pool::getTitleInfoIcon(2002), "icon/talenttitle/2002.png");
    const gamedata::PromotionEntry* row = pool::getPromotiionAttr(10002, 1, 3);
    ASSERT_NE(row, nullptr);
    // Calling front() on an empty vector is undefined, so the test must stop here if the row
    // carries no cost.
    ASSERT_FALSE(row->lvupconsume.empty());
    EXPECT_EQ(row->lvupconsume.front(), (std::vector<std::int64_t>{4, 40446, 11}));
    // Node 1 ends at level 5, so there is no row for level 6. Null is the normal answer past the
    // top, and a caller has to check for it before reading a cost.
    EXPECT_EQ(pool::getPromotiionAttr(10002, 1, 6), nullptr);
}

TEST_F(HeroGrowthTest, ARefusedUpgradeReleasesTheButtonAndAnAcceptedOneRedraws) {
    // With plenty of stones the tap gets past the cost check. Without them it would open the item
    // sources and send nothing.
    holdItems(kTalentStone, 100);
    ASSERT_EQ(client().open(eUI::UI_WJJingShengTianfuUI,
                            WJJingShengTinfuUI::Args{"hero-1", 1, pool::CAN_ACTIVATED}),
              true);
    client().step();
    EXPECT_EQ(text("//Text_level"), "0/5");
    ASSERT_TRUE(client().tap("//Button_upgrade"));
    // The hero and node given in the window's Args must come back unchanged in the request.
    const auto sent = client().lastSent<pkt::CS_TalentUpgrade>(PktType::CS_TalentUpgrade);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->partner, "hero-1");
    EXPECT_EQ(sent->pos, 1);
    EXPECT_FALSE(touchable("//Button_upgrade")) << "no second request while the first is out";

    // A nonzero result, here 2, is a refusal: it produces a tip and unlocks the button, and the
    // level stays as it was.
    client().push(PktType::SC_TalentUpgradeRet, pkt::SC_TalentUpgradeRet{2, "hero-1", 1});
    client().step();
    EXPECT_EQ(takeTip(), "前置条件不满足");
    EXPECT_TRUE(touchable("//Button_upgrade")) << "a refusal must not leave the button dead";
    EXPECT_EQ(text("//Text_level"), "0/5") << "a refusal changes nothing";

    ASSERT_TRUE(client().tap("//Button_upgrade"));
    // The hero list changes before the accepting reply is pushed, because the new level is drawn
    // from the hero's record. With the order reversed, the redraw would still find the old record.
    heroes({hero({{1, 1}})});
    client().push(PktType::SC_TalentUpgradeRet, pkt::SC_TalentUpgradeRet{0, "hero-1", 1});
    client().step();
    EXPECT_EQ(text("//Text_level"), "1/5") << "redrawn from the hero list update";
    EXPECT_TRUE(touchable("//Button_upgrade"));
}

// No stones are handed out here, which is what makes the upgrade short of its cost. As no request
// goes out, no reply would come to unlock the button, so it must stay touchable.
TEST_F(HeroGrowthTest, AnUpgradeShortOfItsCostOpensTheItemSources) {
    ASSERT_EQ(client().open(eUI::UI_WJJingShengTianfuUI,
                            WJJingShengTinfuUI::Args{"hero-1", 1, pool::CAN_ACTIVATED}),
              true);
    client().step();
    ASSERT_TRUE(client().tap("//Button_upgrade"));
    EXPECT_EQ(client().sentCount(PktType::CS_TalentUpgrade), 0u);
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire));
    EXPECT_TRUE(touchable("//Button_upgrade"));
}

TEST_F(HeroGrowthTest, ATopLevelTalentShowsTheTopAndSendsNothing) {
    heroes({hero({{1, 5}})});
    // The stones rule out a shortage as the reason for silence: what stops the request is that
    // level 5 is the top.
    holdItems(kTalentStone, 100);
    ASSERT_EQ(
        client().open(eUI::UI_WJJingShengTianfuUI, WJJingShengTinfuUI::Args{"hero-1", 1, pool::ACTIVATED}),
        true);
    client().step();
    EXPECT_EQ(text("//Text_tip"), "最高等级");
    EXPECT_EQ(text("//Text_caption"), "当前属性");
    ASSERT_TRUE(client().tap("//Button_upgrade"));
    EXPECT_EQ(client().sentCount(PktType::CS_TalentUpgrade), 0u);
}

TEST_F(HeroGrowthTest, ResetRepliesAndTheConfirmation) {
    // Result 0 with an empty goods list still counts as "cannot reset": a tip appears and the
    // confirmation stays closed.
    client().push(PktType::SC_TalentResetRet, pkt::SC_TalentResetRet{0, "hero-1", {}, 500});
    client().step();
    EXPECT_EQ(takeTip(), "无法重置！");
    EXPECT_FALSE(client().isOpen(eUI::UI_WJJingShengReset));
    // Here the list is filled but the result is 3. Together with the push before it, this shows
    // that the window needs both a zero result and some goods.
    client().push(PktType::SC_TalentResetRet,
                  pkt::SC_TalentResetRet{3, "hero-1", {{4, kTalentStone, 7}}, 500});
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_WJJingShengReset)) << "a refusal shows nothing";

    client().push(PktType::SC_TalentResetRet,
                  pkt::SC_TalentResetRet{0, "hero-1", {{4, kTalentStone, 7}}, 500});
    client().step();
    ASSERT_TRUE(client().isOpen(eUI::UI_WJJingShengReset));
    EXPECT_EQ(text("//Text_price"), "500");
    // The window is already open when the balance changes, so the check has to read the money at
    // the moment of the tap. One coin under the price of 500 gives the tip and sends nothing.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 499;
    ASSERT_TRUE(client().tap("//Button_ok"));
    EXPECT_EQ(takeTip(), WJJingShengResetUI::kCouponsShort);
    EXPECT_EQ(client().sentCount(PktType::CS_TalentResetConfirm), 0u);
    // A balance equal to the price is enough, so the comparison must not demand more than 500.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 500;
    ASSERT_TRUE(client().tap("//Button_ok"));
    ASSERT_EQ(client().sentCount(PktType::CS_TalentResetConfirm), 1u);
    EXPECT_TRUE(client().isOpen(eUI::UI_WJJingShengReset)) << "open until the reply";
    client().push(PktType::SC_TalentResetOk, pkt::SC_TalentResetOk{0});
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_WJJingShengReset));
}

// The wire's longest list of returned goods shows its first hundred (65 535 cells once held 380 MB).
TEST_F(HeroGrowthTest, AResetOfEveryKindOfGoodsShowsTheFirstHundred) {
    pkt::SC_TalentResetRet reply{0, "hero-1", {}, 500};
    reply.itemlist.resize(65535, pkt::CostItem{4, kTalentStone, 7});
    client().push(PktType::SC_TalentResetRet, reply);
    client().step();
    ASSERT_TRUE(client().isOpen(eUI::UI_WJJingShengReset));
    // Only visible cells are counted, so a hidden Panel_item under the scroll view does not affect
    // the result. The cast matches the signed type that count_if returns.
    const auto cells = engine::ui::findAllByName(client().find("//ScrollView_items"), "Panel_item");
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](engine::Node* cell) { return cell->isVisible(); }),
              static_cast<std::ptrdiff_t>(WJJingShengResetUI::kMostShown));
}

}  // namespace
}  // namespace herogrowthtest

namespace herogrowthtest {
namespace {

namespace pool = WJJingShengDataPool;

TEST_F(HeroGrowthTest, TheTreeRedrawsFromTheHerosRecordsAndItsReset) {
    ASSERT_EQ(client().open(eUI::UI_WJJingShengMianUI, std::string("hero-1")), true);
    client().step();
    // The same window object is kept through the whole test, so every later check sees a redraw in
    // place and not a freshly opened window.
    const auto tree = client().window<WJJingShengMianUI>(eUI::UI_WJJingShengMianUI);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->stateOf(1), pool::CAN_ACTIVATED);
    EXPECT_EQ(tree->stateOf(2), pool::NOT_ACTIVATED);
    for (int connector = 1; connector <= pool::kConnectors; ++connector) {
        EXPECT_EQ(tree->armOf(connector), 0) << "connector " << connector;
    }

    heroes({hero({{1, 5}, {2, 1}})});
    // Changing the hero list is followed by this event, which makes the open window take in the
    // new record. The event carries the hero looked up after the change.
    EventManager::sendEvent(EVT::UPDATE_KNIGHT_DATA, InventoryData::get().GetHeroDataWithUUID("hero-1"));
    client().step();
    EXPECT_EQ(tree->stateOf(2), pool::ACTIVATED);
    EXPECT_EQ(tree->stateOf(3), pool::NOT_ACTIVATED2);
    EXPECT_EQ(tree->armOf(1), 1);

    // An update never removes a talent; only the reset empties the map.
    heroes({hero({{1, 5}})});
    EventManager::sendEvent(EVT::UPDATE_KNIGHT_DATA, InventoryData::get().GetHeroDataWithUUID("hero-1"));
    client().step();
    EXPECT_EQ(tree->stateOf(2), pool::ACTIVATED);
    // The record is emptied before the reset reply arrives. Unlike the update event above, this
    // reply clears the window's own map, and node 2 falls back to waiting for node 1.
    heroes({hero({})});
    client().push(PktType::SC_TalentResetOk, pkt::SC_TalentResetOk{0});
    client().step();
    EXPECT_TRUE(tree->talents().empty());
    EXPECT_EQ(tree->stateOf(2), pool::NOT_ACTIVATED);

    // This button only asks for a reset. The confirming request is a separate packet, sent from
    // the confirmation window.
    ASSERT_TRUE(client().tap("//Button_reset"));
    EXPECT_EQ(client().sentCount(PktType::CS_TalentReset), 1u);
}

}  // namespace
}  // namespace herogrowthtest
