// The monster treasure's key tasks and draw log: the task order and the key popups as tables over the
// sample table, the escaped names of the draw log, and the dialog over the devserver.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/BeastTreasurePacket.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/activity/HSJBGetKeyUI.h"
#include "app/ui/activity/HSJBMsg.h"
#include "app/ui/activity/HSJBRecordUI.h"
#include "app/ui/common/transition/GetWayTables.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TouchInput.h"

#include <cstdint>
#include <optional>

namespace {

using Task = pkt::TianLongXianBaoDailyTask;

// Keeps the list's order, so one comparison with an expected vector checks both which tasks are
// shown and how they are sorted.
std::vector<std::uint32_t> ids(const std::vector<HSJBShownTask>& list) {
    std::vector<std::uint32_t> out;
    for (const HSJBShownTask& one : list) {
        out.push_back(one.task.taskid);
    }
    return out;
}

class KeyTaskTablesTest : public RepoTablesTest {};

// Each task is given as id, state and progress, where state 0 is still running, 1 is claimable and
// 2 is claimed. Task 999 has no row in the sample table and is dropped although its state is 1, so
// an unknown id from the server cannot reach the list.
TEST_F(KeyTaskTablesTest, OrderClaimableFirstAndDropUnknownTasks) {
    const std::vector<HSJBShownTask> list =
        HSJBKeyRules::shownList({{11, 0, 3}, {21, 1, 10}, {30, 2, 15}, {999, 1, 0}});
    EXPECT_EQ(ids(list), (std::vector<std::uint32_t>{21, 11, 30}));
    // The size is asserted, not just expected, because the lines below index up to list[2], which
    // a shorter list would not have.
    ASSERT_EQ(list.size(), 3u);
    // The list runs in ascending key order: -196 for the claimable 21, then 2 for the running 11,
    // then 105 for the claimed 30. Being claimable pushes a key below the running tasks and being
    // claimed pushes it above them.
    EXPECT_EQ(list[0].key, -196);
    EXPECT_EQ(list[1].key, 2);
    EXPECT_EQ(list[2].key, 105);
}

// No reply names the keys won here; paidKeys works them out by comparing the list before with the
// list after.
TEST_F(KeyTaskTablesTest, KeysPaidWhenAClaimMovedTheChain) {
    struct Case {
        const char* what;
        std::vector<Task> before, after;
        std::vector<std::int64_t> paid;
    };
    // A claim shows in two ways. Inside a chain the claimable task gives way to its successor: 10
    // in state 1 becomes 11, which pays 2. At the end of a chain the id stays and the state goes
    // from 1 to 2: task 30 pays 4. A step from state 0 to 1 is progress and pays nothing, and two
    // claims in one update give two amounts, 2 and 8, not their sum.
    const Case cases[] = {
        {"the chain moved on", {{10, 1, 10}}, {{11, 0, 10}}, {2}},
        {"the last task claimed", {{30, 1, 15}}, {{30, 2, 15}}, {4}},
        {"nothing changed", {{30, 1, 15}, {10, 0, 3}}, {{30, 1, 15}, {10, 0, 3}}, {}},
        {"progress only", {{10, 0, 3}}, {{10, 1, 10}}, {}},
        {"two chains at once", {{10, 1, 10}, {270, 1, 1500}}, {{11, 0, 10}, {271, 0, 1500}}, {2, 8}},
    };
    // Both sides go through shownList first, because paidKeys compares shown rows and not the raw
    // tasks of the packet.
    for (const Case& c : cases) {
        EXPECT_EQ(HSJBKeyRules::paidKeys(HSJBKeyRules::shownList(c.before), HSJBKeyRules::shownList(c.after)),
                  c.paid)
            << c.what;
    }
}

// Follows the links a go button depends on: the task row's JumpTo names a get-way row, and that
// row's uiid must be known to TransitionManager. A gap at either link would leave the button with
// nowhere to go.
TEST_F(KeyTaskTablesTest, EveryGoButtonLeadsThroughAGetWayRowToAJump) {
    // The ids are written out by hand, so a task added to the table is covered here only once its
    // id is added too.
    const std::uint32_t tasks[] = {10,  11,  20,  21,  30,  130, 131, 180, 181, 190, 200,  220,  221,
                                   230, 240, 241, 250, 251, 260, 261, 262, 270, 271, 1000, 1001, 1002};
    for (const std::uint32_t task : tasks) {
        // The asserts end the test at the first task whose row is missing, since the next step
        // dereferences it. The last check is an EXPECT, so tasks with an unknown jump are reported
        // together.
        const std::optional<HSJBTaskRow> row = HSJBKeyRules::row(task);
        ASSERT_TRUE(row) << task;
        ASSERT_NE(row->JumpTo, 0) << task;
        const auto* way = gamedata::loader().row<gamedata::GetWayRow>(row->JumpTo);
        ASSERT_NE(way, nullptr) << "task " << task << ": no get-way row " << row->JumpTo;
        EXPECT_TRUE(TransitionManager::jumpKey(way->uiid))
            << "get-way row " << row->JumpTo << " names no jump";
    }
}

// Numbers below ten thousand are written in full. From 10000 on they are cut to whole
// ten-thousands plus the unit text: 25000 gives 2, dropping the remaining 5000, and exactly 10000
// already gives 1.
TEST(KeyTaskRules, ProgressInTenThousands) {
    EXPECT_EQ(HSJBKeyRules::progress(1500, 3500), "1500/3500");
    // The unit is read from the string table instead of being spelled out, so a change of its
    // wording does not break the test.
    EXPECT_EQ(HSJBKeyRules::progress(25000, 10000),
              "2" + GlobalFun::getConsStr(110021) + "/1" + GlobalFun::getConsStr(110021));
}

// The line is markup for a rich text label, while the player's name and the zone name are outside
// text. Unescaped, the name would add an image element and the zone would close the line's font
// tag early.
TEST(DrawLogRules, NamesAreEscapedInTheLine) {
    const std::string line =
        HSJBRecordRules::line({1798600000, "<img src=\"x\"/>&co", 5, 8888, 2, "二区</font>"});
    EXPECT_EQ(line.find("<img"), std::string::npos) << line;
    // Finding the escaped form matters as much as missing the raw one: a line that simply left the
    // name out would pass the check above.
    EXPECT_NE(line.find("&lt;img"), std::string::npos);
    EXPECT_NE(line.find("二区&lt;/font&gt;"), std::string::npos);
    EXPECT_NE(line.find("color=\"FF7505\""), std::string::npos) << "quality 5";
    EXPECT_NE(line.find("x8888"), std::string::npos);
}

class KeyTaskRoadTest : public ActivityPagesTest {
  protected:
    // Writes the table rows that tie the two window ids to their class names. Call it before
    // openWindow, so that the window opened is the real class which client.window then asks for.
    void realWindows() {
        for (auto [id, name] : {std::pair<WindowId, const char*>{eUI::UI_HSJBGetKeyUI, "HSJBGetKeyUI"},
                                std::pair<WindowId, const char*>{eUI::UI_HSJBShowJournal, "HSJBRecordUI"}}) {
            UiRow row;
            row.defineid = static_cast<std::int64_t>(id);
            row.ClassName = name;
            row.IsSingle = 1;
            row.UiType = 4;
            UiTable::setRow(row);
        }
    }
};

// The first list is sent as a local event, while the claim goes through the devserver, so the test
// covers both ways a list reaches the open dialog.
TEST_F(KeyTaskRoadTest, TheDialogFollowsTheTaskListAndPopsKeys) {
    login();
    realWindows();
    openWindow(eUI::UI_HSJBGetKeyUI);
    auto dialog = client.window<HSJBGetKeyUI>(eUI::UI_HSJBGetKeyUI);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->shown().empty()) << "until the task reply";
    // Task 12345 has no table row and must be left out here as well, which is why three tasks give
    // two rows.
    EventManager::sendEvent(EVT::HSJB_UPDATE_CELLDATA,
                            std::vector<Task>{{10, 1, 10}, {30, 0, 3}, {12345, 0, 0}});
    EXPECT_EQ(ids(dialog->shown()), (std::vector<std::uint32_t>{10, 30}));
    ASSERT_EQ(dialog->list()->getItemCount(), 2u);
    // Task 10 is claimable and therefore first. Its row offers the claim button and hides the go
    // button; the two exclude each other.
    engine::Node* first = dialog->list()->getItem(0);
    EXPECT_TRUE(first->getChildByName("Button_get")->isVisible());
    EXPECT_FALSE(first->getChildByName("Button_go")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(first->getChildByName("Text_progress"))->getString(), "10/10");

