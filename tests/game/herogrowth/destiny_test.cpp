// The destiny tab: chance tiers, the day's value and the pending-call marker, an attempt whose request leaves
// at the animation's end, a level-up, and the reminder that holds a tab switch.

#include "game/herogrowth/GrowthFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/ChengZhangMainUI.h"
#include "app/ui/wujiangchengzhang/WJTianMingTipsUI.h"
#include "app/ui/wujiangchengzhang/WJTianMingUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace growthtest {
namespace {

// The pending call and the level-up flag are global and outlive a single test, so the fixture
// resets them before the hero, lineup and stones are set up. Tests then write the hero's progress,
// open tab 4 and play the server's part through reply().
class DestinyTest : public GrowthTest {
  public:
    void SetUp() override {
        GrowthTest::SetUp();
        PendingWindowCall::get().clear();
        WJTianMingUI::setIsTianMing(false);
        // Taken from the same server clock and day rule as the game code, so that today_ - 1 is
        // yesterday whenever the test runs.
        today_ = destiny::dayNumber(GlobalFun::getServerTime());
        heroes({hero("main-1", 20001, 80), hero("orange", 21001, 60)});
        lineup({"main-1", "orange"});
        stacks({{static_cast<std::uint32_t>(ITEM_ID_TMS), 10}});
    }
    // A marker left behind could hold window switches in the next test, so it is dropped before
    // the base class takes its own state down.
    void TearDown() override {
        PendingWindowCall::get().clear();
        GrowthTest::TearDown();
    }
    // Writes straight into the bag's record, with no packet or event. Call it before opening the
    // tab, which reads the values as it is shown.
    void setDay(std::uint32_t exp, std::uint32_t day, std::uint8_t level = 1) {
        record("orange")->data.tmexp = exp;
        record("orange")->data.tmday = day;
        record("orange")->data.tmlevel = level;
    }
    // Counts the attempt requests that have left the client, which tells a started animation from
    // a sent attempt.
    std::size_t sent() { return client().sentCount(PktType::C2S_PartnerTianming); }
    // Pushes the server's answer for "orange", always dated today. It needs no earlier request, so
    // a test can produce a level-up directly.
    void reply(std::uint32_t level, std::uint32_t exp, bool levelUp) {
        client().push(PktType::SC_PartnerTianming,
                      pkt::SC_PartnerTianming{"orange", level, exp,
                                              static_cast<std::uint8_t>(levelUp ? 1 : 0), today_});
    }
    // Returns the live string of the pending call, so every use sees the current value.
    const std::string& marker() { return PendingWindowCall::get().OpenCallback; }

