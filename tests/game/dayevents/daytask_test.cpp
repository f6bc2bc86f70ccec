// The daily tasks over the sample tables (mission_cd, mission_cd_reward): reward bands by the level at reset,
// the display order and its keys after repeated sorts, score boxes, claims, the power achievement and the
// red point; and the daily task window over the pool.

#include "game/dayevents/DayEventsFixture.h"

#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/dayTask/DayTaskData.h"
#include "app/ui/dayTask/DayTaskEvents.h"
#include "app/ui/dayTask/DayTaskUI.h"
#include "app/ui/dayTask/IntegralBoxUI.h"
#include "config/Config.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using dayevents::DayEventsTest;

// Sample rows: daily tasks 1001-1005 (weights 900 down to 500), score boxes 2001-2004 at 30, 60, 100 and 140,
// achievements 3001 -> 3002 (power, type 4001) and 3101 -> 3102 (ranking), treasure achievements 4001 -> 4002
// and 4101 (the last of its chain).
pkt::MissionCDGroupData group(
    std::uint32_t value,
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t>> tasks) {
    pkt::MissionCDGroupData data{value, {}};
    for (const auto& [id, type, state, progress] : tasks) {
        // The tuples name the id first and the type second, while the message record wants the
        // type first. Progress becomes a list with one value.
        data.List.push_back({type, id, state, {progress}});
    }
    return data;
}

// Builds the full data message with the four groups: daily tasks, score boxes, achievements and
// treasure achievements. State 1 is not done, 2 is claimable and 3 is claimed, so by default 1001
// and 1003 can be claimed and 1005 already has been.
pkt::S2C_GetMissionCDData fullData(std::uint32_t level = 30, std::uint32_t score = 0) {
    return {level,
            score,
            {group(1, {{1001, 1, 2, 3}, {1002, 2, 1, 1}, {1003, 3, 2, 7}, {1004, 4, 1, 0}, {1005, 5, 3, 10}}),
             group(2, {{2001, 100, 1, 0}, {2002, 101, 1, 0}, {2003, 102, 1, 0}, {2004, 103, 1, 0}}),
             group(3, {{3001, 4001, 1, 0}, {3101, 4101, 2, 50}}),
             group(4, {{4001, 5001, 2, 1}, {4101, 5101, 1, 0}})}};
}

// Keeps the order of the list, so comparing the result checks the display order as well as the
// members.
std::vector<std::uint32_t> ids(const std::vector<daytask::TaskRecord>& list) {
    std::vector<std::uint32_t> out;
    for (const auto& record : list) {
        out.push_back(record.DefineID);
    }
    return out;
}

class DayTaskTest : public DayEventsTest {
  protected:
    static DayTaskData& pool() { return DayTaskData::get(); }
};

TEST_F(DayTaskTest, RewardsComeFromTheHighestBandAtOrBelowTheLevelAtReset) {
    struct Case {
        std::int64_t level;
        std::optional<std::int64_t> coins;
    };
    // Task 1001 has bands at levels 1, 30 and 50 (5000, 10000 and 20000 soul coins).
    for (const Case c : {Case{1, 5000}, Case{29, 5000}, Case{30, 10000}, Case{49, 10000}, Case{50, 20000},
                         Case{200, 20000}, Case{0, std::nullopt}}) {
        // A band's own level is included: 29 still takes the band of level 1, and 30 takes the
        // next one. Level 0 lies below the lowest band and gives no rewards at all.
        const auto rewards = DayTaskData::filterRwardWithLevel(1001, c.level);
        ASSERT_EQ(rewards.has_value(), c.coins.has_value()) << "level " << c.level;
        if (rewards) {
            // Index 1 is the soul coin entry of the row's rewards. The ASSERT above has already
            // compared presence, so the optional is dereferenced just when it holds a value.
            EXPECT_EQ((*rewards)[1].count, *c.coins) << "level " << c.level;
        }
    }
    // The player levels up during the day: the records keep the band of the level at reset.
    push(PktType::S2C_GetMissionCDData, fullData(29));
    // Had the rewards been worked out again from the current level, 60 would give 20000 coins in
    // place of the 5000 of level 29.
    PlayerData::get().level = 60;
    EXPECT_EQ(pool().getRiChangeTask().front().Reward[1].count, 5000);
}

