// The opening event, the daily tasks and the roulette against the devserver: the stored account enters the
// main city on day 1 of the opening event, claims a task and buys the half-price offer, does and claims daily
// tasks and the score box they open, and draws on the wheel of the server's day.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerDayEvents.h"

#include "app/public/PlayerPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dayTask/DayTaskData.h"
#include "app/ui/dayTask/DayTaskUI.h"
#include "app/ui/dayTask/IntegralBoxUI.h"
#include "app/ui/roulette/RouletteDataPool.h"
#include "app/ui/roulette/RouletteNormalMainUI.h"
#include "app/ui/roulette/RouletteWeekendMainUI.h"
#include "app/ui/roulette/RouletteWindowIds.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"
#include "app/ui/sevenDay/SevenDayUI.h"
#include "app/ui/sevenDay/SevenDayWindowIds.h"

namespace {

class DayEventsRoadTest : public LoginRoadFixture {
  protected:
    // Reaches into the server's own record of the role, not the client's copy. Both pointers are
    // dereferenced unchecked, so a test must have logged in first.
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
};

TEST_F(DayEventsRoadTest, OpeningEventDayOneClaimAndHalfPriceOffer) {
    ASSERT_NE(logInToMainCity(), nullptr);
    SevenDayDataPool& pool = SevenDayDataPool::get();
    // The event data arrives from the server after the login, so the test waits for it instead of
    // reading the pool at once.
    ASSERT_TRUE(waitFor([&] { return pool.dayCount() == 14; })) << "the fourteen days of the config";
    EXPECT_EQ(pool.firstWeekDay(), 1);
    ASSERT_NE(pool.getItemInfo(1, 1, 1), nullptr);
    EXPECT_EQ(pool.getItemInfo(1, 1, 1)->state, EncTabShowType::GetEnc) << "the held data was joined";

    client.open(eUI::UI_SevenDayUI, SevenDayUI::Args{.firstWeek = true});
    client.step();
    auto window = client.window<SevenDayUI>(eUI::UI_SevenDayUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_EQ(window->shownDay(), 1);
    EXPECT_TRUE(window->dayMarked(1));
    ASSERT_FALSE(window->shownRows().empty());
    EXPECT_EQ(window->rowState(0), "get");
    window->pressGet(0);
    // The state changes with the server's reply, not with the press. The item is looked up anew in
    // each poll, so the check does not rely on a pointer staying valid while the pool is updated.
    ASSERT_TRUE(waitFor([&] { return pool.getItemInfo(1, 1, 1)->state == EncTabShowType::Already; }));
    EXPECT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); }))
        << "the claim's reward popup";
    EXPECT_EQ(window->rowState(0), "got");
    // The claimed row was what kept the tab marked; with it taken the mark has to go out.
    EXPECT_FALSE(window->tabMarked(1));

    // Day 2 is not open yet: its preview opens and day 1 stays shown.
    window->touchEvent(2);
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_SevenDayRewardPreviewUI));
    // Touching a closed day must not switch the page behind the preview.
    EXPECT_EQ(window->shownDay(), 1);
    client.close(eUI::UI_SevenDayRewardPreviewUI);

    // The offer costs half its price in coupons.
    const sevenday::OfferPage* offer = pool.getOfferInfo(1);
    ASSERT_NE(offer, nullptr);
    // Copied now because the pool's count changes with the purchase; the check below expects
    // exactly one less.
    const std::int64_t left = offer->curNum;
    // Adding to the server's record sends nothing by itself, so the message below tells the client
    // about the coupons. The server needs them for the purchase, and the client for its own
    // balance.
    wallet().money[RewardType::unbind] += 1000;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::unbind), 1000});
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getUnbind() >= 1000; }));
    // Read after the top-up has arrived, so the later difference is the price of the offer alone.
    const double before = PlayerData::get().getUnbind();
    window->checkBoxEvent(4);
    EXPECT_TRUE(window->offerBuyEnabled());
    ASSERT_TRUE(idle());
    window->pressBuyOffer();
    ASSERT_TRUE(waitFor([&] { return pool.getOfferInfo(1)->state == EncTabShowType::Already; }));
    EXPECT_EQ(pool.getOfferInfo(1)->curNum, left - 1);
    // Waited for separately from the offer's state, so the test does not depend on which of the
    // two updates comes first. Whole coupon amounts are exact in a double, so plain equality
    // works.
    EXPECT_TRUE(waitFor([&] { return PlayerData::get().getUnbind() == before - offer->curPirce; }))
        << "half of " << offer->pirce << " was taken";
    EXPECT_FALSE(window->offerBuyEnabled());
}

