// The three quick-use windows: what they show, what they send and when, and how the batch use paces itself.

#include "DialogsFixture.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/quickuse/QuickUseTypeOneUI.h"
#include "app/ui/common/quickuse/QuickUseTypeThreeUI.h"
#include "app/ui/common/quickuse/QuickUseTypeTwoUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "engine/base/Crash.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LayoutLoader.h"

namespace dialogtest {
namespace {

// Builds the answer to a request for a single use, hence the one entry in uselist. An empty reward
// list with error 0 is how the tests express a failed use.
pkt::SC_InventoryUseItemRet useReply(std::int64_t defineid, std::vector<pkt::OneInvReward> rewards,
                                     std::uint8_t error = 0) {
    pkt::SC_InventoryUseItemRet reply;
    reply.uselist = {pkt::SC_InventoryUseItemRet_One{error, std::move(rewards)}};
    reply.useflag = 1;
    reply.defineid = static_cast<std::uint32_t>(defineid);
    return reply;
}

class QuickUseTest : public DialogsTest {
  protected:
    std::size_t usesSent() { return client().sentCount(PktType::C2S_InventoryUseItem); }
    std::optional<pkt::CS_InventoryUseItem> lastUse() {
        return client().lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
    }
    // The server's side of one use: the stack shrinks, then the reply comes.
    void answerUse(std::int64_t defineid, std::uint32_t left, std::vector<pkt::OneInvReward> rewards,
                   std::uint8_t error = 0) {
        // The bag changes first because the window works from the held count once the reply is in;
        // with the old count it could ask for one use too many. left is the new size of the stack,
        // not the number taken from it.
        give(defineid, left);
        client().push(PktType::S2C_InventoryUseItemRet, useReply(defineid, std::move(rewards), error));
    }
    std::shared_ptr<QuickUseTypeTwoUI> batch() { return window<QuickUseTypeTwoUI>(eUI::UI_QuickUseTypeTwo); }
};

// Follows one use across two windows: the purchase dialog's button opens window one, and
// confirming there closes the purchase dialog through an event. Three items are held because a
// single one would be used at once, without window one.
TEST_F(QuickUseTest, CountWindowUsesTheCountInOneRequestAndClosesTheStaminaPurchaseDialog) {
    give(kStaminaItem, 3);
    setStamina(40);
    ShopMgr::get().storedata.item = {StoreItem{7, kStaminaItem, 50, 4, 10, 10}};
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kStaminaItem});
    // The purchase dialog's use button goes through the inventory's item use, which picks window one.
    ASSERT_TRUE(tap("Button_use"));
    ASSERT_TRUE(client().isOpen(eUI::UI_QuickUseTypeOne));
    EXPECT_EQ(text("Label_dstName"), "体力丹");
    EXPECT_EQ(text("Label_own"), "3");
    EXPECT_TRUE(visible("Button_max"));
    // Window one offers either the max button or the +10 and -10 pair, depending on the item;
    // stamina gets the max button.
    EXPECT_FALSE(visible("Button_add10"));
    EXPECT_FALSE(visible("Label_tips")) << "stamina is above 0";

    tap("Button_max");
    ASSERT_TRUE(tap("Button_ok"));
    const auto sent = lastUse();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->defineid, static_cast<std::uint32_t>(kStaminaItem));
    EXPECT_EQ(sent->selectpos, 0u);
    EXPECT_EQ(sent->usecount, 3u) << "(140 - 40) / 25 rounds up to 4, but only 3 are owned";
    EXPECT_EQ(sent->useflag, 1);
    // No settle has run yet, so this pins down the order: the purchase dialog is gone when the
    // press returns, while window one still plays its animation.
    EXPECT_FALSE(client().isOpen(eUI::UI_ShopPurchasePower)) << "the quick-use event closes it at once";
    EXPECT_TRUE(client().isOpen(eUI::UI_QuickUseTypeOne)) << "window one leaves with its closing animation";
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickUseTypeOne));
}

// The tip depends on the resource that the shown item refills: energy at 0 brings none in the
// stamina window, and campaign orders show none with both at 0.
TEST_F(QuickUseTest, CountWindowShowsItsButtonsAndTipPerKind) {
    struct Case {
        std::int64_t item;
        std::int64_t stamina;
        std::int64_t energy;
        bool plusTen;
        bool max;
        std::string tip;  // "" when hidden
    };
    const std::vector<Case> cases = {
        {kStaminaItem, 0, 5, false, true, "当前体力为0"},
        {kStaminaItem, 1, 0, false, true, ""},
        {kEnergyItem, 5, 0, false, true, "当前精力为0"},
        {kCampaignOrder, 0, 0, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Bag, stamina and energy are set before opening, since tip and buttons are checked right
        // after it with no event in between.
        give(c.item, 2);
        setStamina(c.stamina);
        setEnergy(c.energy);
        client().open(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = c.item});
        EXPECT_EQ(visible("Button_add10"), c.plusTen);
        EXPECT_EQ(visible("Button_max"), c.max);
        EXPECT_EQ(visible("Label_tips"), !c.tip.empty());
        if (!c.tip.empty()) {
            EXPECT_EQ(text("Label_tips"), c.tip);
        }
        client().close(eUI::UI_QuickUseTypeOne);
    }
}