TEST_F(DayTaskTest, SortKeysComeFromTheRowAndTheStateSoRepeatedSortsDoNotDrift) {
    push(PktType::S2C_GetMissionCDData, fullData());
    // Claimable rows gain 100 and claimed ones lose 200; 1002 (800) and 1003 (700 + 100) tie and go by id.
    EXPECT_EQ(ids(pool().getRiChangeTask()), (std::vector<std::uint32_t>{1001, 1002, 1003, 1004, 1005}));
    // Takes a snapshot by id, so two snapshots can be compared whatever order the list is in.
    const auto weights = [] {
        std::map<std::uint32_t, std::int64_t> out;
        for (const auto& record : pool().getRiChangeTask()) {
            out[record.DefineID] = record.OrderWeight;
        }
        return out;
    };
    const auto before = weights();
    // 900 from the row plus 100 for a claimable state; 1005 below is 500 less 200 for a claimed
    // one.
    EXPECT_EQ(before.at(1001), 1000);
    EXPECT_EQ(before.at(1005), 300);
    // Ten more sorts, with and without a task named. If each sort added its step to the previous
    // key, 1001 would climb from 1000 to 2000.
    for (int i = 0; i < 5; ++i) {
        pool().againSort(daytask::richange, 1001);
        pool().againSort(daytask::richange);
    }
    EXPECT_EQ(weights(), before) << "sorting again moved a weight";
    // Progress on 1002 twice: still one step of the state rule.
    push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{2, 1002, 2, {2}});
    // The same message again must leave 1002 at 800 + 100 = 900 and not lift it to 1000.
    push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{2, 1002, 2, {2}});
    EXPECT_EQ(weights().at(1002), 900);
    EXPECT_EQ(ids(pool().getRiChangeTask()), (std::vector<std::uint32_t>{1001, 1002, 1003, 1004, 1005}));
}

TEST_F(DayTaskTest, AClaimMarksTheTaskClaimedOnceAndShowsItsGoodsWithoutTheScore) {
    push(PktType::S2C_GetMissionCDData, fullData());
    // The first entry, 20 of type 16, is the task's score. The popup checked below leaves it out
    // and lists the two goods.
    push(PktType::S2C_GetMissionCDReward,
         pkt::S2C_GetMissionCDReward{1, 1001, {{16, 0, 20}, {52, 0, 10000}, {4, 40100, 2}}});
    const auto* record = pool().getTaskItemData(1001)->first;
    EXPECT_EQ(record->State, daytask::got);
    // The key is 900 - 200 = 700, worked out from the row's weight. Starting from the claimable
    // key of 1000 would give 800.
    EXPECT_EQ(record->OrderWeight, 700);
    EXPECT_EQ(takeAwards(), (std::vector<RewardEntry>{{52, 0, 10000}, {4, 40100, 2}}));
    // The keys are now 800, 800, 700, 600 and 300, so 1001 falls behind 1002 and 1003, which tie
    // and go by id.
    EXPECT_EQ(ids(pool().getRiChangeTask()), (std::vector<std::uint32_t>{1002, 1003, 1001, 1004, 1005}));
    pool().againSort(daytask::richange, 1001);
    // Looked up again rather than read through the earlier pointer, since sorting can move the
    // records.
    EXPECT_EQ(pool().getTaskItemData(1001)->first->OrderWeight, 700);
}

TEST_F(DayTaskTest, AScoreThatPassesTwoThresholdsRaisesBothBoxes) {
    push(PktType::S2C_GetMissionCDData, fullData());
    // The address of this vector also serves as the owner of the handler registered below.
    std::vector<int> raised;
    EventManager::registEvent(
        EventHandler([&](const evt::DAYTASK_UPDATE_BOX& e) { raised.push_back(e.position); }), &raised);
    push(PktType::S2C_MissionCDDailyScore, pkt::S2C_MissionCDDailyScore{60});
    // The boxes stand at 30 and 60. Reaching a threshold exactly is enough, so a score of 60
    // raises the second box as well.
    EXPECT_EQ(raised, (std::vector<int>{1, 2}));
    EXPECT_TRUE(pool().checkJiFenHaveGetReward());
    EXPECT_EQ(pool().getUpperLimitJiFen(), 140U);
    // The handler writes to a local vector and has to be removed before the test returns, or a
    // later event would write to a vector that is gone.
    EventManager::removeObjectAllFunc(EVT::DAYTASK_UPDATE_BOX, &raised);
}

