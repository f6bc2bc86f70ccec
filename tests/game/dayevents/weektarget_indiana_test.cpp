// The week targets' open list, main-screen buttons, box marks and new-day asks; the one-diamond draw's share
// percent, cost checks, replies and top button.

#include "game/dayevents/DayEventsFixture.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/OneDiamondPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WeekTargetPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/day7target/Day7TargetDataPool.h"
#include "app/ui/day7target/Day7TargetMainUI.h"
#include "app/ui/oneDiamondIndiana/IndianaDataPool.h"
#include "app/ui/oneDiamondIndiana/IndianaMainUI.h"
#include "app/ui/oneDiamondIndiana/OneDiamondIndianaWindowIds.h"
#include "app/ui/velkaris/VelkarisRewardPreviewUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <string>
#include <vector>

namespace {

using dayevents::DayEventsTest;

// Adds two lookups to the shared fixture: the red-point key of a slot, and what the four slots'
// buttons look like. Slots count positions on the screen from 1, whereas a kind is the number an
// event carries in the list, so slot 2 can show kind 3.
class WeekTargetTest : public DayEventsTest {
  protected:
    static int slotKey(int slot) {
        return RedPoint::key(eUI::UI_DAT7TARGET_MAINUI, RedPoint::kWeekTargetSlot + slot);
    }
    // What the main city screen's week-target buttons wear: each one's title and the picture inside it.
    std::vector<std::string> faces() {
        std::vector<std::string> worn;
        for (int slot = 1; slot <= 4; ++slot) {
            // A dynamic_cast of a null pointer gives null again, so a button that is not found, a
            // node of another class and a button without an Image_1 child all end as "missing".
            // The entry is kept rather than skipped, which holds the later slots at their own
            // positions in the comparison.
            auto* button = dynamic_cast<engine::ui::Button*>(
                client_->find("//Button_Day7Target_" + std::to_string(slot)));
            auto* picture = button == nullptr
                                ? nullptr
                                : dynamic_cast<engine::ui::ImageView*>(button->getChildByName("Image_1"));
            worn.push_back(picture == nullptr ? "missing"
                                              : button->getNormalFile() + " " + picture->getRenderFile());
        }
        return worn;
    }
};

// The pairs hold a kind and its state. States 1 and 2 stay while 0 and 3 drop out, so of the seven
// pairs kinds 1, 3, 5, 6 and 7 are left, in the order sent. There are four slots, so kind 7 is in
// the list but gets no button.
TEST_F(WeekTargetTest, OnlyRunningAndDisplayedEventsGetButtonsAndAtMostFour) {
    push(PktType::SC_WeekTargetMain,
         pkt::SC_WeekTargetMain{0, {{1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 1}, {6, 1}, {7, 2}}});
    const auto& shown = Day7TargetDataPool::get().getShowUITypeList();
    ASSERT_EQ(shown.size(), 5U);
    EXPECT_EQ(shown[1].openintype, 3);
    for (int slot = 41; slot <= 44; ++slot) {
        EXPECT_EQ(button(slot), true) << "top button " << slot;
    }
    EXPECT_EQ(lit(slotKey(1)), true) << "marked from the start";
    EXPECT_EQ(faces(),
              (std::vector<std::string>{
                  "day7target/btn_1.png day7target/pic_1.png", "day7target/btn_3.png day7target/pic_3.png",
                  "day7target/btn_5.png day7target/pic_5.png", "day7target/btn_6.png day7target/pic_6.png"}))
        << "each slot's button wears its event's title and picture";

    // A shorter list has to take back the buttons of the slots it no longer fills, not just set
    // the ones it uses.
    push(PktType::SC_WeekTargetMain, pkt::SC_WeekTargetMain{0, {{1, 1}}});
    EXPECT_EQ(button(41), true);
    EXPECT_EQ(button(42), false);
    EXPECT_EQ(button(44), false);
    // The first number is the result code. This reply still carries kind 1 as running, so the
    // empty list shows that a non-zero code outweighs the contents.
    push(PktType::SC_WeekTargetMain, pkt::SC_WeekTargetMain{7, {{1, 1}}});
    EXPECT_TRUE(Day7TargetDataPool::get().getShowUITypeList().empty()) << "a failed list hides every button";
    EXPECT_EQ(button(41), false);
}

TEST_F(WeekTargetTest, ABoxReachedAtExactlyItsConditionMarksTheKindAgainAfterItWasOpened) {
    push(PktType::SC_WeekTargetMain, pkt::SC_WeekTargetMain{0, {{1, 1}}});
    // The fresh list has lit the mark, so it must be cleared first: kind 1 is noted as opened,
    // then the main-screen marks are worked out again. From here on a lit mark has to come from a
    // box.
    Day7TargetDataPool::get().openTypeUISetRedPoint(1);
    Day7TargetDataPool::get().showMainRedPoint();
    EXPECT_EQ(lit(slotKey(1)), false);
    // Kind 1's first box opens at 100000.
    push(PktType::SC_WeekTargetRank, pkt::SC_WeekTargetRank{0, 1, 1, 0, 99999, {}, {}});
    EXPECT_EQ(lit(slotKey(1)), false);
    push(PktType::SC_WeekTargetRank, pkt::SC_WeekTargetRank{0, 1, 1, 0, 100000, {}, {}});
    EXPECT_EQ(lit(slotKey(1)), true);
    // The reply names kind 1 and box 1. It has to hand out the box's two rewards and also enter
    // the box in getbxlist, without waiting for another ranking reply.
    push(PktType::SC_WeekTargetOpenBox, pkt::SC_WeekTargetOpenBox{0, 1, 1});
    EXPECT_EQ(takeAwards().size(), 2U);
    EXPECT_EQ(Day7TargetDataPool::get().progressOf(1)->getbxlist, (std::vector<std::uint32_t>{1}));
}

TEST_F(WeekTargetTest, ANewDayAsksAgainOnlyWhileAnEventIsShown) {
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetMain), 0U);
    // Kind 2 is in state 2 here, the display period, which is enough to count as shown.
    push(PktType::SC_WeekTargetMain, pkt::SC_WeekTargetMain{0, {{2, 2}}});
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetMain), 1U);
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetRank), 0U) << "no window, no ranking";
    // An open window asks for its ranking again; a hidden one does not.
    client_->open(eUI::UI_DAT7TARGET_MAINUI, Day7TargetMainUI::Args{.kind = 2});
    client_->step();
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    const auto asked = client_->lastSent<pkt::CS_WeekTargetRank>(PktType::CS_WeekTargetRank);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->ranktype, 2);
    client_->hide(eUI::UI_DAT7TARGET_MAINUI, true);
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetRank), 1U);
}

