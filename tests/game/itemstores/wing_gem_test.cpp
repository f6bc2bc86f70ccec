// Wing-gem composition: the compose window's slots and request, the chooser's candidates and its cap, the
// batch dialog's count, and the compose button kept untouchable when the reply never comes.

#include "ItemStoresFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/WingGemRules.h"
#include "app/ui/bag/WingGemWindows.h"

#include <gtest/gtest.h>

namespace {

// Sample gems: 42001-42003 attack levels 1-3, 42101-42102 guard levels 1-2.
constexpr std::int64_t kAttack1 = 42001;
constexpr std::int64_t kAttack2 = 42002;
constexpr std::int64_t kGuard1 = 42101;
constexpr std::int64_t kGuard2 = 42102;

using WingGemRules::Use;

// Each case runs a use list through fillSlots and hands the resulting chosen map, not the raw
// list, to composeStep. Owned stacks larger than the three slots are therefore cut before the
// count is judged.
TEST(WingGemSlots, TheFirstThreeUnitsFillTheSlotsInListOrder) {
    struct Case {
        const char* what;
        std::vector<Use> uses;
        std::array<std::optional<std::int64_t>, 3> gems;
        std::map<std::int64_t, std::int64_t> chosen;
        WingGemRules::ComposeStep step;
    };
    // In the third case the own gem takes slot one and the stack of four fills the two slots left,
    // so chosen holds 1 + 2 units and the other two guard gems are not counted. Three units of one
    // kind may be sent, three units of two kinds need a confirmation, and one or zero units give
    // wrongCount.
    const Case cases[] = {
        {"five owned: three of the own gem",
         WingGemRules::initialUses(kAttack1, 5),
         {kAttack1, kAttack1, kAttack1},
         {{kAttack1, 3}},
         WingGemRules::ComposeStep::send},
        {"one owned: two plus signs remain",
         WingGemRules::initialUses(kAttack1, 1),
         {kAttack1, std::nullopt, std::nullopt},
         {{kAttack1, 1}},
         WingGemRules::ComposeStep::wrongCount},
        {"one own and a ticked stack of four: the stack fills both",
         {{kAttack1, 1}, {kGuard1, 4}},
         {kAttack1, kGuard1, kGuard1},
         {{kAttack1, 1}, {kGuard1, 2}},
         WingGemRules::ComposeStep::confirmMixed},
        {"nothing chosen",
         {},
         {std::nullopt, std::nullopt, std::nullopt},
         {},
         WingGemRules::ComposeStep::wrongCount},
    };
    for (const Case& c : cases) {
        // The slots keep an empty optional for each place not filled, while the chosen map has no
        // entry for it. Both are compared because the window draws from one view and the request
        // is built from the other.
        const WingGemRules::Slots slots = WingGemRules::fillSlots(c.uses);
        EXPECT_EQ(slots.gems, c.gems) << c.what;
        EXPECT_EQ(slots.chosen, c.chosen) << c.what;
        EXPECT_EQ(WingGemRules::composeStep(slots.chosen), c.step) << c.what;
    }
}

TEST(WingGemBatch, TheCountStaysWithinOneAndTheMaximum) {
    // Three gems make one result, so eight gems allow two rounds with two left over, and two gems
    // allow none.
    EXPECT_EQ(WingGemRules::batchMaximum(8), 2);
    EXPECT_EQ(WingGemRules::batchMaximum(2), 0);
    struct Case {
        std::int64_t from;
        std::int64_t step;
        std::int64_t maximum;
        std::int64_t to;
    };
    // The step is added first and the sum is then brought back into range: 1 + 10 = 11 becomes 2,
    // and 2 - 10 = -8 becomes 1. In the last case the maximum is 0, below the lower bound, and the
    // lower bound wins, so the count still reads 1.
    for (const Case& c : {Case{1, 10, 2, 2}, Case{2, -10, 2, 1}, Case{1, 1, 2, 2}, Case{2, 1, 2, 2},
                          Case{1, -1, 2, 1}, Case{5, 10, 40, 15}, Case{1, 1, 0, 1}}) {
        EXPECT_EQ(WingGemRules::stepBatch(c.from, c.step, c.maximum), c.to)
            << c.from << " by " << c.step << " up to " << c.maximum;
    }
    EXPECT_EQ(WingGemRules::batchMaterial(2), 6) << "the request names the gems used up";
}

// The accessors look the window up by its id on each call, so a test that closes or reopens a
// window does not go on talking to an old pointer.
class WingGemWindowsTest : public ItemStoresTest {
  protected:
    std::shared_ptr<WingBaoShiComposeUI> compose() {
        return client->window<WingBaoShiComposeUI>(eUI::UI_WingBaoShiComposeUI);
    }
    std::shared_ptr<WingBaoShiChooseUI> chooser() {
        return client->window<WingBaoShiChooseUI>(eUI::UI_WingBaoShiChooseUI);
    }
};

TEST_F(WingGemWindowsTest, FiveOwnGemsComposeAtOnceWithOneEntryAndTheReplyOpensTheReward) {
    // Five gems are more than one compose uses, which proves that the window picks three of them
    // by itself.
    giveStacks({{static_cast<std::uint32_t>(kAttack1), 5, 0}});
    ASSERT_EQ(client->open(eUI::UI_WingBaoShiComposeUI, kAttack1), true);
    ASSERT_TRUE(compose());
    EXPECT_EQ(compose()->chosen(), (std::map<std::int64_t, std::int64_t>{{kAttack1, 3}}));
    EXPECT_EQ(WingGemRules::nextLevelGem(kAttack1), kAttack2) << "the result slot shows the next level";
    compose()->pressCompose();
    EXPECT_FALSE(client->isOpen(eUI::UI_CommonUIMsgBox)) << "one kind asks nothing";
    const auto sent = client->lastSent<pkt::CS_WingGemCompound>(PktType::CS_WingGemCompound);
    // The ASSERT leaves the test when no request was sent; without it the dereferences below would
    // read an empty optional.
    ASSERT_TRUE(sent.has_value());
    ASSERT_EQ(sent->info.size(), 1u);
    EXPECT_EQ(sent->info[0].defineid, kAttack1);
    EXPECT_EQ(sent->info[0].count, 3u);
    // Sending locks the button until a reply or the end of the wait, so a second press cannot send
    // the same gems twice.
    EXPECT_FALSE(compose()->composeTouchable());
    client->push(PktType::SC_WingGemCompound, pkt::SC_WingGemCompound{static_cast<std::uint32_t>(kAttack2)});
    // The extra 0.2 seconds carry the run past the end of the effect, since the window is still
    // open while the effect plays.
    client->runFor(WingBaoShiComposeUI::kEffectSeconds + 0.2);
    EXPECT_TRUE(client->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_FALSE(client->isOpen(eUI::UI_WingBaoShiComposeUI)) << "the window closes after its effect";
}

TEST_F(WingGemWindowsTest, OneOwnGemAndATickedStackMixAndAskFirst) {
    // There are nine of the level 2 guard gem, so only its level can keep it off the candidate
    // list, not a shortage.
    giveStacks({{static_cast<std::uint32_t>(kAttack1), 1, 0},
                {static_cast<std::uint32_t>(kGuard1), 4, 0},
                {static_cast<std::uint32_t>(kGuard2), 9, 0}});
    ASSERT_EQ(client->open(eUI::UI_WingBaoShiComposeUI, kAttack1), true);
    // With one unit in the slots the press stops at the count check: it shows a tip and sends
    // nothing.
    compose()->pressCompose();
    EXPECT_TRUE(tipped(gamedata::getConsStr(154019))) << "one gem is not three";
    EXPECT_EQ(client->sentCount(PktType::CS_WingGemCompound), 0u);

    compose()->pressSlot();
    ASSERT_TRUE(chooser());
    EXPECT_EQ(chooser()->candidates(), (std::vector<std::int64_t>{kGuard1}))
        << "neither the own gem nor a gem of another level is offered";
    // The argument is a position in the candidate list, and 0 is the level 1 guard gem, the only
    // candidate.
    chooser()->checkboxEvent(0);
    chooser()->pressOk();
    EXPECT_FALSE(client->isOpen(eUI::UI_WingBaoShiChooseUI));
    // Pressing OK hands the chooser's list back to the compose window. The own gem keeps its slot,
    // so only two of the four ticked gems count: 1 + 2 = 3.
    EXPECT_EQ(compose()->chosen(), (std::map<std::int64_t, std::int64_t>{{kAttack1, 1}, {kGuard1, 2}}));

    // The question is left unanswered here, so the send count must stay at zero while the box is
    // open.
    compose()->pressCompose();
    EXPECT_TRUE(client->isOpen(eUI::UI_CommonUIMsgBox)) << "mixed kinds are confirmed first";
    EXPECT_EQ(client->sentCount(PktType::CS_WingGemCompound), 0u);
}

TEST_F(WingGemWindowsTest, TheChooserRefusesATickOnceTheCapIsReachedAndUntickingDropsTheGem) {
    giveStacks({{static_cast<std::uint32_t>(kAttack1), 3, 0}, {static_cast<std::uint32_t>(kGuard1), 2, 0}});
    // The chooser is opened directly with its own arguments and no compose window behind it, so
    // the test supplies the list of chosen gems itself through onRecvChooseData.
    ASSERT_EQ(
        client->open(eUI::UI_WingBaoShiChooseUI, WingBaoShiChooseUI::Args{.defineid = kAttack1, .level = 1}),
        true);
    ASSERT_TRUE(chooser());
    chooser()->onRecvChooseData({{kAttack1, 3}}, 3);
    ASSERT_EQ(chooser()->candidates(), (std::vector<std::int64_t>{kGuard1}));
    // The list already holds three units, so the tick is refused with a tip and the list stays as
    // it was.
    chooser()->checkboxEvent(0);
    EXPECT_TRUE(tipped(gamedata::getConsStr(154018))) << "three gems are chosen already";
    EXPECT_EQ(chooser()->chosenList(), (std::vector<Use>{{kAttack1, 3}}));

    // New data replaces the chooser's earlier list instead of adding to it. With one unit chosen
    // there is room for two more, and the stack of two fits exactly.
    chooser()->onRecvChooseData({{kAttack1, 1}}, 3);
    chooser()->checkboxEvent(0);
    EXPECT_EQ(chooser()->chosenList(), (std::vector<Use>{{kAttack1, 1}, {kGuard1, 2}}))
        << "the whole stack is taken";
    // The same call toggles: a second event on the same position removes the whole entry, not one
    // unit of it.
    chooser()->checkboxEvent(0);
    EXPECT_EQ(chooser()->chosenList(), (std::vector<Use>{{kAttack1, 1}}))
        << "unticked, the gem leaves the list";
    chooser()->onRecvChooseData({{kAttack1, 1}, {kGuard1, 2}}, 3);
    EXPECT_TRUE(chooser()->candidates().empty()) << "a gem already chosen is not offered again";
}

TEST_F(WingGemWindowsTest, AComposeWithoutAReplyGivesTheButtonBackWhenTheWaitEnds) {
    giveStacks({{static_cast<std::uint32_t>(kAttack1), 3, 0}});
    ASSERT_EQ(client->open(eUI::UI_WingBaoShiComposeUI, kAttack1), true);
    compose()->pressCompose();
    ASSERT_EQ(client->sentCount(PktType::CS_WingGemCompound), 1u);
    EXPECT_FALSE(compose()->composeTouchable());
    // The two runs straddle the timeout: the first ends one second before it and the second one
    // second after it, so the button must come back in between and not merely at some later time.
    client->runFor(WaitingLayer::kTimeoutSeconds - 1);
    EXPECT_FALSE(compose()->composeTouchable()) << "still waiting for the reply";
    client->runFor(2);
    EXPECT_TRUE(compose()->composeTouchable()) << "the waiting layer gave up: the player may try again";
    compose()->pressCompose();
    // The count is cumulative, so 2 means that the second press really sent a new request and the
    // button did not just look enabled.
    EXPECT_EQ(client->sentCount(PktType::CS_WingGemCompound), 2u);
    // A reply now runs the effect, and the button takes no press meanwhile.
    client->push(PktType::SC_WingGemCompound, pkt::SC_WingGemCompound{static_cast<std::uint32_t>(kAttack2)});
    // The reply ends the wait but must not release the button, because the effect is still running
    // and the window closes after it.
    EXPECT_FALSE(compose()->composeTouchable());
    client->runFor(WingBaoShiComposeUI::kEffectSeconds + 0.2);
    EXPECT_FALSE(client->isOpen(eUI::UI_WingBaoShiComposeUI));
}

TEST_F(WingGemWindowsTest, TheBatchDialogSendsThreeTimesItsCountAndNamesTheGemsInItsText) {
    // Eight gems give a maximum of two rounds, so the steps below meet the upper bound at 2 and
    // the lower bound at 1.
    giveStacks({{static_cast<std::uint32_t>(kAttack1), 8, 0}});
    ASSERT_EQ(client->open(eUI::UI_WingBaoShiBatchComposeUI, kAttack1), true);
    const auto batch = client->window<WingBaoShiBatchComposeUI>(eUI::UI_WingBaoShiBatchComposeUI);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->batchMaximum(), 2);
    EXPECT_EQ(batch->description(), "需要消耗3颗一级羽石合成1颗二级羽石");
    batch->step(10);
    EXPECT_EQ(batch->batchCount(), 2);
    batch->step(-10);
    EXPECT_EQ(batch->batchCount(), 1);
    // The step back up to 2 makes the request differ from a single compose: 2 rounds times 3 gems
    // is the 6 checked below.
    batch->step(1);
    batch->pressOk();
    const auto sent = client->lastSent<pkt::CS_WingGemCompoundMore>(PktType::CS_WingGemCompoundMore);
    ASSERT_TRUE(sent.has_value());
    ASSERT_EQ(sent->info.size(), 1u);
    EXPECT_EQ(sent->info[0].defineid, kAttack1);
    EXPECT_EQ(sent->info[0].count, 6u);
    // The batch request is answered by the same packet type as a single compose. This dialog has
    // no effect to wait for, so one step is enough to open the reward and close it.
    client->push(PktType::SC_WingGemCompound, pkt::SC_WingGemCompound{static_cast<std::uint32_t>(kAttack2)});
    client->step();
    EXPECT_TRUE(client->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_FALSE(client->isOpen(eUI::UI_WingBaoShiBatchComposeUI));
}

}  // namespace
