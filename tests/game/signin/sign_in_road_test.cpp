// The sign-in family over the devserver on a Wednesday (day 3 of the server week, UTC+8): the stored account
// enters the main scene with the sample state pushed at the entry; the activity red point is lit by the
// pages' tips; the player signs in, claims the recharge sign-in days and the marathon rewards (the red point
// goes out after the last claim), claims the online gifts as their times come, and claims the gold week's
// days from top button 32; the server refuses what is not claimable and nothing is paid for it.

#include "game/activity/ActivityRoadFixture.h"

#include "app/global/TimerMgr.h"
#include "app/public/MarathonPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityDaily.h"
#include "app/ui/activity/ActivityDxDaily.h"
#include "app/ui/activity/ActivityGoldDay.h"
#include "app/ui/activity/ChargeCard.h"
#include "app/ui/activity/ChargeCardDataPool.h"
#include "app/ui/activity/MaLaSong.h"

#include "engine/ui/TouchInput.h"

namespace {

using SignInRoadTest = ActivityRoadFixture;

TEST_F(SignInRoadTest, SigningInAndClaimingEverythingPutsTheActivityRedPointOut) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(waitFor([] { return SignRecord::get().held && ChargeSignRecord::get().has_value(); }));
    EXPECT_TRUE(tipOf(ActivityType::Daily)) << "today's sign-in is open";
    EXPECT_TRUE(tipOf(ActivityType::AdvancedSign)) << "today and Monday were recharged";
    EXPECT_TRUE(tipOf(ActivityType::MaLaSong)) << "login totals 2 to 5 are reached";
    EXPECT_TRUE(shown("//Image_activityTip")) << "the main screen's activity red point";

    auto daily = page<ActivityDaily>(ActivityType::Daily);
    ASSERT_TRUE(daily);
    engine::ui::tap(*engine::ui::findByName(daily.get(), "//Button_daily"));
    ASSERT_TRUE(paid()) << "day 5's reward";
    EXPECT_EQ(SignRecord::entry(SignType::Normal)->alreaydtimes, 5);
    EXPECT_FALSE(tipOf(ActivityType::Daily));
    daily->signUp(SignType::Normal);
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips)) << "a second sign-in today is refused";
    EXPECT_EQ(SignRecord::entry(SignType::Normal)->alreaydtimes, 5);

    auto sign = page<ActivityDxDaily>(ActivityType::AdvancedSign);
    ASSERT_TRUE(sign);
    sign->signUp(2);
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips)) << "Tuesday was not recharged";
    for (const std::uint32_t day : {3U, 1U}) {
        sign->signUp(day);
        ASSERT_TRUE(paid()) << "day " << day;
    }
    EXPECT_FALSE(tipOf(ActivityType::AdvancedSign));

    auto malasong = page<MaLaSong>(ActivityType::MaLaSong);
    ASSERT_TRUE(malasong);
    for (const std::int64_t total : {2, 3, 4, 5}) {
        malasong->pressClaim(total);
        ASSERT_TRUE(paid()) << "login total " << total;
    }
    malasong->pressClaim(5);
    ASSERT_TRUE(waitFor([this] {
        return client.isShown(eUI::UI_CommonUIShowTips) && client.text("//Text_1") == "已领取过奖励";
    })) << "claimed already";
    Send_CS_MarathonMain();
    ASSERT_TRUE(waitFor([] { return MarathonState::stateOf(5) == 2; }));
    EXPECT_FALSE(tipOf(ActivityType::MaLaSong));
    // The other pages of the centre keep their own tips; the red point follows them all.
    EXPECT_EQ(shown("//Image_activityTip"), anyTip());
}

TEST_F(SignInRoadTest, OnlineGiftsAreClaimedAsTheirTimesCome) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ChargeCardDataPool& pool = ChargeCardDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.isOpen(); }));
    EXPECT_EQ(pool.getOnlineTime(), 590);
    ASSERT_TRUE(shown("//Button_OnlineGift"));
    ASSERT_TRUE(client.tap("//Button_OnlineGift"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHARGECARD); }));
    auto window = client.window<ChargeCard>(eUI::UI_CHARGECARD);
    ASSERT_TRUE(window);

    ASSERT_TRUE(client.tap("//Button_get"));
    ASSERT_TRUE(paid()) << "gift 1 at 0 minutes";
    EXPECT_TRUE(pool.getDataList(1));
    EXPECT_TRUE(shown("//Image_geted"));

    window->turnTo(2);
    EXPECT_EQ(client.text("//Button_get//Text_time2"), "00:00:10");
    engine::Clock::setFixed(static_cast<double>(kWednesday1300 + 10));
    for (int k = 0; k < 10; ++k) {
        TimerMgr::tick();
    }
    client.step();
    EXPECT_EQ(client.text("//Button_get//Text_time2"), "00:00:00");
    ASSERT_TRUE(client.tap("//Button_get"));
    ASSERT_TRUE(paid()) << "gift 2 after ten seconds";
    EXPECT_TRUE(pool.getDataList(2));

    // The server refuses a gift whose time has not come, whatever the client counts.
    pool.tick();
    window->turnTo(3);
    for (int k = 0; k < 1200; ++k) {
        pool.tick();
    }
    client.step();
    ASSERT_TRUE(client.tap("//Button_get"));
    ASSERT_TRUE(waitFor([this] { return tipShown(GlobalFun::getConsStr(112302)); })) << "refused";
    EXPECT_FALSE(pool.getDataList(3));
    EXPECT_FALSE(window->claiming()) << "the window takes claims again";
}

TEST_F(SignInRoadTest, TheGoldWeekOpensFromItsButtonAndPaysTheRechargedDays) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(waitFor([] { return ActivityGoldDay::get().openFlag; }));
    EXPECT_EQ(ActivityGoldDay::get().curDay, 3);
    EXPECT_TRUE(ActivityGoldDay::get().showRedPoint);
    ASSERT_TRUE(waitFor([this] { return shown("//Button_GoldDay"); })) << "top button 32";
    ASSERT_TRUE(client.tap("//Button_GoldDay"));
    ASSERT_TRUE(waitFor(
        [this] { return client.isShown(eUI::UI_ActivityGoldDay) && client.text("//Text_Day_3") == "今天"; }));
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));

    ASSERT_TRUE(client.tap("//Button_Day_1"));
    ASSERT_TRUE(client.tap("//Panel_TodayState//Button_get"));
    ASSERT_TRUE(paid()) << "Monday was recharged";
    ASSERT_TRUE(waitFor([this] { return client.text("//Text_Day_3") == "今天"; }));
    ASSERT_TRUE(client.tap("//Button_Day_1"));
    EXPECT_TRUE(shown("//Panel_TodayState//Image_yidacheng"));

    // A claim the server refuses pays nothing.
    ActivityGoldDay::sendGoldDayClaimReward(true, 1, 0);
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips));
}

}  // namespace