// The thresholds split the bar into equal parts, however far apart their values are. With three of
// them 100 stands at 33.33, 200 at 66.67 and 400 at 100. So 150, halfway from 100 to 200, gives
// 33.33 + 16.67 = 50, and 300, halfway from 200 to 400, gives 83.33. Values past the last
// threshold stay at 100.
TEST_F(WeekTargetTest, TheBarStandsBetweenTheMarkersOfTheThresholdsAroundTheValue) {
    const std::array<std::int64_t, 3> thresholds{100, 200, 400};
    struct Case {
        std::int64_t value;
        float percent;
    };
    for (const Case c : {Case{0, 0}, Case{50, 100.0F / 6}, Case{150, 50}, Case{300, 250.0F / 3},
                         Case{400, 100}, Case{900, 100}}) {
        // Thirds have no exact float value, hence the small tolerance instead of equality.
        EXPECT_NEAR(Day7TargetMainUI::barPercent(c.value, thresholds), c.percent, 1e-3) << c.value;
    }
    // The first argument is the band's number, followed by its first and last place. Band 4 prints
    // the range, while band 2 prints its own number and leaves the 7 and 9 unused.
    EXPECT_EQ(Day7TargetMainUI::bandText(4, 4, 10), "第4-10名");
    EXPECT_EQ(Day7TargetMainUI::bandText(2, 7, 9), "第2名");
}