// On day 1 the second week has no open day: its button shows day 8's preview, and closing it goes back to the
// main city rather than to a week the player cannot enter.
TEST_F(DayEventsRoadTest, TheSecondWeekBeforeItOpensPreviewsItsFirstDayAndItsCloseReturnsToTheCity) {
    ASSERT_NE(logInToMainCity(), nullptr);
    SevenDayDataPool& pool = SevenDayDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.dayCount() == 14; }));
    // States the precondition: if the second week already had an open day, the button would not
    // lead to the preview this test is about.
    ASSERT_LT(pool.secondWeekDay(), 8);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_Day14"));
    client.runFor(1);
    ASSERT_TRUE(client.isShown(eUI::UI_SevenDayRewardPreviewUI));
    // The preview lies over the event window, which stays open beneath it until the preview is
    // closed.
    EXPECT_TRUE(client.isShown(eUI::UI_SevenDayUI));

    ASSERT_TRUE(client.tap("//Button_close"));
    client.runFor(1);
    EXPECT_FALSE(client.isOpen(eUI::UI_SevenDayRewardPreviewUI));
    EXPECT_FALSE(client.isOpen(eUI::UI_SevenDayUI)) << "a week with no open day has nothing to stay on";
    EXPECT_TRUE(client.isShown(eUI::UI_Main));

    // Day 2 of the first week, pressed in its window: its preview closes alone.
    ASSERT_TRUE(client.tap("//Button_Day7"));
    // The counterpart case: the first week has day 1 open, so closing a preview there must leave
    // the event window standing.
    client.runFor(1);
    ASSERT_TRUE(client.isShown(eUI::UI_SevenDayUI));
    auto window = client.window<SevenDayUI>(eUI::UI_SevenDayUI);
    ASSERT_TRUE(window);
    ASSERT_TRUE(client.tap("//Button_day2"));
    client.runFor(0.5);
    ASSERT_TRUE(client.isShown(eUI::UI_SevenDayRewardPreviewUI));
    ASSERT_TRUE(client.tap("//Button_close"));
    client.runFor(1);
    EXPECT_FALSE(client.isOpen(eUI::UI_SevenDayRewardPreviewUI));
    EXPECT_TRUE(client.isShown(eUI::UI_SevenDayUI));
    // The day shown is still the open one, although day 2 was the button pressed.
    EXPECT_EQ(window->shownDay(), 1);
}