TEST_F(QuickUseTest, CountWindowRefusesOtherItemsAndOpensTheItemInfo) {
    give(40100, 4);
    try {
        // The refusal is an exception thrown out of open, so the line after it runs just when the
        // item was wrongly accepted.
        client().open(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = 40100});
        ADD_FAILURE() << "an unsupported item opened window one";
    } catch (const engine::ScriptError& error) {
        EXPECT_STREQ(error.what(), "不支持的批量使用类型！");
    }
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickUseTypeOne));

    give(kCampaignOrder, 4);
    client().open(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = kCampaignOrder});
    ASSERT_TRUE(tap("Image_dstIcon"));
    // The info window is stood in for by a probe that records the arguments it was opened with,
    // which lets the test check the item without the real window.
    auto info = window<DialogProbeUI>(eUI::UI_DropinfoDropInfo);
    ASSERT_TRUE(info) << "the item's head opens its info window";
    EXPECT_EQ(info->opened.get<DropinfoDropInfoUI::Args>(0).defineid, kCampaignOrder);
    client().close(eUI::UI_DropinfoDropInfo);

    ASSERT_TRUE(tap("Button_cancel"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickUseTypeOne));
    EXPECT_EQ(usesSent(), 0u) << "cancel uses nothing";
}

// Batch use has no start button: opening the window sends the first use. The reply is logged when
// the pause is over, and as the stack is then empty the closing line follows at once.
TEST_F(QuickUseTest, BatchUseOfALastItemLogsOneUseThenTheClosingLine) {
    give(kBatchBox, 1);
    client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = kBatchBox});
    ASSERT_EQ(usesSent(), 1u);
    const auto sent = lastUse();
    EXPECT_EQ(sent->usecount, 1u);
    EXPECT_EQ(sent->useflag, 1);
    EXPECT_EQ(sent->selectpos, 0u);

    answerUse(kBatchBox, 0, {{4, 40100, 2}, {4, 40101, 12000}});
    EXPECT_EQ(batch()->logSize(), 0u) << "the entry waits for the pause";
    // The pause lasts half a second; until it is over, the reply is held back and the log stays
    // empty.
    client().runFor(0.5);
    EXPECT_EQ(batch()->useNumber(), 1);
    EXPECT_EQ(batch()->logSize(), 2u) << "one use, then the closing line";
    EXPECT_EQ(text("Text_title"), "第1次使用");
    EXPECT_EQ(text("Text_name"), "铜钱");
    EXPECT_EQ(text("Text_count"), "x2");
    // text gives the first match, the x2 of the first reward, so the second reward has to be found
    // by collecting all the counts in the list.
    auto counts = engine::ui::findAllByName(client().find("//ListView_log"), "Text_count");
    ASSERT_EQ(counts.size(), 2u);
    // 12000 is shown in whole ten-thousands: 12000 / 10000 gives 1, and the remaining 2000 are
    // dropped.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(counts[1])->getString(), "x1万") << "ten-thousands from 10000";
    EXPECT_EQ(text("Text_closing"), QuickUseTypeTwoUI::kClosingLine);
    EXPECT_EQ(usesSent(), 1u);
    EXPECT_EQ(text("Label_own"), "0");
    EXPECT_FALSE(visible("Button_stop"));
    EXPECT_TRUE(visible("Button_complete"));

    ASSERT_TRUE(tap("Button_complete"));
    // No settle is needed here: unlike window one, the batch window is gone as soon as the button
    // is pressed.
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickUseTypeTwo));
}