    // Checked before the tap so that a closed event shows up here and not as a claim that got no
    // answer.
    ASSERT_TRUE(getHSJBIsOpen());
    ASSERT_TRUE(client.tap("//Button_get"));
    ASSERT_TRUE(answered(PktType::CS_TianLongXianBaoDailyTaskLingQu, 1));
    // The new list comes from the server's reply, not from the event sent above: claiming 10 puts
    // its successor 11 in its place, while 30 stays.
    EXPECT_EQ(ids(dialog->shown()), (std::vector<std::uint32_t>{11, 30})) << "the server moved the chain on";
    // The popup's amount is the difference between the two lists, the same 2 keys as in the table
    // case where 10 becomes 11.
    EXPECT_EQ(lastRewards(),
              (std::vector<RewardEntry>{CommonAwardTips::make(static_cast<int>(MoneyType::baokukey),
                                                              static_cast<int>(HSJBKeyRules::kKeyId), 2)}));
    // The same two tasks arrive again, still running, so the comparison finds no claim. A dialog
    // that popped keys on each update would fail here.
    EventManager::sendEvent(EVT::HSJB_UPDATE_CELLDATA, std::vector<Task>{{11, 0, 10}, {30, 0, 3}});
    EXPECT_EQ(lastRewards(), std::vector<RewardEntry>{}) << "nothing changed";
}

