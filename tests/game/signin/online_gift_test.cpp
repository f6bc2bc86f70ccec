// The online-time gift: the report's button and timer, the clock of each gift (590 s: gift 2 in ten
// seconds), the entry to the main scene, the window's claim (waiting gifts, the gift that was claimed,
// refusals, a reply after closing) and the pool kept across the main scene's exit.

#include "game/signin/SignInFixture.h"

#include "app/global/TimerMgr.h"
#include "app/public/OnlineRewardPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ChargeCard.h"
#include "app/ui/activity/ChargeCardDataPool.h"

#include "engine/ui/TouchInput.h"

namespace {

// Pushes online-time reports and ticks the timer by hand to follow the gifts from waiting to
// claimed. ChargeCardDataPool holds the seconds, the claimed gifts and the timer; the ChargeCard
// window reads it and marks a gift there when its claim succeeds. The report has to come before
// the window opens, as it sets the pool and starts the timer. Events tell the test whether the
// button is shown and how often the pool has changed.
pkt::SC_OnlineReward report(std::uint32_t seconds, std::vector<std::uint32_t> claimed = {},
                            std::uint8_t code = 0) {
    pkt::SC_OnlineReward online;
    online.errorcode = code;
    online.OnlineSec = seconds;
    online.GetList = std::move(claimed);
    return online;
}

class OnlineGiftTest : public signintest::SignInTest {
  protected:
    // Both handlers capture this object, so TearDown removes them before the base class takes the
    // rest down.
    void SetUp() override {
        SignInTest::SetUp();
        EventManager::registEvent(EVT::ONLINEGIFT_ICON,
                                  EventHandler([this](const evt::ONLINEGIFT_ICON& e) { icon_ = e.visible; }),
                                  this);
        EventManager::registEvent(EVT::ONLINEGIFT_CHANGEBTN,
                                  EventHandler([this](const EventArgs&) { ++changes_; }), this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::ONLINEGIFT_ICON, this);
        EventManager::removeObjectAllFunc(EVT::ONLINEGIFT_CHANGEBTN, this);
        SignInTest::TearDown();
    }
    static ChargeCardDataPool& pool() { return ChargeCardDataPool::get(); }
    // One tick is one online second. The client is stepped once after all of them, so the window
    // is read in its final state only.
    void ticks(int count) {
        for (int k = 0; k < count; ++k) {
            TimerMgr::tick();
        }
        client_->step();
    }
    std::shared_ptr<ChargeCard> open() {
        client_->open(eUI::UI_CHARGECARD);
        client_->step();
        return client_->window<ChargeCard>(eUI::UI_CHARGECARD);
    }
    // A node that does not exist counts as not shown, the same as a hidden one.
    bool shownNode(const std::string& path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && shown(node);
    }
    // Empty until an event arrives, so a test can tell a hidden button from one that was never
    // reported.
    std::optional<bool> icon_;
    int changes_ = 0;
};

TEST_F(OnlineGiftTest, AReportWithEveryGiftClaimedHidesTheButtonAndStartsNoTimer) {
    // All six gifts are claimed, so there is nothing left to wait for: the pool closes and no
    // timer starts, however many seconds are reported.
    push(PktType::SC_OnlineReward, report(4000, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(icon_, false);
    EXPECT_FALSE(pool().isOpen());
    EXPECT_FALSE(pool().timerRunning());
}

TEST_F(OnlineGiftTest, PastTheLastGiftEveryGiftIsReachedAndTheTimerStopsAtOnce) {
    // 10800 seconds are three hours, the time of gift 6, so every gift is reached; the button
    // stays because only gift 1 is claimed.
    push(PktType::SC_OnlineReward, report(10800, {1}));
    EXPECT_EQ(icon_, true);
    for (int gift = 2; gift <= 6; ++gift) {
        EXPECT_TRUE(ChargeCard::reached(gift, pool().getOnlineTime())) << gift;
    }
    // The report still starts the timer, and the first tick stops it again without adding a second
    // or sending a change event.
    EXPECT_TRUE(pool().timerRunning());
    ticks(1);
    EXPECT_FALSE(pool().timerRunning());
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(pool().getOnlineTime(), 10800);
}

TEST_F(OnlineGiftTest, TheGiftClocksCountDownTheOnlineSeconds) {
    struct Case {
        int gift;
        std::int64_t online;
        const char* shown;
    };
    // The clock is the gift's time less the online seconds, never below zero. Gift 2 is due at 600
    // and gift 3 at 1800, so at 590 they show 10 seconds and 20:10; gift 6 at 12000 is past its
    // 10800 and shows zero.
    const Case cases[] = {{1, 0, "00:00:00"},   {2, 590, "00:00:10"}, {2, 600, "00:00:00"},
                          {3, 590, "00:20:10"}, {6, 0, "03:00:00"},   {6, 12000, "00:00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ChargeCard::countdownOf(c.gift, c.online), c.shown) << c.gift << " at " << c.online;
    }
}

TEST_F(OnlineGiftTest, GiftTwoBecomesClaimableTenTicksAfter590Seconds) {
    push(PktType::SC_OnlineReward, report(590, {1}));
    auto window = open();
    ASSERT_TRUE(window);
    window->turnTo(2);
    EXPECT_EQ(client_->text("//Button_get//Text_time2"), "00:00:10");
    EXPECT_TRUE(shownNode("//Button_get//Text_time2"));
    EXPECT_FALSE(shownNode("//Button_get//Image_get"));
    // The button can be tapped while the gift is waiting, but it opens a message box instead of
    // sending the claim.
    ASSERT_TRUE(client_->tap("//Button_get"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonUIMsgBox)) << "a waiting gift is not claimed";
    EXPECT_EQ(client_->sentCount(PktType::CS_OnlineRewardGet), 0u);
    client_->close(eUI::UI_CommonUIMsgBox);

    // Nine ticks lead to 599, one second short; the tenth reaches 600 and swaps the clock for the
    // claim picture.
    ticks(9);
    EXPECT_EQ(client_->text("//Button_get//Text_time2"), "00:00:01");
    ticks(1);
    // Each counted second sends one change event, which is what keeps the open window's clock
    // moving.
    EXPECT_EQ(changes_, 10);
    EXPECT_FALSE(shownNode("//Button_get//Text_time2"));
    EXPECT_TRUE(shownNode("//Button_get//Image_get"));
    ASSERT_TRUE(client_->tap("//Button_get"));
    const auto sent = client_->lastSent<pkt::CS_OnlineRewardGet>(PktType::CS_OnlineRewardGet);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->index, 2u);
}

TEST_F(OnlineGiftTest, ThePopUpShowsTheGiftClaimedNotThePageTurnedTo) {
    // 1900 seconds are past gift 3's 1800, so gifts 1 to 3 can all be claimed and only the pending
    // claim can hold back the second press.
    push(PktType::SC_OnlineReward, report(1900));
    auto window = open();
    ASSERT_TRUE(window);
    window->turnTo(3);
    ASSERT_TRUE(client_->tap("//Button_get"));
    // Turning the page while gift 3's reply is awaited must neither allow another claim nor change
    // which gift the reply is taken for.
    window->turnTo(1);
    window->pressClaim();
    EXPECT_EQ(client_->sentCount(PktType::CS_OnlineRewardGet), 1u) << "one claim at a time";
    // The reply is given a code but no gift number, so the window has to remember the gift from
    // the moment of the claim.
    push(PktType::SC_OnlineRewardGet, pkt::SC_OnlineRewardGet{0});
    const auto awards = takeAwards();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].defineid, 41027) << "gift 3's reward";
    EXPECT_TRUE(pool().getDataList(3));
    EXPECT_FALSE(pool().getDataList(1));
    window->turnTo(3);
    EXPECT_TRUE(shownNode("//Image_geted"));
    EXPECT_FALSE(shownNode("//Button_get"));
}

TEST_F(OnlineGiftTest, ARefusedClaimLeavesTheGiftOpenAndTheWindowTakesClaimsAgain) {
    // Gift 1 is due at 0 seconds, so it can be claimed at once.
    push(PktType::SC_OnlineReward, report(0));
    auto window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(client_->tap("//Button_get"));
    // A code other than 0 is a refusal: the gift stays unclaimed and the window must drop its
    // pending claim, or the second tap would send nothing.
    push(PktType::SC_OnlineRewardGet, pkt::SC_OnlineRewardGet{2});
    EXPECT_TRUE(takeAwards().empty());
    EXPECT_FALSE(pool().getDataList(1));
    EXPECT_TRUE(tipShown(text(112302)));
    EXPECT_FALSE(window->claiming());
    ASSERT_TRUE(client_->tap("//Button_get"));
    EXPECT_EQ(client_->sentCount(PktType::CS_OnlineRewardGet), 2u) << "the block is cleared";
}

TEST_F(OnlineGiftTest, AReplyAfterTheWindowClosedShowsNothingAndMarksNothing) {
    push(PktType::SC_OnlineReward, report(0));
    auto window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(client_->tap("//Button_get"));
    // The test's own reference is given up first; while it was held, closing could not destroy the
    // window.
    window.reset();
    client_->close(eUI::UI_CHARGECARD);
    client_->step();
    // With the window gone nobody takes the reply, so the pool does not mark the gift and no
    // reward is shown.
    push(PktType::SC_OnlineRewardGet, pkt::SC_OnlineRewardGet{0});
    EXPECT_TRUE(takeAwards().empty());
    EXPECT_FALSE(pool().getDataList(1));
    EXPECT_EQ(icon_, true) << "the button stays until the next report";
}

TEST_F(OnlineGiftTest, EachEntryRestartsFromTheLastReportAndABadReportKeepsTheState) {
    push(PktType::SC_OnlineReward, report(100, {1}));
    ticks(5);
    EXPECT_EQ(pool().getOnlineTime(), 105);
    // The step is looked up by name and run directly in place of a real entry to the main scene;
    // the check against the end comes before it is used.
    const auto& steps = EnterMainCall::steps();
    const auto step = std::find_if(steps.begin(), steps.end(), [](const EnterMainCall::Step& s) {
        return s.name == "ChargeCardDataPool.isOpenCC";
    });
    ASSERT_NE(step, steps.end());
    step->run();
    // The five ticks had made it 105. Entry goes back to the last reported 100 but keeps the
    // claimed gifts and runs the timer again.
    EXPECT_EQ(pool().getOnlineTime(), 100) << "counted seconds are dropped at entry";
    EXPECT_TRUE(pool().timerRunning());
    EXPECT_TRUE(pool().getDataList(1));

    // Cleared so that the value below can only come from the next report.
    icon_.reset();
    // Code 3 marks a failed report. Its 5000 seconds and empty claimed list must not replace the
    // 100 seconds and open state already held.
    push(PktType::SC_OnlineReward, report(5000, {}, 3));
    EXPECT_EQ(icon_, false) << "only the button hides";
    EXPECT_EQ(pool().getOnlineTime(), 100);
    EXPECT_TRUE(pool().isOpen());
}

}  // namespace