// The next use needs two things, the reply and the end of the pause, and whichever comes last sets
// it off. The test plays both orders, because a window that watched just one of them would pass
// with the other order.
TEST_F(QuickUseTest, BatchUseWaitsForBothTheReplyAndTheHalfSecond) {
    give(kBatchBox, 3);
    client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = kBatchBox});
    // The reply comes first: the next use waits for the pause.
    answerUse(kBatchBox, 2, {{4, 40100, 2}});
    // 0.4 seconds is inside the pause; the next 0.15 bring it to 0.55 and past the half second.
    client().runFor(0.4);
    EXPECT_EQ(usesSent(), 1u);
    client().runFor(0.15);
    EXPECT_EQ(usesSent(), 2u);
    EXPECT_EQ(batch()->useNumber(), 1);
    // The pause passes first: the next use waits for the reply.
    client().runFor(2);
    EXPECT_EQ(usesSent(), 2u);
    EXPECT_EQ(batch()->useNumber(), 1);
    // The pause for the second use ended long ago, so the reply alone logs that use and sends the
    // third within the same call, with no time passing.
    answerUse(kBatchBox, 1, {{4, 40100, 2}});
    EXPECT_EQ(usesSent(), 3u);
    EXPECT_EQ(batch()->useNumber(), 2);
    // The third request is out and unanswered, and one item is still held, so the batch has not
    // ended.
    EXPECT_EQ(batch()->state(), QuickUseTypeTwoUI::State::waiting);
}

// Ending the batch must not lose the use already answered. Two items remain in both cases, so the
// batch ends because of the button or the error code and not because the stack ran out.
TEST_F(QuickUseTest, BatchUseEndsAfterLoggingThePendingUse) {
    struct Case {
        const char* name;
        // In the pause after the first use's reply: while the use itself is pending the waiting layer
        // stands over the window.
        std::function<void(QuickUseTest&)> during;
        std::uint8_t error;
        std::vector<pkt::OneInvReward> rewards;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {"stop pressed", [](QuickUseTest& t) { ASSERT_TRUE(t.tap("Button_stop")); }, 0, {{4, 40100, 2}}, ""},
        {"error code 5", [](QuickUseTest&) {}, 5, {{4, 40100, 2}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case also sets the request count back to 0, which the check for
        // exactly one use relies on.
        TearDown();
        SetUp();
        give(kBatchBox, 3);
        client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = kBatchBox});
        answerUse(kBatchBox, 2, c.rewards, c.error);
        // Comes between the reply and the end of the pause. The stop button can be pressed at this
        // point because the reply has taken the waiting layer away.
        c.during(*this);
        client().runFor(0.6);
        EXPECT_EQ(batch()->useNumber(), 1) << "the pending use is logged";
        // The pending use and the closing line.
        EXPECT_EQ(batch()->logSize(), 2u);
        EXPECT_EQ(batch()->state(), QuickUseTypeTwoUI::State::finished);
        EXPECT_EQ(usesSent(), 1u);
        EXPECT_TRUE(visible("Button_complete"));
    }
}

// Three batches in one fixture, so the request count runs on: two uses in the first, one in the
// second and one in the third make 4.
TEST_F(QuickUseTest, BatchUseStopsAtAFullResourceOrBagAndGoesOnAfterAFailedUse) {
    // A failed use logs its caption and the batch goes on.
    give(kBatchBox, 2);
    client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = kBatchBox});
    // No rewards: the entry shows the failure caption, and the second item is still used.
    answerUse(kBatchBox, 1, {});
    client().runFor(0.6);
    EXPECT_EQ(text("Text_caption"), QuickUseTypeTwoUI::kFailedCaption);
    EXPECT_EQ(usesSent(), 2u);
    client().close(eUI::UI_QuickUseTypeTwo);

    // Stamina reached its over-limit with the last use: tip 110670, no further use.
    give(40301, 3);
    setStamina(100);
    client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = 40301});
    // Raised between the request and its reply, the way the server's update would arrive: 100 was
    // below the limit on opening, 140 has reached it when the next use is considered.
    setStamina(140);
    answerUse(40301, 2, {{11, 0, 25}});
    client().runFor(0.6);
    EXPECT_EQ(batch()->state(), QuickUseTypeTwoUI::State::finished);
    EXPECT_EQ(usesSent(), 3u);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "体力已达上限，无法使用");
    client().close(eUI::UI_QuickUseTypeTwo);

    // A full hero bag: the bag-full window opens and the batch ends.
    giveHeroes(10);
    give(40302, 3);
    client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = 40302});
    answerUse(40302, 2, {{1, 21001, 1}});
    client().runFor(0.6);
    EXPECT_EQ(batch()->state(), QuickUseTypeTwoUI::State::finished);
    EXPECT_EQ(usesSent(), 4u);
    EXPECT_TRUE(client().isOpen(eUI::UI_BagFull));
}