TEST_F(WeekTargetTest, TheWindowRefreshesEveryThirtySecondsOnlyWhileTheEventRuns) {
    push(PktType::SC_WeekTargetMain, pkt::SC_WeekTargetMain{0, {{1, 1}}});
    client_->open(eUI::UI_DAT7TARGET_MAINUI, Day7TargetMainUI::Args{.kind = 1});
    client_->step();
    auto window = client_->window<Day7TargetMainUI>(eUI::UI_DAT7TARGET_MAINUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    client_->runFor(31);
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetRank), 0U) << "no refresh before the first reply";
    const auto end = static_cast<std::uint32_t>(dayevents::kWednesday + 3600);
    // State 1 means the event is running, which lets the refresh timer send. The single row
    // belongs to "someone", not to the player, which is why the own rank further down reads as not
    // ranked.
    push(PktType::SC_WeekTargetRank,
         pkt::SC_WeekTargetRank{0, 1, 1, end, 100000, {}, {{2, "someone", "对手"}}});
    EXPECT_EQ(window->boxState(1), 1) << "reached at exactly its condition";
    EXPECT_EQ(window->caption(), "活动时间:");
    client_->runFor(31);
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetRank), 1U);
    // A box shows its rewards first; only a reached one offers the claim.
    window->touchBox(2);
    client_->step();
    auto preview = client_->window<VelkarisRewardPreviewUI>(eUI::UI_VELKARIS_REWARDPREVIEWUI);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->items(), (std::vector<VlkReward>{{51, 0, 100}, {4, 40100, 2}}));
    EXPECT_FALSE(client_->find("//Button_ok")->isVisible()) << "box 2 is not reached";
    // The confirm button is looked up by name, so the preview of box 2 is closed before box 1 is
    // touched.
    client_->close(eUI::UI_VELKARIS_REWARDPREVIEWUI);
    window->touchBox(1);
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetOpenBox), 0U) << "nothing is claimed by the touch";
    ASSERT_TRUE(client_->find("//Button_ok")->isVisible());
    // The ranking request's waiting layer lies over the preview.
    client_->close(eUI::UI_WAITINGLAYER);
    ASSERT_TRUE(client_->tap("//Button_ok"));
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetOpenBox), 1U);
    client_->close(eUI::UI_VELKARIS_REWARDPREVIEWUI);
    window->selectTab(2);
    EXPECT_EQ(window->ownRank(), "未上榜");

    // State 2 is the display period and {1} lists box 1 as opened. The value still meets the box's
    // condition, so opened (2) has to win over reached (1).
    push(PktType::SC_WeekTargetRank, pkt::SC_WeekTargetRank{0, 1, 2, end, 100000, {1}, {}});
    EXPECT_EQ(window->caption(), "展示时间:");
    EXPECT_EQ(window->boxState(1), 2);
    // Sixty-one seconds would have room for two refreshes. The count covers the whole case, so 1
    // is the request from the running period.
    client_->runFor(61);
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekTargetRank), 1U) << "no refresh in the display period";
    // The new list is valid and not empty, but it holds kind 2 alone. What closes the window is
    // the loss of its own kind, not the end of all events.
    push(PktType::SC_WeekTargetMain, pkt::SC_WeekTargetMain{0, {{2, 1}}});
    EXPECT_FALSE(client_->isOpen(eUI::UI_DAT7TARGET_MAINUI)) << "closed once its kind is no longer shown";
}

TEST_F(WeekTargetTest, TheWindowShowsTheRankBandsTheRankingRowsInListOrderAndTheFirstPlace) {
    push(PktType::SC_WeekTargetMain, pkt::SC_WeekTargetMain{0, {{1, 1}}});
    client_->open(eUI::UI_DAT7TARGET_MAINUI, Day7TargetMainUI::Args{.kind = 1});
    client_->step();
    auto window = client_->window<Day7TargetMainUI>(eUI::UI_DAT7TARGET_MAINUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->shownBands().empty()) << "no bands before the first reply";
    const auto end = static_cast<std::uint32_t>(dayevents::kWednesday + 3600);
    pkt::WeekTargetRank second{2, "someone", "<b>乙</b>", 40, 0, 123456, 3, 5, 0, 0, 0};
    pkt::WeekTargetRank first{1, "role-me", "我", 30, 0, 234567, 4, 6, 2, 0, 0};
    // The row with rank 2 is sent ahead of the row with rank 1, so reading list positions and
    // reading the rank field give different answers in the checks below.
    push(PktType::SC_WeekTargetRank, pkt::SC_WeekTargetRank{0, 1, 1, end, 234567, {}, {second, first}});

    const auto bands = window->shownBands();
    ASSERT_EQ(bands.size(), 4U);
    EXPECT_EQ(bands[0].text, "第1名");
    EXPECT_EQ(bands[3].text, "第4-10名");
    EXPECT_EQ(bands[3].icons, 1U);
    EXPECT_GE(bands[3].innerWidth, 90.0F) << "at least as wide as its view";
    // The first-place spot goes by the rank field: its row is second in the list and is found all
    // the same.
    EXPECT_TRUE(window->firstShown());
    EXPECT_TRUE(window->strongestShown()) << "the hero kind marks the strongest";

    window->selectTab(2);
    // The player is "role-me". The own rank comes out as 1, from the rank field, although the same
    // row is labelled as second place in the list below.
    EXPECT_EQ(window->ownRank(), "1");
    const auto rows = window->shownRanks();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].place, "第1名") << "places follow the list, not the rank field";
    EXPECT_EQ(rows[0].name, "<b>乙</b>") << "a plain label, not markup";
    EXPECT_EQ(rows[0].caption, "武将评分:");
    EXPECT_EQ(rows[0].value, GlobalFun::GetWan(123456));
    EXPECT_FALSE(rows[0].avatarFrame);
    EXPECT_EQ(rows[1].place, "第2名");
    EXPECT_TRUE(rows[1].avatarFrame);

    // Tab 2 is still selected, so its rows must be redrawn by the reply itself. The remaining row
    // now leads the list but has rank 2, so it does not move into the first-place spot.
    push(PktType::SC_WeekTargetRank, pkt::SC_WeekTargetRank{0, 1, 1, end, 234567, {}, {second}});
    EXPECT_FALSE(window->firstShown()) << "nobody in first place";
    EXPECT_EQ(window->ownRank(), "未上榜");
    EXPECT_EQ(window->shownRanks().size(), 1U) << "the ranking tab follows every reply";
}