    std::uint32_t today_ = 0;
};

// Each pair begins with the upper bound of its tier, and reaching the bound already counts as the
// next tier: 19.9 gives 1 and 20 gives 2. At 59 two bounds are passed, hence 3. At 100 all five
// are passed, but the result stays at 5, the last tier.
TEST(DestinyTiers, ProgressAtAThresholdFallsIntoTheNextTier) {
    const std::vector<std::vector<double>> directup{{20, 5}, {40, 10}, {60, 20}, {80, 40}, {100, 80}};
    struct Case {
        double progress;
        int tier;
    };
    for (const Case c :
         {Case{0, 1}, Case{19.9, 1}, Case{20, 2}, Case{59, 3}, Case{99, 5}, Case{100, 5}, Case{150, 5}}) {
        EXPECT_EQ(destiny::chanceTier(c.progress, directup), c.tier) << "progress " << c.progress;
    }
    EXPECT_EQ(destiny::tierText(5), 110020);
    EXPECT_EQ(destiny::tierColor(5), 5) << "tier 5 is orange";
    EXPECT_EQ(destiny::tierText(3), 110068);
}

// The marker needs both a value above zero and today's date. The three parts change one condition
// at a time, and each opens the tab again so that the record is read afresh.
TEST_F(DestinyTest, OnlyAValueOfTodaySetsThePendingMarker) {
    setDay(0, today_);
    openGrowth("orange", 4);
    EXPECT_TRUE(marker().empty()) << "a day value of 0";

    setDay(50, today_ - 1);
    openGrowth("orange", 4);
    EXPECT_TRUE(marker().empty()) << "yesterday's value is dropped";
    EXPECT_EQ(client().text("//Text_exp"), "0/100");
    // Opening the tab also moves the record's day to today, so the dropped value is not just
    // hidden in the text.
    EXPECT_EQ(record("orange")->data.tmday, today_);

    setDay(50, today_);
    openGrowth("orange", 4);
    EXPECT_EQ(marker(), "tianming");
    EXPECT_EQ(client().text("//Text_exp"), "50/100");
}

// The tap only starts the animation; the request goes out when that has finished. The two counts,
// 0 right after the tap and 1 later, pin down this order.
TEST_F(DestinyTest, AnAttemptLeavesAtTheAnimationsEndWithTheCountOneAndNoWaitingLayer) {
    setDay(0, today_);
    openGrowth("orange", 4);
    ASSERT_TRUE(client().tap("//Button_growup"));
    EXPECT_EQ(sent(), 0u) << "the request waits for the animation";
    ASSERT_TRUE(client().runUntil([&] { return sent() == 1; }, 5));
    const auto request = client().lastSent<pkt::CS_PartnerTianming>(PktType::C2S_PartnerTianming);
    EXPECT_EQ(request->uuid, "orange");
    // The count travels as text, not as a number.
    EXPECT_EQ(request->count, "1");
    EXPECT_FALSE(client().isShown(eUI::UI_WAITINGLAYER));

    // The level stays at 1, so the answer brings progress only. 30 points of today are enough to
    // set the marker again.
    reply(1, 30, false);
    EXPECT_EQ(record("orange")->data.tmexp, 30u);
    EXPECT_EQ(marker(), "tianming") << "progress that a day change would lose";
}

TEST_F(DestinyTest, ALevelUpLocksAttemptsUntilTheResultIsClosed) {
    setDay(80, today_);
    openGrowth("orange", 4);
    reply(2, 0, true);
    // The flag is up as soon as the answer arrives, before the result window opens, which leaves
    // no gap in which another attempt could start.
    EXPECT_TRUE(WJTianMingUI::isTianMing());
    EXPECT_TRUE(marker().empty()) << "a redraw after a level-up clears the marker";
    ASSERT_TRUE(client().runUntil([&] { return client().isOpen(eUI::UI_WJTianMingOk); }, 5));
    EXPECT_EQ(record("orange")->data.tmlevel, 2);
    // Calls the window's method and not its button, so the lock is proved for the attempt itself
    // and not just for the tap.
    client().window<WJTianMingUI>(eUI::UI_WJTianMing)->attempt(1);
    client().runFor(2);
    EXPECT_EQ(sent(), 0u) << "no attempt while the level-up shows";
    // Closing the result window is what lifts the lock; the time that has passed does not.
    client().close(eUI::UI_WJTianMingOk);
    EXPECT_FALSE(WJTianMingUI::isTianMing());
}

// Each attribute row of the result names its attribute, and again beside the new value that stands far
// from the name.
TEST_F(DestinyTest, TheResultNamesEveryAttributeRowOnBothSides) {
    setDay(80, today_);
    openGrowth("orange", 4);
    reply(3, 0, true);
    ASSERT_TRUE(client().runUntil([&] { return client().isOpen(eUI::UI_WJTianMingOk); }, 5));
    const std::array<const char*, 4> names{"攻击", "生命", "物防", "法防"};
    // Node names count from 1 and the array from 0.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The cast gives null both for a missing node and for one that is not a text, and the
        // assertions below stop the test before either is used.
        auto* name = dynamic_cast<engine::ui::Text*>(client().find("//Text_name_" + n));
        auto* again = dynamic_cast<engine::ui::Text*>(client().find("//Text_newName_" + n));
        auto* value = dynamic_cast<engine::ui::Text*>(client().find("//Text_new_" + n));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(again, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(name->getString(), names[i]);
        EXPECT_EQ(again->getString(), names[i]);
        EXPECT_EQ(value->getString(), "12%");
    }
}

// 18 is the last destiny level. The growth window is therefore hidden once the result opens, since
// its destiny tab has nothing more to offer.
TEST_F(DestinyTest, ReachingEighteenShowsNoGainAndHidesTheGrowthWindow) {
    // Both the level before and the level reached get a row of their own, so neither side of the
    // step depends on the fixture's table.
    merge("partnertianming", R"({"17": {"defineid": 17, "peruse": 1, "maxexp": 100, "directup": [[50, 1]]},
                                 "18": {"defineid": 18, "peruse": 1, "maxexp": 100, "directup": [[50, 1]]}})");
    setDay(40, today_, 17);
    openGrowth("orange", 4);
    reply(18, 0, true);
    EXPECT_EQ(client().find("//Node_text")->getChildren().size(), 0u) << "no gain text at 18";
    ASSERT_TRUE(client().runUntil([&] { return client().isOpen(eUI::UI_WJTianMingOk); }, 5));
    EXPECT_FALSE(client().isShown(eUI::UI_ChengZhangMain));
}