// The event's number decides: 3 closes the window and 6 does not. It closes without an animation,
// so the check needs no settle.
TEST_F(QuickUseTest, BatchUseClosesWhenTheBagFullWindowSendsThePlayerAway) {
    give(kBatchBox, 5);
    client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = kBatchBox});
    EventManager::sendEvent(EVT::INVENTORY_FULL_JUMP, 6);
    EXPECT_TRUE(client().isOpen(eUI::UI_QuickUseTypeTwo)) << "6 is no bag-full jump";
    EventManager::sendEvent(EVT::INVENTORY_FULL_JUMP, 3);
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickUseTypeTwo));
    // A reply that arrives after the close reaches nothing.
    answerUse(kBatchBox, 4, {{4, 40100, 2}});
    // Longer than the half-second pause, so a timer or a reply handler left over from the closed
    // window would have sent a second use by now.
    client().runFor(1);
    EXPECT_EQ(usesSent(), 1u);
}

// With nothing held, the window opens already finished. The single log entry is the closing line,
// with no use before it.
TEST_F(QuickUseTest, BatchUseWithNothingHeldSendsNothing) {
    client().open(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = kBatchBox});
    EXPECT_EQ(usesSent(), 0u);
    EXPECT_EQ(batch()->logSize(), 1u);
    EXPECT_EQ(batch()->state(), QuickUseTypeTwoUI::State::finished);
}

TEST_F(QuickUseTest, ChooseWindowSendsTheChosenOptionAfterItsClosingAnimation) {
    give(kChooseBox, 4);
    client().open(eUI::UI_QuickUseTypeThree, QuickUseTypeThreeUI::Args{.defineid = kChooseBox});
    // The window has one panel for each number of options and shows the one that fits: this box
    // has two.
    EXPECT_TRUE(visible("Panel_option2"));
    EXPECT_FALSE(visible("Panel_option3"));
    EXPECT_FALSE(visible("Panel_option4"));
    auto boxes = engine::ui::findAllByName(client().find("//Panel_option2"), "CheckBox_select");
    ASSERT_EQ(boxes.size(), 2u);
    // Reads the boxes anew at each call, so one helper serves before and after the tap. It keeps
    // pointers into the window's nodes and may be called only while that window is open.
    const auto ticked = [&] {
        std::vector<bool> states;
        for (engine::Node* box : boxes) {
            states.push_back(dynamic_cast<engine::ui::CheckBox*>(box)->isSelected());
        }
        return states;
    };
    EXPECT_EQ(ticked(), (std::vector<bool>{true, false}));
    EXPECT_EQ(text("Text_name"), "铜钱");
    EXPECT_EQ(text("Text_count"), "x5");

    ASSERT_TRUE(tap("Panel_option2//Panel_cell_2"));
    // Ticking one option clears the other, so exactly one choice is left to send.
    EXPECT_EQ(ticked(), (std::vector<bool>{false, true}));
    tap("Button_add1");
    ASSERT_TRUE(tap("Button_ok"));
    // The choice has to outlast the closing: nothing is sent at the press, and the request appears
    // once the animation is over and the window is gone.
    EXPECT_EQ(usesSent(), 0u) << "the request follows the closing animation";
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickUseTypeThree));
    const auto sent = lastUse();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->defineid, static_cast<std::uint32_t>(kChooseBox));
    // Options count from 1, so the second one is sent as 2. The windows without a choice send 0
    // here.
    EXPECT_EQ(sent->selectpos, 2u);
    EXPECT_EQ(sent->usecount, 2u);
    EXPECT_EQ(sent->useflag, 1);
}

// A box whose first column is empty has no option 1: the first option it has is the one ticked and sent.
TEST_F(QuickUseTest, ChooseWindowStartsOnTheFirstOptionTheBoxHas) {
    // Its two options stand in later columns, so their place on screen and their number differ.
    constexpr std::int64_t kBoxWithoutItem1 = 40202;
    give(kBoxWithoutItem1, 3);
    client().open(eUI::UI_QuickUseTypeThree, QuickUseTypeThreeUI::Args{.defineid = kBoxWithoutItem1});
    ASSERT_TRUE(visible("Panel_option2"));
    auto boxes = engine::ui::findAllByName(client().find("//Panel_option2"), "CheckBox_select");
    ASSERT_EQ(boxes.size(), 2u);
    // The first cell is ticked although it does not hold option 1. A window that took 1 as its
    // starting choice would leave both boxes clear and send an option the box does not have.
    EXPECT_TRUE(dynamic_cast<engine::ui::CheckBox*>(boxes[0])->isSelected());
    EXPECT_FALSE(dynamic_cast<engine::ui::CheckBox*>(boxes[1])->isSelected());
    ASSERT_TRUE(tap("Button_ok"));
    settle();
    const auto sent = lastUse();
    ASSERT_TRUE(sent);
    // Nothing was tapped but ok: the first cell stands for column 2, so 2 is sent and not the
    // cell's place, 1.
    EXPECT_EQ(sent->selectpos, 2u) << "the option's number is its column's";
    EXPECT_EQ(sent->usecount, 1u);
}

}  // namespace
}  // namespace dialogtest