TEST_F(DayTaskTest, AchievementClaimsRemoveTheRowUntilTheChainsNextRowArrives) {
    push(PktType::S2C_GetMissionCDData, fullData());
    push(PktType::S2C_GetMissionCDReward,
         pkt::S2C_GetMissionCDReward{4101, 3101, {{RewardType::unbind, 0, 50}}});
    // The claimed row 3101 leaves the list at once, and the client does not fill in the next row
    // itself; 3102 appears with the message that follows.
    EXPECT_EQ(ids(pool().getChengJiuTask()), (std::vector<std::uint32_t>{3001}));
    push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{4101, 3102, 1, {50}});
    EXPECT_EQ(pool().getSameMissionTypeTask(daytask::chengjiu, 4101)->DefineID, 3102U);

    // Treasure achievements: the last row of a chain stays listed as claimed.
    push(PktType::S2C_GetMissionCDReward, pkt::S2C_GetMissionCDReward{5001, 4001, {}});
    // 4001 has a successor, so it is removed like an ordinary achievement.
    EXPECT_EQ(ids(pool().getDbChengJiuTask()), (std::vector<std::uint32_t>{4101}));
    push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{5101, 4101, 2, {3}});
    EXPECT_TRUE(pool().checkDbChengJiuHaveGetReward());
    push(PktType::S2C_GetMissionCDReward, pkt::S2C_GetMissionCDReward{5101, 4101, {}});
    // 4101 ends its chain and stays in the list after the claim, which is what lets the group
    // count as finished below.
    EXPECT_EQ(ids(pool().getDbChengJiuTask()), (std::vector<std::uint32_t>{4101}));
    EXPECT_TRUE(pool().dbchengjiuIsAllDone());
}

TEST_F(DayTaskTest, ThePowerAchievementTurnsClaimableOnlyAboveItsTargetAndNeverFalls) {
    push(PktType::S2C_GetMissionCDData, fullData());
    auto& formation = FormationRuntimeMgr::get();
    const auto power = [&] { return formation.getZDL(); };
    // The power comes from the formation and is not fixed by the test, so the expectations below
    // are computed from it.
    const std::int64_t now = power();
    // The sample target is 50000; the rule compares with whatever the formation reports.
    const auto* record = pool().updateZDLTask();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->progress(), static_cast<std::uint32_t>(now));
    // The comparison is strict: a power of exactly 50000 leaves the achievement unfinished.
    EXPECT_EQ(record->State, now > 50000 ? daytask::get : daytask::go);
    // A progress above the power stays.
    push(PktType::S2C_MissionCDInfo,
         pkt::S2C_MissionCDInfo{4001, 3001, 1, {static_cast<std::uint32_t>(now + 10)}});
    // The pushed progress is ten above the formation's power, so any lowering to the current power
    // would show up here.
    EXPECT_EQ(pool().getSameMissionTypeTask(daytask::chengjiu, 4001)->progress(),
              static_cast<std::uint32_t>(now + 10));
}

TEST_F(DayTaskTest, TheRedPointCountsDailyTasksBoxesAndOutsideReviewAchievements) {
    const int key = static_cast<int>(eUI::UI_DayTask);
    // Before any data the module still announces a closed red point; without an event lit would
    // return an empty result, not false.
    pool().showRedPoint();
    EXPECT_EQ(lit(key), false) << "nothing before the first data";
    // An empty list counts as finished.
    EXPECT_TRUE(pool().dbchengjiuIsAllDone());
    pkt::S2C_GetMissionCDData onlyAchievement = fullData();
    // The daily tasks and the boxes are left empty, so the claimable achievement 3101 is the one
    // thing that can light the point.
    onlyAchievement.Container = {group(3, {{3101, 4101, 2, 50}}), group(1, {}), group(2, {})};
    push(PktType::S2C_GetMissionCDData, onlyAchievement);
    EXPECT_EQ(lit(key), true);
    Config::get().IOSTISHEN = true;
    pool().showRedPoint();
    EXPECT_EQ(lit(key), false) << "review mode ignores achievements";
    EXPECT_FALSE(pool().checkChengJiuHaveGetReward());
    // The configuration is shared beyond this test, so the flag is put back. The checks above are
    // EXPECTs, which do not leave the test early and skip this line.
    Config::get().IOSTISHEN = false;
}