TEST_F(DestinyTest, ShortStonesOpenTheirSourcesAndClearTheMarker) {
    // Replaces the ten stones of the set-up with none.
    stacks({{static_cast<std::uint32_t>(ITEM_ID_TMS), 0}});
    setDay(50, today_);
    openGrowth("orange", 4);
    // The marker has to be set first; otherwise its being empty after the tap would prove nothing.
    ASSERT_EQ(marker(), "tianming");
    ASSERT_TRUE(client().tap("//Button_growup"));
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire)) << "not held behind the reminder";
    EXPECT_TRUE(marker().empty());
    // Gives a wrongly started animation time to send its request.
    client().runFor(2);
    EXPECT_EQ(sent(), 0u);
}

// With progress pending, a tab tap is stored instead of carried out and the reminder opens.
// Continue drops the switch and keeps the marker, so the same tap is held a second time; leave
// clears the marker and opens the stored window.
TEST_F(DestinyTest, TheReminderHoldsATabSwitchAndLeaveOrContinueDecide) {
    setDay(50, today_);
    openGrowth("orange", 4);
    ASSERT_TRUE(client().tap("//Button_tab1"));
    EXPECT_TRUE(client().isOpen(eUI::UI_WJTianMingTipsUI)) << "the switch is held";
    EXPECT_FALSE(client().isOpen(eUI::UI_WuJiangChengZhang));
    ASSERT_TRUE(PendingWindowCall::get().PreCallBack.has_value());
    // The held call names the window of tab 1, which is what leaving opens later.
    EXPECT_EQ(PendingWindowCall::get().PreCallBack->id, eUI::UI_WuJiangChengZhang);

    ASSERT_TRUE(client().tap("//Button_continue"));
    EXPECT_FALSE(client().isOpen(eUI::UI_WJTianMingTipsUI));
    EXPECT_TRUE(client().isShown(eUI::UI_WJTianMing));
    // The tab that stays must still hold the same bag record, not merely one with equal values.
    EXPECT_EQ(client().window<WJTianMingUI>(eUI::UI_WJTianMing)->hero(), record("orange"));
    EXPECT_EQ(marker(), "tianming");
    EXPECT_FALSE(client().window<ChengZhangMainUI>(eUI::UI_ChengZhangMain)->position().has_value())
        << "continuing forgets the lineup position";

    ASSERT_TRUE(client().tap("//Button_tab1"));
    ASSERT_TRUE(client().isOpen(eUI::UI_WJTianMingTipsUI));
    ASSERT_TRUE(client().tap("//Button_leave"));
    EXPECT_TRUE(client().isShown(eUI::UI_WuJiangChengZhang)) << "leave shows the requested tab";
    EXPECT_TRUE(marker().empty());
}

TEST_F(DestinyTest, BackWithPendingProgressRunsTheReturnOnlyWhenThePlayerLeaves) {
    probeWindow(eUI::UI_Knight, 1);
    setDay(50, today_);
    // The lineup has to be open before the growth window, because the frame hides what it finds
    // and brings that back on return.
    client().open(eUI::UI_Knight);
    openGrowth("orange", 4, 2);
    // The back action meets the same reminder as a tab switch, and its return step waits there.
    // Until the player leaves, the lineup stays hidden.
    ASSERT_TRUE(client().tap("//Button_back"));
    EXPECT_TRUE(client().isOpen(eUI::UI_WJTianMingTipsUI));
    EXPECT_FALSE(client().isShown(eUI::UI_Knight)) << "the frame still hides the lineup";
    ASSERT_TRUE(client().tap("//Button_leave"));
    EXPECT_TRUE(client().isShown(eUI::UI_Knight)) << "the back action's return step";
    EXPECT_FALSE(client().isShown(eUI::UI_ChengZhangMain));
}

}  // namespace
}  // namespace growthtest
