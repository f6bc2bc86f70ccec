// The seven-day spending return on the in-memory client: the return's rounding, top button 24 and the red
// point through the claim period, the window's two periods, the claim and its refusal, and a spent-amount
// push while the window is open.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/SevenReturnPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/SevenDayRetDataPool.h"
#include "app/ui/activity/SevenDayRetReward.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Feeds seven-day-return packets to an in-memory client and checks what comes out: events, window
// texts, sent requests and the award window's arguments. A pushed record or amount goes into the
// static SevenDayRetDataPool, and the one-second timer then compares the record's two end times
// with the server clock and moves the red point and the window from spending to claiming. Cases
// set the clock by hand, so a period of a day passes in one call, and then run a tick so that the
// timer sees the new time. The timer needs ENTER_MAIN first, which the cases that depend on it
// send themselves.
constexpr std::int64_t kNow = 1798520400;

class SevenDayReturnTest : public ::testing::Test {
  protected:
    // The listeners go in last, so whatever login and the entry to the main scene raise is not
    // recorded and both vectors start empty.
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        // The award window is replaced by a probe, which keeps its opening arguments for the claim
        // case to read.
        probeWindow(eUI::UI_CommonAwardTips);
        // Updates of other top buttons are dropped, so button_ holds just this activity's show and
        // hide events in order.
        EventManager::registEvent(EventHandler([this](const evt::UPDATE_MAIN_TOPBTN& button) {
                                      if (button.index == SevenDayRetDataPool::kTopButton) {
                                          button_.push_back(button.visible);
                                      }
                                  }),
                                  this);
        // Opening appends true here and closing appends false below, so red_.back() is the state
        // last told.
        EventManager::registEvent(EventHandler([this](const evt::UI_RED_POINT_OPEN& red) {
                                      if (red.key == evt::RedPointKey{eUI::UI_QiRiFanZhuan}) {
                                          red_.push_back(true);
                                      }
                                  }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::UI_RED_POINT_CLOSE& red) {
                                      if (red.key == evt::RedPointKey{eUI::UI_QiRiFanZhuan}) {
                                          red_.push_back(false);
                                      }
                                  }),
                                  this);
    }
    // The listeners capture this fixture and are registered under it as owner, so they must go
    // before it does. They are removed before the client, so nothing raised during its teardown
    // reaches them. An event added in SetUp needs its place in this list too.
    void TearDown() override {
        for (const EvtId event : {EVT::UPDATE_MAIN_TOPBTN, EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        client_.reset();
    }

    // Moves the clock on by that many seconds.
    static void later(std::int64_t seconds) {
        // The step is taken from the current server time, not from kNow, so successive calls add
        // up.
        engine::Clock::setFixed(static_cast<double>(GlobalFun::getServerTime() + seconds));
    }
    // A record whose spending period ends `spendLeft` seconds from now and whose claim period lasts a day
    // more.
    static pkt::SC_OpenSevenReturnUnbindUI record(std::uint32_t cost, std::int64_t spendLeft,
                                                  std::uint8_t isget = 1, std::uint8_t open = 1) {
        // A negative spendLeft gives a record already in its claim period: -10 puts endtime 10
        // seconds back and encendtime 86390 seconds ahead. With the default isget of 1 the reward
        // is still unclaimed.
        pkt::SC_OpenSevenReturnUnbindUI r;
        r.open = open;
        r.costUnbind = cost;
        r.isget = isget;
        const std::int64_t now = GlobalFun::getServerTime();
        r.endtime = static_cast<std::uint32_t>(now + spendLeft);
        r.encendtime = static_cast<std::uint32_t>(now + spendLeft + 86400);
        return r;
    }
    template <class S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }
    // Slightly over one second, so the one-second timer fires at least once whatever its phase. It
    // can fire twice: due 0.02 seconds from now, it runs at 0.02 and again at 1.02. Cases
    // therefore read the last red point state instead of counting events.
    void tick() { client_->runFor(1.05); }
    // A node that does not exist counts as not shown.
    bool shown(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    // ASSERT_TRUE leaves only this helper when it fails, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to end the case as well.
    void openWindow() {
        client_->open(eUI::UI_QiRiFanZhuan);
        client_->step();
        ASSERT_TRUE(client_->isShown(eUI::UI_QiRiFanZhuan));
    }

    std::unique_ptr<TestClient> client_;
    std::vector<bool> button_;
    std::vector<bool> red_;
};

TEST(SevenDayReturnAmount, IsATenthOfTheSpentCouponsRoundedDown) {
    // 9 and 10 lie on either side of the first whole coupon returned, and 1239 would give 124 if
    // the tenth were rounded up.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases{{1239, 123}, {9, 0}, {0, 0}, {10, 1}};
    for (const auto& [spent, back] : cases) {
        EXPECT_EQ(SevenDayRetDataPool::returnAmount(spent), back) << spent;
    }
}

TEST_F(SevenDayReturnTest, TheFirstOpenRecordShowsTheButtonAndAClosedOneWaitsForTheNextEntry) {
    SevenDayRetDataPool::check_SevenDayRetIsOpen();
    EXPECT_TRUE(button_.empty()) << "no record: nothing";
    push(PktType::SC_OpenSevenReturnUnbindUI, record(100, 3600));
    // The second record differs in its amount but is still open, so it must not announce the
    // button again.
    push(PktType::SC_OpenSevenReturnUnbindUI, record(200, 3600));
    EXPECT_EQ(button_, (std::vector<bool>{true})) << "once";
    push(PktType::SC_OpenSevenReturnUnbindUI, record(200, 3600, 1, 0));
    EXPECT_EQ(button_, (std::vector<bool>{true})) << "the button stays until the next entry";
    // Called directly, this stands for the next entry to the main scene; it is what turns the
    // stored closed record into a hide event.
    SevenDayRetDataPool::check_SevenDayRetIsOpen();
    EXPECT_EQ(button_, (std::vector<bool>{true, false}));
}

TEST_F(SevenDayReturnTest, TheRedPointShowsThroughTheClaimPeriodFromEachEntryToTheMainScene) {
    // An amount can only update a record that is already there; it must not create one.
    push(PktType::SC_SynConsumeUnbindNum, pkt::SC_SynConsumeUnbindNum{50});
    EXPECT_FALSE(SevenDayRetDataPool::getSevenDayRetData().has_value()) << "no record: the amount is dropped";
    EventManager::sendEvent(EVT::ENTER_MAIN);
    tick();
    EXPECT_TRUE(red_.empty()) << "without a record the timer only ticks";

    push(PktType::SC_OpenSevenReturnUnbindUI, record(1239, 5));
    tick();
    ASSERT_FALSE(red_.empty());
    EXPECT_EQ(red_.back(), false) << "spending period";
    // The record ended 5 seconds after it was pushed, so this brings the clock at least to
    // endtime, while encendtime is still about a day off.
    later(5);
    tick();
    EXPECT_EQ(red_.back(), true) << "claim period";
    // Result 0 is a successful claim. It changes the claim button but not the red point, which
    // depends on the period alone.
    push(PktType::SC_GetSevenRewardRet, pkt::SC_GetSevenRewardRet{0});
    tick();
    EXPECT_EQ(red_.back(), true) << "claimed: the red point stays for the period";
    later(86400);
    tick();
    EXPECT_EQ(red_.back(), false) << "after the claim period";
}

TEST_F(SevenDayReturnTest, TheWindowCountsDownThenOffersTheClaimAndShowsItClaimed) {
    push(PktType::SC_OpenSevenReturnUnbindUI, record(1239, 90));
    EventManager::sendEvent(EVT::ENTER_MAIN);
    ASSERT_NO_FATAL_FAILURE(openWindow());
    EXPECT_EQ(client_->text("//Text_cost"), "1239");
    EXPECT_EQ(client_->text("//Text_return"), "123");
    EXPECT_EQ(client_->text("//Text_time"), "") << "empty until the first tick";
    const std::int64_t spendEnd = SevenDayRetDataPool::getSevenDayRetData()->endtime;
    // The text follows the timers' one-second tick, whose phase the client's start set.
    std::int64_t tickedAt = 0;
    // The expected text needs the server time at the moment of the tick, not the time after tick()
    // returns, since the two may fall in different seconds. The lambda holds a reference to a
    // local, so it is removed before the first assertion that could leave the case.
    EventManager::registEvent(
        EVT::UPDATE_SEVENDAY_TIME,
        EventHandler([&tickedAt](const EventArgs&) { tickedAt = GlobalFun::getServerTime(); }), this);
    tick();
    EventManager::removeObjectAllFunc(EVT::UPDATE_SEVENDAY_TIME, this);
    ASSERT_NE(tickedAt, 0) << "a tick within the second";
    EXPECT_EQ(client_->text("//Text_time"), GlobalFun::changeCDStr_new(spendEnd - tickedAt));
    EXPECT_NE(client_->text("//Text_time"), "");
    EXPECT_TRUE(shown("//Text_timeTitle"));
    EXPECT_TRUE(shown("//Panel_info2"));
    EXPECT_FALSE(shown("//Button_get"));
    EXPECT_FALSE(shown("//Image_geted"));

    // No tick is run before the checks: the push itself must refresh both texts, with 2000 / 10 =
    // 200 as the new return.
    push(PktType::SC_SynConsumeUnbindNum, pkt::SC_SynConsumeUnbindNum{2000});
    EXPECT_EQ(client_->text("//Text_cost"), "2000") << "both texts at once";
    EXPECT_EQ(client_->text("//Text_return"), "200");

    // The record had 90 seconds of spending left, so 91 is past its end and well inside the claim
    // period.
    later(91);
    tick();
    EXPECT_FALSE(shown("//Text_time"));
    EXPECT_FALSE(shown("//Panel_info2"));
    ASSERT_TRUE(shown("//Button_get"));
    ASSERT_TRUE(client_->tap("//Button_get"));
    EXPECT_EQ(client_->sentCount(PktType::CS_GetSevenReward), 1u);

    // A result other than 0 is a refusal: the claim stays on offer and no award window opens.
    push(PktType::SC_GetSevenRewardRet, pkt::SC_GetSevenRewardRet{3});
    EXPECT_TRUE(shown("//Button_get")) << "a refusal changes nothing";
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips));

    push(PktType::SC_GetSevenRewardRet, pkt::SC_GetSevenRewardRet{0});
    EXPECT_FALSE(shown("//Button_get"));
    EXPECT_TRUE(shown("//Image_geted"));
    const auto award = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
    ASSERT_NE(award, nullptr);
    const auto args = award->opened.get<CommonAwardTips::Args>(0);
    ASSERT_EQ(args.rewards.size(), 1u);
    // The award is 200, from the 2000 pushed while the window was open, not the 123 of the record
    // it opened with.
    EXPECT_EQ(args.rewards[0], CommonAwardTips::make(static_cast<int>(RewardType::unbind), 0, 200));
}

TEST_F(SevenDayReturnTest, AClaimPeriodWithNothingSpentShowsNeitherButtonNorClaimedMark) {
    // The claim period is running and isget is still 1, so the zero return is the one thing that
    // keeps the button away.
    push(PktType::SC_OpenSevenReturnUnbindUI, record(0, -10));
    EventManager::sendEvent(EVT::ENTER_MAIN);
    ASSERT_NO_FATAL_FAILURE(openWindow());
    tick();
    EXPECT_FALSE(shown("//Button_get"));
    EXPECT_FALSE(shown("//Image_geted"));
    EXPECT_EQ(client_->text("//Text_return"), "0");
}

}  // namespace