TEST_F(DayTaskTest, MessagesForUnknownTasksAreDroppedWithALoggedError) {
    push(PktType::S2C_GetMissionCDData, fullData());
    // The type is a known one and just the id is unknown, so a lookup by type alone would wrongly
    // change task 1001.
    push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{1, 999999, 2, {1}});
    push(PktType::S2C_GetMissionCDReward, pkt::S2C_GetMissionCDReward{1, 999999, {{4, 40100, 1}}});
    EXPECT_EQ(pool().getRiChangeTask().size(), 5U);
    EXPECT_TRUE(takeAwards().empty()) << "a dropped reply shows no reward";
}

TEST_F(DayTaskTest, TheBarIsScoreOverOneHundredFortyAndProgressIsCappedExceptForRankings) {
    struct Case {
        std::uint32_t score;
        float percent;
    };
    // 70 of 140 is 50 percent and 35 of 140 is 25. A score of 200 stops at 100 so the bar cannot
    // overfill.
    for (const Case c : {Case{0, 0}, Case{70, 50}, Case{140, 100}, Case{200, 100}, Case{35, 25}}) {
        EXPECT_FLOAT_EQ(DayTaskUI::barPercent(c.score), c.percent) << c.score;
    }
    push(PktType::S2C_GetMissionCDData, fullData());
    // A copy, so the altered progress stays out of the pool's record.
    daytask::TaskRecord over = pool().getRiChangeTask().front();
    over.Param = {12};
    // A progress of 12 against a goal of 3 is shown capped at the goal.
    EXPECT_EQ(DayTaskUI::progressText(over), "3/3");
    const auto* ranking = pool().getSameMissionTypeTask(daytask::chengjiu, 4101);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(DayTaskUI::progressText(*ranking), "50/100");
    daytask::TaskRecord big = *ranking;
    big.Param = {250000};
    // Rankings keep their real number even above the goal of 100, in the shortened form GetWan
    // gives; capping would show 100/100.
    EXPECT_EQ(DayTaskUI::progressText(big), GlobalFun::GetWan(250000, 10000) + "/100");
    // The first argument is the box and the second its state: box 1 not yet reached is drawn
    // closed, and box 4 claimed is drawn empty.
    EXPECT_EQ(DayTaskUI::boxImage(1, 1), "common/baoxiangtie_guan.png");
    EXPECT_EQ(DayTaskUI::boxImage(4, 3), "common/baoxiangjin_kong.png");
}

