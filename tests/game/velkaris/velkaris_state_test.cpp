// The pass's state: semester phases, level progress, claimable rewards, the advertised rewards, task order,
// the badge offers and the red points, on the sample tables.

#include "game/velkaris/VelkarisFixture.h"

#include "app/global/TimerMgr.h"
#include "app/public/VelkarPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace velkaristest {
namespace {

using State = VelkarisTest;

// Checks the pool alone, by feeding it server packets, moving the fixed clock and reading back
// what it derives. Expected reward lists are joined from the sample table by levelRewards(), which
// includes both end levels and takes track 0 as free and 1 as badge. Phases, red points and the
// pass button depend on the clock as well as on the data, so those tests set or step the time
// before they ask. Most state is replaced by the next packet, which lets one test run through
// several cases.
std::vector<VlkReward> levelRewards(int track, int from, int to) {
    std::vector<VlkReward> list;
    const VlkJiangLiRow* row = VelkarisTables::rewards(1);
    for (int lv = from; lv <= to; ++lv) {
        const std::vector<VlkReward>& rewards = VelkarisTables::trackLevel(row, track, lv);
        list.insert(list.end(), rewards.begin(), rewards.end());
    }
    return list;
}

// The other tests write 40 as a plain number, so a change in the sample table shows up here by
// name.
TEST_F(State, TheSampleTablesHoldFortyLevels) {
    EXPECT_EQ(vlk_maxLevel(), 40);
}

TEST_F(State, LevelAndProgressFollowTheLevelTable) {
    struct Case {
        const char* name;
        // An empty value stands for main data that has not arrived.
        std::optional<pkt::SC_VelkarMain> main;
        int shown;
        std::string text;
        double percent;
        // The total experience at which the next level begins, not the amount still needed.
        std::int64_t next;
    };
    // Each sample level takes 100. With 325 at level 3, 325 - 300 = 25 of 100 are done and the
    // next level begins at 400. At the top the target stays 4000 and spare experience is ignored.
    // Without data the text is 0/0, yet the target is already 100, that of level 1.
    const Case cases[] = {
        {"no main data", std::nullopt, 0, "0/0", 0, 100},
        {"level 0, 50 of the first 100", mainData(0, 50), 0, "50/100", 50, 100},
        {"level 3, 25 into level 4", mainData(3, 325), 3, "25/100", 25, 400},
        {"just bought level 7", mainData(7, 700), 7, "0/100", 0, 800},
        {"top level", mainData(40, 4000), 40, "max", 100, 4000},
        {"top level with spare experience", mainData(40, 123456), 40, "max", 100, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().setMainBaseData(c.main);
        EXPECT_EQ(pool().getShowLevel(), c.shown);
        EXPECT_EQ(pool().getProgressShowTip(), c.text);
        EXPECT_DOUBLE_EQ(pool().getProgressPrecent(), c.percent);
        EXPECT_EQ(pool().getMaxExp(), c.next);
    }
}

TEST_F(State, TheSemesterRunsUntilItsEndOfClaimsThenShowsUntilItsEnd) {
    struct Case {
        const char* name;
        std::int64_t at;
        XueQiState state;
        std::int64_t left;
        bool closed;
    };
    pkt::SC_VelkarMain main = mainData(1, 100);
    // The two ends behave differently: at encendtime itself claims are already over, while at
    // endtime itself the semester is still shown.
    main.encendtime = static_cast<std::uint32_t>(kNow + 100);
    main.endtime = static_cast<std::uint32_t>(kNow + 200);
    // The time left runs to the end of claims, so 99 seconds in it is 100 - 99 = 1, and it is 0 in
    // both later phases.
    const Case cases[] = {
        {"running", kNow, XueQiState::Start, 100, false},
        {"last second of claims", kNow + 99, XueQiState::Start, 1, false},
        {"claims over", kNow + 100, XueQiState::End, 0, true},
        {"last second shown", kNow + 200, XueQiState::End, 0, true},
        {"gone", kNow + 201, XueQiState::None, 0, true},
    };
    // The phase is None here as well as after the end, so None alone does not mean closed; the
    // check also depends on there being main data.
    EXPECT_FALSE(pool().checkActivityIsClose()) << "without main data nothing is refused";
    EXPECT_EQ(pool().getXueQiState().first, XueQiState::None);
    pool().setMainBaseData(main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Clock::setFixed(static_cast<double>(c.at));
        EXPECT_EQ(pool().getXueQiState(), std::make_pair(c.state, c.left));
        // Drops the tips of the previous case, so the comparison below sees only this call's tip.
        takeTips();
        EXPECT_EQ(pool().checkActivityIsClose(), c.closed);
        client_->step();
        EXPECT_EQ(takeTips(),
                  c.closed ? std::vector<std::string>{"活动学期已结束"} : std::vector<std::string>{});
        // The argument only silences the tip; the answer must stay the same.
        EXPECT_EQ(pool().checkActivityIsClose(false), c.closed);
        client_->step();
        EXPECT_TRUE(takeTips().empty()) << "no tip when asked for none";
    }
}

TEST_F(State, ClaimableRewardsWalkEachTrackUpToTheLevel) {
    pool().setMainBaseData(mainData(3, 300));
    EXPECT_EQ(pool().getCanLingQuRewardList(), levelRewards(0, 1, 3)) << "free track only without a badge";

    pool().setMainBaseData(mainData(3, 300, 1));
    std::vector<VlkReward> both = levelRewards(0, 1, 3);
    const std::vector<VlkReward> badge = levelRewards(1, 1, 3);
    both.insert(both.end(), badge.begin(), badge.end());
    EXPECT_EQ(pool().getCanLingQuRewardList(), both) << "free track first, then the badge track";

    // The free track is claimed up to 5 and the badge track up to 3, which leaves only badge
    // levels 4 and 5.
    pool().setMainBaseData(mainData(5, 500, 1, {5}, {3}));
    EXPECT_EQ(pool().getCanLingQuRewardList(), levelRewards(1, 4, 5)) << "above each track's claim mark";

    // A claim without a badge leaves the badge mark at 0, so a badge bought later opens levels 1 to lv.
    pool().setMainBaseData(mainData(4, 400));
    // The claim moves the free mark to the current level, 4, without waiting for new main data.
    pool().recvGetRewardSucc();
    EXPECT_EQ(pool().freeMark(), 4);
    EXPECT_EQ(pool().badgeMark(), 0);
    EXPECT_TRUE(pool().getCanLingQuRewardList().empty());
    // A bought offer raises the badge held in the main data at once, and with the badge mark at 0
    // levels 1 to 4 open together.
    pool().updateSeniorData({{1, 1, 0}});
    EXPECT_EQ(pool().getMainSenior(), 1);
    EXPECT_EQ(pool().getCanLingQuRewardList(), levelRewards(1, 1, 4));
}

TEST_F(State, TheAdvertisedRewardsAreTheNextMarkedLevelsOrTheLastOnes) {
    struct Case {
        int shown;
        int big;
        int stage;
    };
    // Big rewards come every 10 levels and stage rewards every 5, looked up strictly above the
    // current level: 12 gives 20 and 15, and 5 gives 10 for both. At 40 nothing lies above, so the
    // last marked level stays.
    const Case cases[] = {{0, 10, 5}, {5, 10, 10}, {12, 20, 15}, {39, 40, 40}, {40, 40, 40}};
    EXPECT_EQ(pool().getBigRewardData().second, 0) << "nothing without main data";
    EXPECT_TRUE(pool().getJieDuanRewardData().first.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Experience 0 is enough, since the lookup goes by the level alone.
        pool().setMainBaseData(mainData(static_cast<std::uint8_t>(c.shown), 0));
        const auto [big, bigLevel] = pool().getBigRewardData();
        EXPECT_EQ(bigLevel, c.big);
        ASSERT_TRUE(big.has_value());
        // The big reward is a single item while the stage reward is the level's whole list. Both
        // come from the badge track even for a player without a badge.
        EXPECT_EQ(*big, levelRewards(1, c.big, c.big).front()) << "the badge track's first reward";
        const auto [stage, stageLevel] = pool().getJieDuanRewardData();
        EXPECT_EQ(stageLevel, c.stage);
        EXPECT_EQ(stage, levelRewards(1, c.stage, c.stage));
    }
}

TEST_F(State, TasksSortClaimableByIdThenInProgressThenClaimedAndGoByTheirTableGroup) {
    pkt::SC_VelkarTask reply;
    // The last field is the state: 0 in progress, 1 claimable, 2 claimed. Sorted by state that
    // gives 3, 1, 2; task 21 moves to the semester group and 99 is dropped.
    reply.daytask = {{2, 0, 2}, {3, 3, 1}, {1, 0, 0}, {21, 1, 0}, {99, 0, 1}};
    reply.weektask = {{12, 0, 1}, {11, 20, 1}};
    pool().setTaskBaseData(reply);
    std::vector<std::uint32_t> daily;
    for (const VelkarisTask& task : pool().getDailyTaskData()) {
        daily.push_back(task.taskid);
    }
    EXPECT_EQ(daily, (std::vector<std::uint32_t>{3, 1, 2}));
    ASSERT_EQ(pool().getSemesterTaskData().size(), 1U) << "a semester task listed under the day's tasks";
    EXPECT_EQ(pool().getSemesterTaskData().front().taskid, 21U);
    // Both weekly tasks are claimable, so the id decides and 11 comes before 12, although it
    // arrived second.
    EXPECT_EQ(pool().getTrialTaskData().front().taskid, 11U);
    EXPECT_TRUE(client_->log().contains("vlkmission has no task 99")) << "an unknown task is left out";

    // Claiming task 3 sorts the list again: 1 is still in progress, then the claimed 2 and 3
    // follow by id.
    pool().updateTaskData(3, vlk_taskType::daily, 2);
    daily.clear();
    for (const VelkarisTask& task : pool().getDailyTaskData()) {
        daily.push_back(task.taskid);
    }
    EXPECT_EQ(daily, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(State, BadgeOffersTakeTheirPriceAndNoOfferIsEverReportedAwaitingActivation) {
    EXPECT_TRUE(pool().getSeniorData().empty());
    pool().updateSeniorData({{2, 0, 0}});
    ASSERT_EQ(pool().getSeniorData().size(), 1U);
    // The packet carries no price; the pool adds it to the offer.
    EXPECT_EQ(pool().getSeniorData().front().price, 50);
    EXPECT_TRUE(pool().isHaveSameMoney(2)) << "the chosen badge itself awaits a recharge of 50";
    EXPECT_FALSE(pool().isHaveSameMoney(1));
    // Even 50, the price that the chosen badge is waiting for, gives the same empty answer.
    for (const std::int64_t price : {0, 30, 50, 648}) {
        EXPECT_EQ(VelkarisDataPool::isHaveReadyJihuo(price), std::make_pair(false, std::int64_t{0}));
    }
    EXPECT_FALSE(pool().getPlayJieSuoAni()) << "a chosen badge plays no unlock";
    // The second field turning to 1 means bought, and only that asks for the unlock animation.
    pool().updateSeniorData({{2, 1, 0}});
    EXPECT_TRUE(pool().getPlayJieSuoAni());
    pool().setActivityIsOpen(openRecord(0));
    EXPECT_TRUE(pool().getSeniorData().empty()) << "a closed pass drops its offers";
}

TEST_F(State, TheShopRedPointIsOnUntilTheShopWasSeenToday) {
    const std::string key = "vlkshop_redpoint_u-7_一区";
    EXPECT_EQ(VelkarisDataPool::shopKey(), key);
    // The fixed time is 02:00 on the server, so a clock more than two hours behind would still say
    // 3-6.
    EXPECT_EQ(VelkarisDataPool::todayMark(), "3-7") << "the server's day, not the device's";
    // Today's mark is already saved, yet the point stays on because no list has arrived.
    GlobalFun::SaveKey(key, "3-7");
    EXPECT_TRUE(pool().setVelkarisShopRedPoint()) << "always on before any shop list";
    EXPECT_EQ(red(eUI::UI_VELKARIS_SHOPUI), true);
    pool().recvShopData(pkt::SC_VelkarShop{{{0, 1}}, 3, 0});
    EXPECT_FALSE(pool().setVelkarisShopRedPoint());
    EXPECT_EQ(red(eUI::UI_VELKARIS_SHOPUI), false);
    GlobalFun::SaveKey(key, "3-6");
    EXPECT_TRUE(pool().setVelkarisShopRedPoint()) << "seen yesterday";
}

TEST_F(State, TheMainRedPointGoesOutInTheDisplayPhase) {
    pkt::SC_VelkarTask tasks;
    tasks.daytask = {{1, 1, 1}};
    pool().setTaskBaseData(tasks);
    pool().setMainBaseData(mainData(2, 200));
    pool().showMainRedPoint();
    EXPECT_EQ(red(eUI::UI_VELKARIS_MAINUI), true);
    EXPECT_TRUE(pool().setVelkarisTaskRedPoint());
    // Only the clock moves; the rewards and the claimable task stay as they were, so the phase
    // alone must put both points out.
    engine::Clock::setFixed(static_cast<double>(kNow + 29 * kDay));
    pool().showMainRedPoint();
    EXPECT_EQ(red(eUI::UI_VELKARIS_MAINUI), false) << "rewards and a task unclaimed, but claims are over";
    EXPECT_FALSE(pool().setVelkarisTaskRedPoint());
}

TEST_F(State, ThePassButtonShowsOnceTheOpenTimeHasCome) {
    pool().setActivityIsOpen(openRecord(0, kNow - 10));
    // The open time is checked on a timer, so the run lasts a little over one second to include a
    // tick.
    client_->runFor(1.1);
    EXPECT_EQ(topButton(VelkarisDataPool::kTopButton), true) << "at the next tick";

    // Forgets the button shown by the first record, which would otherwise satisfy the checks
    // below.
    topButtons_.clear();
    pool().setActivityIsOpen(openRecord(0, kNow + 3600));
    // 59 steps of 60 seconds make 3540, still short of the 3600 needed.
    for (int minute = 0; minute < 59; ++minute) {
        client_->step(60);
    }
    EXPECT_FALSE(topButton(VelkarisDataPool::kTopButton).has_value());
    client_->step(60);
    // The step before reaches the open time exactly; one more second leaves room for the tick that
    // notices it.
    client_->step(1);
    EXPECT_EQ(topButton(VelkarisDataPool::kTopButton), true);

    // The watch lives 12 hours: an open time 13 hours ahead waits for the next open record.
    topButtons_.clear();
    // The steps above moved the time on by an hour, so it is set back before the next record is
    // made relative to kNow.
    engine::Clock::setFixed(static_cast<double>(kNow));
    client_->step();
    pool().setActivityIsOpen(openRecord(0, kNow + 13 * 3600));
    // 79 steps of 600 seconds are 13 hours and 10 minutes, past the open time, so a watch still
    // running would have shown the button.
    for (int step = 0; step < 13 * 6 + 1; ++step) {
        client_->step(600);
    }
    EXPECT_FALSE(topButton(VelkarisDataPool::kTopButton).has_value());
}

TEST_F(State, TheNoticeBoardReadsTheSeasonSpanInServerDates) {
    // Before any open record the span is empty, while the college index already falls back to 1.
    EXPECT_EQ(pool().getActivityNoticeOpenTimeStr(), "");
    EXPECT_EQ(pool().getActivityCollegeindex(), 1);
    // Opened at 2027-03-07 02:00 server time: 33 days later is 4-9.
    pool().setActivityIsOpen(openRecord(1, kNow));
    EXPECT_TRUE(pool().getNoticeIsOpen());
    EXPECT_EQ(pool().getActivityNoticeOpenTimeStr(), "2027.3.7 - 2027.4.9");
    const auto [free, badge] = pool().getGuanGaoRewardData(1);
    // Rewards are added up per item over all levels, so forty levels shrink to two entries on the
    // free track.
    ASSERT_EQ(free.size(), 2U);
    EXPECT_EQ(free[0].defineid, 40100);
    EXPECT_EQ(free[0].num, 40) << "one a level on the free track";
    ASSERT_EQ(badge.size(), 3U);
    EXPECT_EQ(badge[0].num, 4) << "item 40571 at levels 10, 20, 30, 40";
}

}  // namespace
}  // namespace velkaristest
