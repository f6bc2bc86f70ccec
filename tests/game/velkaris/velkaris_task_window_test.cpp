// The pass task window: tab red points, the tab notes, the task cells by state and semester, and claims.

#include "game/velkaris/VelkarisFixture.h"

#include "app/public/VelkarPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/velkaris/VelkarisTaskUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/TouchInput.h"

namespace velkaristest {
namespace {

// Works on one fixed set of tasks; the cases differ in the main data given to open(), made by
// mainData() from the level, the total experience and, where present, the badge.
class TaskWindow : public VelkarisTest {
  protected:
    void SetUp() override {
        VelkarisTest::SetUp();
        probeWindow(eUI::UI_VELKARIS_BUYLEVELUI);
        probeWindow(eUI::UI_VELKARIS_BUYMONEYUI);
    }
    // Main and task data are in place before the window opens, so its first layout already has
    // them. The returned pointer is borrowed and is good only while the client keeps the window.
    VelkarisTaskUI* open(const pkt::SC_VelkarMain& main) {
        pool().setMainBaseData(main);
        pkt::SC_VelkarTask tasks;
        // An entry is id, progress and state, where 0 is unfinished, 1 claimable and 2 claimed.
        // Nothing in the month list is claimable, so tab 3 starts without a red point.
        tasks.daytask = {{1, 1, 1}, {2, 1, 0}, {3, 5, 2}};
        tasks.weektask = {{11, 20, 1}, {12, 35000, 0}};
        tasks.montask = {{21, 3, 0}};
        pool().setTaskBaseData(tasks);
        client_->open(eUI::UI_VELKARIS_TASKUI);
        client_->step();
        clearCover();
        return client_->window<VelkarisTaskUI>(eUI::UI_VELKARIS_TASKUI).get();
    }
    bool red(int tab) {
        return client_->find("//CheckBox_" + std::to_string(tab) + "/Image_redpoint")->isVisible();
    }
    bool tapTab(int tab) { return client_->tap("//CheckBox_" + std::to_string(tab)); }
};

TEST_F(TaskWindow, TabRedPointsFollowClaimableTasksWhicheverTabIsSelected) {
    VelkarisTaskUI* window = open(mainData(2, 250));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tab(), 1);
    EXPECT_TRUE(red(1)) << "the current tab too";
    EXPECT_TRUE(red(2));
    EXPECT_FALSE(red(3));
    std::vector<std::uint32_t> shown;
    for (const VelkarisTask& task : window->shownTasks()) {
        shown.push_back(task.taskid);
    }
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(client_->text("//Text_tip_1"), "日常任务每日0点刷新,未领取奖励不作补发");

    // The reply brings a total of 300 and level 3; 300 less the 250 held before agrees with the 50
    // in the tip.
    push(PktType::SC_VelkarTaskReward, pkt::SC_VelkarTaskReward{0, 300, 3, 1, 1});
    EXPECT_FALSE(red(1)) << "its last claimable task claimed";
    EXPECT_TRUE(red(2));
    EXPECT_EQ(takeTips(), std::vector<std::string>{"Vashtor，获得50经验"});
    // Read afresh because the order depends on the state: unfinished 2 moves to the front and 1,
    // now claimed, stands behind it with 3.
    shown.clear();
    for (const VelkarisTask& task : window->shownTasks()) {
        shown.push_back(task.taskid);
    }
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{2, 1, 3})) << "the claimed task goes among the claimed";
    EXPECT_EQ(client_->text("//Text_level"), "3");
}

TEST_F(TaskWindow, NotesFollowTheTabTheBadgeAndTheServerCalendar) {
    VelkarisTaskUI* window = open(mainData(2, 250));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tapTab(2));
    EXPECT_EQ(window->tab(), 2);
    EXPECT_EQ(client_->text("//Text_tip_1"), "购买内院后激活试炼任务,试炼任务每7天刷新");
    ASSERT_TRUE(tapTab(3));
    // encendtime is 2027-04-05 02:00 on the server, still 4-4 on the device.
    EXPECT_EQ(client_->text("//Text_tip_1"), "学期任务在2027年4月5日前可完成,未领取奖励不作补发");
    // The window is still on tab 3, so the week's note is asked from note() directly instead of
    // being read from the label.
    pool().setMainBaseData(mainData(2, 250, 1));
    EXPECT_EQ(VelkarisTaskUI::note(2), "试炼任务每7天刷新,未领取奖励不作补发");
}