TEST_F(DayTaskTest, TheWindowOpensOnTheDailyTabAndAClaimMovesTheTaskToClaimedWithoutDrift) {
    push(PktType::S2C_GetMissionCDData, fullData(30, 20));
    client_->open(eUI::UI_DayTask);
    EventManager::sendEvent(evt::DAYTASK_UPDATE_PAGE{1});
    client_->step();
    auto window = client_->window<DayTaskUI>(eUI::UI_DayTask);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->tab(), 1);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_FLOAT_EQ(window->shownBarPercent(), DayTaskUI::barPercent(20));
    ASSERT_EQ(ids(window->shownList()).front(), 1001U);
    window->pressRow(0);
    // No server answers in this test. The request is checked as it was sent, and the reply is then
    // pushed by hand.
    const auto claim = client_->lastSent<pkt::C2S_GetMissionCDReward>(PktType::C2S_GetMissionCDReward);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->Type, 1U);
    EXPECT_EQ(claim->DefineID, 1001U);
    push(PktType::S2C_GetMissionCDReward,
         pkt::S2C_GetMissionCDReward{1, 1001, {{16, 0, 20}, {52, 0, 10000}}});
    // The new total is 20 + 20 = 40. It passes the first box's 30, so that box is drawn open
    // below, while the second at 60 is not reached.
    push(PktType::S2C_MissionCDDailyScore, pkt::S2C_MissionCDDailyScore{40});
    EXPECT_EQ(ids(window->shownList()), (std::vector<std::uint32_t>{1002, 1003, 1001, 1004, 1005}));
    EXPECT_EQ(window->shownList()[2].State, daytask::got);
    EXPECT_FLOAT_EQ(window->shownBarPercent(), DayTaskUI::barPercent(40));
    EXPECT_EQ(window->shownBoxImage(1), "common/baoxiangtie_kai.png");

    // The claimable box opens its window, which claims it without a waiting layer.
    window->touchBox(1);
    client_->step();
    auto box = client_->window<IntegralBoxUI>(eUI::UI_IntegralBox);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->claimEnabled());
    // The cast gives null both when the node is missing and when it is not a text, and the ASSERT
    // below stops in either case.
    const auto* desc = dynamic_cast<engine::ui::Text*>(client_->find("//Label_desc"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getString(), "积分达到30可领取") << "the box's goal is written into its description";
    box->claim();
    const auto boxClaim = client_->lastSent<pkt::C2S_GetMissionCDReward>(PktType::C2S_GetMissionCDReward);
    ASSERT_TRUE(boxClaim);
    EXPECT_EQ(boxClaim->DefineID, 2001U);
    // The reply carries the box's own type 100 and id 2001, matching the first row of the box
    // group.
    push(PktType::S2C_GetMissionCDReward, pkt::S2C_GetMissionCDReward{100, 2001, {{52, 0, 10000}}});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_IntegralBox));
    EXPECT_EQ(window->shownBoxImage(1), "common/baoxiangtie_kong.png");

    EventManager::sendEvent(evt::DAYTASK_UPDATE_PAGE{2});
    client_->step();
    // Page 2 lists the achievement group in place of the daily tasks.
    EXPECT_EQ(ids(window->shownList()), (std::vector<std::uint32_t>{3001, 3101}));
}

TEST_F(DayTaskTest, EveryGoButtonRunsTheFeatureJumpItsRowNames) {
    // Each row's column is a feature jump; the window it leads to stands in as a probe.
    for (const auto* row : gamedata::loader().table<gamedata::MissionCdRow>().sequence()) {
        if (row->JumpTo != 0) {
            EXPECT_TRUE(TransitionManager::jumpKey(row->JumpTo)) << row->defineid << " names no jump";
        }
    }
    struct Case {
        std::uint32_t task;
        WindowId opens;
    };
    const std::vector<Case> cases{{1001, eUI::UI_CHAPTER},        {1002, eUI::UI_ELITE_CHAPTER},
                                  {1003, eUI::UI_ArenaUI},        {1004, eUI::UI_STORE},
                                  {1005, eUI::UI_EQUIPMENTSTORE}, {1006, eUI::UI_HEROSTORESTORE}};
    for (const Case& c : cases) {
        probeWindow(c.opens);
    }
    pkt::S2C_GetMissionCDData data = fullData();
    // All six tasks are in state 1, because pressing a claimable row sends a claim instead of
    // jumping. 1006 is not part of fullData, so the group is written out here.
    data.Container = {group(1, {{1001, 1, 1, 0},
                                {1002, 2, 1, 0},
                                {1003, 3, 1, 0},
                                {1004, 4, 1, 0},
                                {1005, 5, 1, 0},
                                {1006, 6, 1, 0}})};
    push(PktType::S2C_GetMissionCDData, data);
    client_->open(eUI::UI_DayTask);
    EventManager::sendEvent(evt::DAYTASK_UPDATE_PAGE{1});
    client_->step();
    auto window = client_->window<DayTaskUI>(eUI::UI_DayTask);
    ASSERT_TRUE(window);
    for (const Case& c : cases) {
        const auto found = pool().getTaskItemData(c.task);
        ASSERT_TRUE(found) << c.task;
        // The position counts from 1 and the row index from 0.
        window->pressRow(static_cast<std::size_t>(found->second) - 1);
        client_->step();
        EXPECT_TRUE(client_->isOpen(c.opens)) << c.task;
        // Closed and stepped before the next case, so the next jump starts from the task window
        // without this one on top.
        client_->close(c.opens);
        client_->step();
    }
}

}  // namespace