TEST_F(WeekTargetTest, ScoreKindsShowACaptionAndStageKindsTheirFormat) {
    struct Case {
        WeekTagetType kind;
        const char* tips;
        std::int64_t value;
        std::string caption;
        std::string text;
    };
    // The score kinds use the tips text plus a colon as caption and shorten the number with
    // GetWan. For the stage kinds the tips text is itself a format: 12 replaces its %d, and the
    // caption stays empty.
    for (const Case& c :
         {Case{WeekTagetType::Partner, "武将评分", 1234, "武将评分:", GlobalFun::GetWan(1234)},
          Case{WeekTagetType::Fabao, "法宝评分", 2500000, "法宝评分:", GlobalFun::GetWan(2500000)},
          Case{WeekTagetType::Ptgk, "通关第%d关", 12, "", "通关第12关"},
          Case{WeekTagetType::Sjzd, "神禁之地%d层", 3, "", "神禁之地3层"}}) {
        const auto shown =
            Day7TargetMainUI::rankValueText(static_cast<std::int64_t>(c.kind), c.tips, c.value);
        EXPECT_EQ(shown.caption, c.caption) << c.tips;
        EXPECT_EQ(shown.value, c.text) << c.tips;
    }
}

// The data pool is reached through a global get(), so it is initialised again for each case, after
// the base set-up. Cases here rely on starting without progress or a draw state.
class IndianaTest : public DayEventsTest {
  protected:
    void SetUp() override {
        DayEventsTest::SetUp();
        IndianaDataPool::get().initData();
    }
};

// 2 of 3000 is 0.0667 percent and is cut to 0.06, where rounding would give 0.07. Trailing zeros
// go too, so 3 of 1000 reads 0.3%, not 0.30%. A total of 0 gives 0% instead of a division by zero.
TEST_F(IndianaTest, TheShareIsTruncatedToTwoDecimalsInItsShortestForm) {
    struct Case {
        std::int64_t bought;
        std::int64_t total;
        const char* text;
    };
    for (const Case c : {Case{2, 3000, "0.06%"}, Case{3, 1000, "0.3%"}, Case{1, 3000, "0.03%"},
                         Case{300, 1000, "30%"}, Case{1000, 1000, "100%"}, Case{1, 0, "0%"}}) {
        EXPECT_EQ(indiana::sharePercent(c.bought, c.total), c.text) << c.bought << " of " << c.total;
    }
}

TEST_F(IndianaTest, BuyingChecksSharesLeftAndThePricePerShareTimesTheCount) {
    // This pointer is used again after the progress reply, so the reply has to update the pool's
    // entry in place. If it replaced the entry, the later checks would read stale or freed data.
    const indiana::Good* good = IndianaDataPool::get().good(1);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(indiana::shareCost(*good->row, 10), 400) << "40000 over 1000 shares";
    EXPECT_EQ(indiana::checkBuy(*good, 1), indiana::BuyCheck::SoldOut) << "no progress reply yet";
    push(PktType::SC_PddGetInfo, pkt::SC_PddGetInfo{0, {{1, 1000, 5, ""}, {99, 1, 1, "nobody"}}});
    EXPECT_EQ(IndianaDataPool::get().good(1)->nowparts, 5);
    // One coupon below the cost of 400, at 40 a share for 10 shares; the exact 400 further down is
    // enough.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 399;
    EXPECT_EQ(indiana::checkBuy(*good, 10), indiana::BuyCheck::ShortOfCoupons)
        << "the shares are priced in coupons";
    PlayerData::get().MoneyBag[MoneyType::unbind] = 400;
    // Five shares are left and ten are asked for, yet the check passes: it refuses when none are
    // left, and does not compare the count with the remainder.
    EXPECT_EQ(indiana::checkBuy(*good, 10), indiana::BuyCheck::Ok);
    sendBuyMessage(*good, 10);
    const auto sent = client_->lastSent<pkt::CS_PddBuy>(PktType::CS_PddBuy);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->BuyCount, 10U) << "not limited to the shares left";
    push(PktType::SC_PddBuy, pkt::SC_PddBuy{3, 0});
    EXPECT_EQ(client_->sentCount(PktType::CS_PddGetInfo), 1U) << "a failed buy still asks for progress";
}