TEST_F(TaskWindow, CellsShowProgressInTenThousandsAndTheirStateButton) {
    VelkarisTaskUI* window = open(mainData(2, 250));
    ASSERT_NE(window, nullptr);
    const auto claimable = window->cellView(1);
    ASSERT_TRUE(claimable.has_value());
    EXPECT_TRUE(claimable->claimShown);
    EXPECT_FALSE(claimable->goShown || claimable->claimedShown || claimable->overShown);
    EXPECT_EQ(claimable->bar, "1/1");
    EXPECT_EQ(claimable->info, "获得经验：50");
    EXPECT_TRUE(window->cellView(2)->goShown);
    EXPECT_TRUE(window->cellView(3)->claimedShown);
    ASSERT_TRUE(tapTab(2));
    const auto big = window->cellView(12);
    ASSERT_TRUE(big.has_value());
    // The target of 100000 is shortened to 10万 while 35000 keeps its digits, so passing ten
    // thousand alone does not shorten a number.
    EXPECT_EQ(big->bar, "35000/10万");
}

TEST_F(TaskWindow, ATrialClaimNeedsABadge) {
    VelkarisTaskUI* window = open(mainData(2, 250));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tapTab(2));
    const std::size_t claims = client_->sentCount(PktType::CS_VelkarTaskReward);
    ASSERT_TRUE(engine::ui::tap(*window->cellView(11)->claim));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonYesOrNo));
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarTaskReward), claims);
    client_->close(eUI::UI_CommonYesOrNo);
    client_->step();

    // The badge arrives while the window stays open; the cell is looked up again, and the same tap
    // now sends the claim.
    pool().setMainBaseData(mainData(2, 250, 1));
    client_->step();
    ASSERT_TRUE(engine::ui::tap(*window->cellView(11)->claim));
    ASSERT_EQ(client_->sentCount(PktType::CS_VelkarTaskReward), claims + 1);
    const auto request = client_->lastSent<pkt::CS_VelkarTaskReward>(PktType::CS_VelkarTaskReward);
    EXPECT_EQ(request->taskid, 11);
    EXPECT_EQ(request->tasktype, 2);
}

TEST_F(TaskWindow, AfterTheSemesterUnclaimedTasksShowOnlyTheEndMark) {
    pkt::SC_VelkarMain main = mainData(2, 250);
    // One second past the end is enough. Task 1 is claimable and task 2 unfinished, yet both lose
    // their bar and buttons, while task 3, already claimed, keeps its mark and bar.
    main.encendtime = static_cast<std::uint32_t>(kNow - 1);
    VelkarisTaskUI* window = open(main);
    ASSERT_NE(window, nullptr);
    for (const std::uint32_t id : {1U, 2U}) {
        const auto cell = window->cellView(id);
        ASSERT_TRUE(cell.has_value());
        EXPECT_TRUE(cell->overShown);
        EXPECT_FALSE(cell->barShown || cell->goShown || cell->claimShown || cell->claimedShown);
    }
    const auto claimed = window->cellView(3);
    EXPECT_TRUE(claimed->claimedShown);
    EXPECT_TRUE(claimed->barShown);
    EXPECT_FALSE(claimed->overShown);
}

TEST_F(TaskWindow, TheBuyButtonIsOffAtTheTopLevel) {
    // These data count a hundred experience to a level: 250 is level 2 and 4000 is level 40. Going
    // to level 39 shows that the button follows new data without the window being reopened.
    open(mainData(40, 4000, 1));
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(client_->find("//Button_buy"))->isTouchEnabled());
    pool().setMainBaseData(mainData(39, 3900, 1));
    client_->step();
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(client_->find("//Button_buy"))->isTouchEnabled());
}

}  // namespace
}  // namespace velkaristest