// The dialog closes on a touch of its content panel, which its list covers but for the strip that shows the
// blinking tap-to-continue hint; the list itself takes the touch. The log keeps its panel until its close
// button.
TEST_F(KeyTaskRoadTest, BothWindowsShowTheirWayOut) {
    login();
    realWindows();
    openWindow(eUI::UI_HSJBGetKeyUI);
    EventManager::sendEvent(EVT::HSJB_UPDATE_CELLDATA, std::vector<Task>{{10, 1, 10}, {30, 0, 3}});
    // Gives the dialog time to open and lay out its nodes before positions on the screen are read
    // from them.
    client.runFor(1);
    auto dialog = client.window<HSJBGetKeyUI>(eUI::UI_HSJBGetKeyUI);
    ASSERT_TRUE(dialog);
    // Null covers both a missing node and one of another class. The image class is needed because
    // getRenderFile tells whether a picture is really set, which visibility alone does not.
    const auto* hint = dynamic_cast<const engine::ui::ImageView*>(client.find("//Image_continue"));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->getRenderFile().empty()) << "the hint is a picture the player sees";
    EXPECT_TRUE(engine::ui::isVisibleOnScreen(*hint));
    // The list is tapped first because the tap on the strip closes the dialog, and with it the
    // list whose centre is used here.
    client.tapAt(engine::ui::worldCenter(*dialog->list()));
    client.runFor(1);
    EXPECT_TRUE(client.isOpen(eUI::UI_HSJBGetKeyUI)) << "a tap on the list is the list's";
    ASSERT_TRUE(client.tapAt(engine::ui::worldCenter(*hint)));
    client.runFor(1);
    EXPECT_FALSE(client.isOpen(eUI::UI_HSJBGetKeyUI)) << "a tap on the hint's strip closes the dialog";

    openWindow(eUI::UI_HSJBShowJournal, std::vector<pkt::TianLongXianBaoLog>{});
    // Five seconds let the opening animation finish. A panel that popped up and then shrank or hid
    // again would look right if checked sooner.
    client.runFor(5);
    const engine::Node* panel = client.find("//Panel_content");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible() && panel->getScale() > 0.9F) << "the log's panel stays after its pop";
    ASSERT_TRUE(client.tap("//Button_close"));
    client.runFor(1);
    EXPECT_FALSE(client.isOpen(eUI::UI_HSJBShowJournal));
}

// Opens the same window id twice, first with an empty log and then with twelve entries, so the tip
// is seen both shown and hidden.
TEST_F(KeyTaskRoadTest, TheDrawLogShowsItsRowsOrTheEmptyTip) {
    login();
    realWindows();
    openWindow(eUI::UI_HSJBShowJournal, std::vector<pkt::TianLongXianBaoLog>{});
    auto empty = client.window<HSJBRecordUI>(eUI::UI_HSJBShowJournal);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->emptyTip()->isVisible());
    EXPECT_EQ(empty->list()->getItemCount(), 0u);
    // The empty window is closed and one frame is run before the id is opened again, so that the
    // checks below look at a window built from the new log.
    client.close(eUI::UI_HSJBShowJournal);
    client.step();
    std::vector<pkt::TianLongXianBaoLog> log;
    // The index goes into the time, the name and the amount, so the twelve entries differ, with
    // amounts from 1000 to 1011.
    for (std::uint32_t i = 0; i < 12; ++i) {
        log.push_back({1798600000 + i, "玩家" + std::to_string(i), 3, 1000 + i, 2, "二区"});
    }
    openWindow(eUI::UI_HSJBShowJournal, log);
    auto full = client.window<HSJBRecordUI>(eUI::UI_HSJBShowJournal);
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->emptyTip()->isVisible());
    EXPECT_EQ(full->list()->getItemCount(), 12u);
}

}  // namespace