TEST_F(DayEventsRoadTest, DailyTasksClaimsOpenTheScoreBox) {
    ASSERT_NE(logInToMainCity(), nullptr);
    DayTaskData& pool = DayTaskData::get();
    ASSERT_TRUE(waitFor([&] { return pool.hasData(); }));
    ASSERT_EQ(pool.getTaskItemData(1001)->first->State, daytask::go) << "nothing is done yet";
    // Three normal dungeon fights and five arena challenges, as the server counts them.
    const devserver::Session& session = *server.latestSession(devserver::Side::Game);
    // Counting is done on the server side, so the client learns of the progress by message, as it
    // would after real fights.
    devserver::countTask(server, session, devserver::TaskKind::NormalDup, 3);
    devserver::countTask(server, session, devserver::TaskKind::Arena, 5);
    client.open(eUI::UI_DayTask);
    // The page event is sent after the open and before the step, and the tab is asserted below
    // because the row positions used by pressRow refer to the daily list.
    EventManager::sendEvent(evt::DAYTASK_UPDATE_PAGE{1});
    client.step();
    auto window = client.window<DayTaskUI>(eUI::UI_DayTask);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->tab(), 1);
    // 1001 and 1003 are claimable; each gives 20 and 30 points at the lowest band.
    for (const std::uint32_t task : {1001U, 1003U}) {
        // The second value is the task's position counted from 1, while pressRow counts from 0. It
        // is looked up again for the second task because claiming the first re-sorts the list and
        // moves the rows.
        const auto found = pool.getTaskItemData(task);
        ASSERT_TRUE(found);
        ASSERT_EQ(found->first->State, daytask::get);
        ASSERT_TRUE(idle());
        window->pressRow(static_cast<std::size_t>(found->second) - 1);
        ASSERT_TRUE(waitFor([&] { return pool.getTaskItemData(task)->first->State == daytask::got; }));
    }
    // 20 and 30 points make 50, which passes the first box at 30 but not the second at 60. The
    // total is waited for on its own, apart from the claimed states.
    ASSERT_TRUE(waitFor([&] { return pool.getCurJiFen() == 50; }));
    EXPECT_EQ(pool.getJiFenTask().front().State, daytask::get);
    // 50 of 140 points is a bar of about 35.7 percent.
    EXPECT_FLOAT_EQ(window->shownBarPercent(), DayTaskUI::barPercent(50));

    ASSERT_TRUE(idle());
    window->touchBox(1);
    client.step();
    auto box = client.window<IntegralBoxUI>(eUI::UI_IntegralBox);
    ASSERT_TRUE(box);
    box->claim();
    // Three results of the claim are checked: the box is marked claimed in the pool, its window
    // closes without a further press, and the task window shows the emptied chest.
    ASSERT_TRUE(waitFor([&] { return pool.getJiFenTask().front().State == daytask::got; }));
    EXPECT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_IntegralBox); }));
    EXPECT_EQ(window->shownBoxImage(1), "common/baoxiangtie_kong.png");
}

TEST_F(DayEventsRoadTest, TheWheelOfTheServerDaySpinsToTheServersPrize) {
    ASSERT_NE(logInToMainCity(), nullptr);
    // This wait covers the normal wheel's data alone; the weekend branch waits for its own data
    // before it draws.
    ASSERT_TRUE(waitFor([] { return RouletteDataPool::getNormalData().has_value(); }));
    RouletteDataPool::openEvent();
    client.step();
    // Which wheel opens depends on the day, so a single run exercises one of the two branches. A
    // change to the drawing has to be checked against both.
    if (!RouletteDataPool::isWeekend()) {
        auto wheel = client.window<RouletteNormalMainUI>(eUI::UI_RouletteNormalMain);
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(wheel->drawLive()) << "the sample role has its luxury draw";
        wheel->pressDraw();
        // The start of the spin is awaited before its end. Waiting for "not spinning" directly
        // after the press could succeed before the wheel has begun to turn.
        ASSERT_TRUE(waitFor([&] { return wheel->spin().spinning(); }));
        ASSERT_TRUE(client.runUntil([&] { return !wheel->spin().spinning(); }, 10));
        // The arrow has to rest at the angle of the prize the server is expected to give, here
        // position 1; the weekend branch expects position 3.
        EXPECT_FLOAT_EQ(wheel->arrowRotation(), static_cast<float>(RouletteDataPool::stopAngle(1)));
        // The reward popup may follow shortly after the wheel has stopped, so it gets a short wait
        // of its own.
        EXPECT_TRUE(client.runUntil([&] { return client.isOpen(eUI::UI_CommonAwardTips); }, 2));
        // The one available draw has been used, so the button must no longer offer it.
        EXPECT_FALSE(wheel->drawLive());
    } else {
        auto wheel = client.window<RouletteWeekendMainUI>(eUI::UI_RouletteWeekendMain);
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(waitFor([] { return RouletteDataPool::getWeekendData().has_value(); }));
        wheel->selectStage(1);
        wheel->pressDraw();
        // As on the normal wheel, the start of the spin is awaited first so that the wait for its
        // end cannot succeed too early.
        ASSERT_TRUE(waitFor([&] { return wheel->spin().spinning(); }));
        ASSERT_TRUE(client.runUntil([&] { return !wheel->spin().spinning(); }, 10));
        EXPECT_FLOAT_EQ(wheel->arrowRotation(), static_cast<float>(RouletteDataPool::stopAngle(3)));
        EXPECT_TRUE(client.runUntil([&] { return client.isOpen(eUI::UI_CommonAwardTips); }, 2));
    }
}

}  // namespace