TEST_F(IndianaTest, TheWinnerLineEscapesTheWinnersName) {
    // A copy is changed, so the pool's own entry keeps its name.
    indiana::Good good = *IndianaDataPool::get().good(1);
    good.playerName = "<img src='http://x'/>王";
    const std::string markup = indiana::resultMarkup(good);
    EXPECT_EQ(markup.find("<img"), std::string::npos) << markup;
    // Looking for the escaped form as well makes sure the name is still shown; simply dropping it
    // would pass the check above.
    EXPECT_NE(markup.find("&lt;img"), std::string::npos) << markup;
    good.playerName.clear();
    EXPECT_NE(indiana::resultMarkup(good).find("没有玩家中奖"), std::string::npos);
}

// State 3 lights the mark, and state 4 takes away both the button and the mark. The reply with
// result code 5 carries state 1, but a failed reply clears the stored state instead of taking it
// over.
TEST_F(IndianaTest, TheDrawStateDrivesTopButtonTwentyOneAndAnEmptyRecordListOpensNothing) {
    push(PktType::SC_PddMain, pkt::SC_PddMain{0, 100, 200, 3, {}});
    EXPECT_EQ(lit(static_cast<int>(eUI::UI_IndianaMainUI)), true);
    push(PktType::SC_PddMain, pkt::SC_PddMain{0, 100, 200, 4, {}});
    EXPECT_EQ(button(21), false);
    EXPECT_EQ(lit(static_cast<int>(eUI::UI_IndianaMainUI)), false);
    push(PktType::SC_PddMain, pkt::SC_PddMain{5, 100, 200, 1, {}});
    EXPECT_FALSE(IndianaDataPool::get().state().has_value());
    EXPECT_EQ(button(21), false);
    push(PktType::SC_PddGetBuyData, pkt::SC_PddGetBuyData{0, {{77, 3}}});
    EXPECT_TRUE(IndianaDataPool::get().records().empty()) << "a record outside the table is left out";
    EXPECT_FALSE(client_->isOpen(eUI::UI_IndianaRecordUI));
}

TEST_F(IndianaTest, TheDrawWindowAsksForProgressOnEachTabAndEveryThirtySecondsAndShowsTheResult) {
    push(PktType::SC_PddMain, pkt::SC_PddMain{0, 100, 200, 1, {}});
    // Counted after the state reply, so that requests sent before the window opens do not distort
    // the differences below.
    const std::size_t before = client_->sentCount(PktType::CS_PddGetInfo);
    client_->open(eUI::UI_IndianaMainUI);
    client_->step();
    auto window = client_->window<IndianaMainUI>(eUI::UI_IndianaMainUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_EQ(client_->sentCount(PktType::CS_PddGetInfo), before + 1) << "tab 1 asks once";
    client_->runFor(31);
    EXPECT_EQ(client_->sentCount(PktType::CS_PddGetInfo), before + 2) << "and again after 30 s";
    // Pages count from 0, so a last page of 2 means three pages on tab 1.
    window->turnPage(5);
    EXPECT_EQ(window->page(), 2) << "limited to the tab's last page";
    window->selectTab(2);
    EXPECT_EQ(window->page(), 0) << "the second tab has one good";

    push(PktType::SC_PddMain, pkt::SC_PddMain{0, 100, 200, 3, {}});
    // Good 4 is the one on the second tab, which is still selected, so its winner's name reaches
    // the result text in escaped form.
    push(PktType::SC_PddGetInfo, pkt::SC_PddGetInfo{0, {{4, 5000, 0, "<b>王</b>"}}});
    EXPECT_NE(window->resultText().find("&lt;b&gt;"), std::string::npos) << window->resultText();
    // In state 2 the waiting text is shown, even though an earlier reply named a winner for this
    // good.
    push(PktType::SC_PddMain, pkt::SC_PddMain{0, 100, 200, 2, {}});
    push(PktType::SC_PddGetInfo, pkt::SC_PddGetInfo{0, {}});
    EXPECT_EQ(window->resultText(), "中奖结果即将揭晓，请耐心等待");
}

}  // namespace
