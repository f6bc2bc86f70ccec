// The month-end draw windows: the ring's path and pace, the progress bar, the box images, the prize marks and
// a fragment's badge, the popup a draw opens by its prize count, a lost draw answer, the end of the event and
// the box window's claim states.

#include "game/timedevents/monthend_fixture.h"
#include "game/timedevents/widget_checks.h"

#include "app/public/MonthEndDrawPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawRewardUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawTenUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawWindowIds.h"

#include "engine/base/Node.h"

#include <string_view>
#include <vector>

namespace timedevents {
namespace {

using DrawWindow = MonthEndDrawUI;

// The ring has 16 cells. One draw runs one lap and then on to the stop, 16 + 5 = 21 steps; a ten
// draw runs three laps, 3 × 16 + 5 = 53. The path starts at cell 1 and its last entry is the stop
// itself.
TEST(MonthEndDrawRing, OneLapForOneDrawThreeForTenThenToTheStop) {
    EXPECT_EQ(DrawWindow::ringPath(1, 5).size(), 21u);
    EXPECT_EQ(DrawWindow::ringPath(10, 5).size(), 53u);
    EXPECT_EQ(DrawWindow::ringPath(10, 5).back(), 5);
    EXPECT_EQ(DrawWindow::ringPath(1, 16).front(), 1);
    // Cells count from 1 to 16, so 0 and 17 both fall outside and give an empty path rather than a
    // clamped one. The window relies on that empty path when a reply names a stop off the grid.
    EXPECT_TRUE(DrawWindow::ringPath(1, 0).empty());
    EXPECT_TRUE(DrawWindow::ringPath(1, 17).empty());
    // The last eight steps slow down, each by 0.03 more than the one before. With 21 steps, step
    // 13 still has the base delay, step 14 adds 1 × 0.03 and step 21 adds 8 × 0.03 = 0.24.
    const std::size_t n = 21;
    EXPECT_DOUBLE_EQ(DrawWindow::stepDelay(13, n), 0.025);
    EXPECT_DOUBLE_EQ(DrawWindow::stepDelay(14, n), 0.025 + 0.03);
    EXPECT_DOUBLE_EQ(DrawWindow::stepDelay(21, n), 0.025 + 0.24);
}

TEST(MonthEndDrawRing, TheProgressBarRisesInFifthsBetweenItsMarks) {
    // The marks lie at 30, 100, 300, 600 and 1000 draws, each worth 20 percent, with a straight
    // line between them rounded down. For 99 draws that is 20 + 69 × 20 / 70 = 39.7, shown as 39.
    // Past 1000 the bar stays at 100.
    const std::pair<std::uint32_t, int> cases[] = {{0, 0},    {29, 19},    {30, 20},   {99, 39},
                                                   {100, 40}, {299, 59},   {300, 60},  {600, 80},
                                                   {999, 99}, {1000, 100}, {5000, 100}};
    for (const auto& [draws, percent] : cases) {
        EXPECT_EQ(DrawWindow::progressPercent(draws), percent) << draws << " draws";
    }
}

TEST(MonthEndDrawRing, ABoxIsClosedOpenOrEmpty) {
    // The second field is the number of draws that opens the box, and reaching it exactly is
    // enough: 99 is closed, 100 open. A last field of 1 means claimed and wins over the open
    // state. The first field chooses the image family, so 3 and 5 use different file names.
    const pkt::TimesEnclist box{3, 100, {}, 0};
    EXPECT_EQ(DrawWindow::boxImage(box, 99), "common/baoxiangyin_guan.png");
    EXPECT_EQ(DrawWindow::boxImage(box, 100), "common/baoxiangyin_kai.png");
    EXPECT_EQ(DrawWindow::boxImage({5, 100, {}, 1}, 100), "common/baoxiangjin_kong.png");
}

class MonthEndWindowTest : public MonthEndTest {
  protected:
    // The order matters: the ten-prize window is replaced by a probe before a draw can open it,
    // and the items and the dialog state are in place before the draw window opens and builds
    // itself from them.
    void SetUp() override {
        MonthEndTest::SetUp();
        probeWindow(eUI::UI_MonthEndDrawTenUI);
        holdDrawItems(20);
        push(PktType::SC_XYCJ_OpenDlg, state(10));
        client_->open(eUI::UI_MonthEndDrawUI);
        clearCover();
        window_ = client_->window<DrawWindow>(eUI::UI_MonthEndDrawUI);
        ASSERT_NE(window_, nullptr);
    }
    // The qualified call is needed, because inside the class this member hides the free function
    // of the same name.
    bool shown(std::string_view path) { return timedevents::shown(*client_, path); }
    std::size_t drawsSent() { return client_->sentCount(PktType::CS_XYCJ_RandomEnc); }

    std::shared_ptr<DrawWindow> window_;
};

TEST_F(MonthEndWindowTest, TheGridShowsItsMarksAndTheReachedBoxItsLight) {
    EXPECT_EQ(client_->text("//Item_Icon5/RareNode/Show_Image/Text_zhe"), "特等奖");
    EXPECT_TRUE(shown("//Item_Icon5/RareNode/ArmatureNode_6"));
    EXPECT_EQ(client_->text("//Item_Icon9/RareNode/Show_Image/Text_zhe"), "稀有");
    EXPECT_FALSE(shown("//Item_Icon9/RareNode/ArmatureNode_6"));
    EXPECT_FALSE(shown("//Item_Icon2/RareNode"));
    EXPECT_EQ(client_->text("//BoxCount_Text1"), "10次");
    EXPECT_EQ(client_->text("//DrawCount_Text"), "10");
    // Both panels are asserted because the lines below call through the pointers.
    ASSERT_NE(client_->find("//panel_box_1/Panel_effect"), nullptr);
    ASSERT_NE(client_->find("//panel_box_2/Panel_effect"), nullptr);
    engine::Node* light = client_->find("//panel_box_1/Panel_effect")->getChildByName("light");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->isVisible());
    // With ten draws made, the first box is reached and the second is not. The unreached box has
    // no light node at all, so the check is for a missing child and not for a hidden one.
    EXPECT_EQ(client_->find("//panel_box_2/Panel_effect")->getChildByName("light"), nullptr);
}

// A fragment prize wears one badge, at the grid's own place rather than the shared one; others wear none.
TEST_F(MonthEndTest, AFragmentPrizeWearsOneBadgeWhereTheGridPutsIt) {
    constexpr std::int64_t kFragment = 45001;
    holdDrawItems(20);
    pkt::SC_XYCJ_OpenDlg dialog = state(10);
    // List index 2 is cell 3 of the grid, hence Item_Icon3 below.
    dialog.randomenclist[2].encitem = {4, kFragment, 1};
    push(PktType::SC_XYCJ_OpenDlg, dialog);
    client_->open(eUI::UI_MonthEndDrawUI);
    clearCover();
    // Only visible direct children of the icon count, so a badge that is present but hidden does
    // not. The icon is used without a null check, which is why its presence is asserted before the
    // first call.
    const auto badges = [&](std::string_view icon) {
        std::vector<engine::Node*> found;
        for (const engine::Node::Ptr& child : client_->find(icon)->getChildren()) {
            if (child->getName() == "frag" && child->isVisible()) {
                found.push_back(child.get());
            }
        }
        return found;
    };
    ASSERT_NE(client_->find("//Item_Icon3/Image_icon"), nullptr);
    const std::vector<engine::Node*> fragment = badges("//Item_Icon3/Image_icon");
    ASSERT_EQ(fragment.size(), 1u);
    EXPECT_EQ(fragment.front()->getPosition(), (engine::Vec2{60, 60}));
    EXPECT_TRUE(badges("//Item_Icon2/Image_icon").empty());
}

// The reply's prize list decides the popup: one entry opens the common award popup even after a
// ten draw, and two entries open the ten-prize window even after a single one. The button pressed
// decides only the laps.
TEST_F(MonthEndWindowTest, ThePopupFollowsThePrizeCountAndTheLapsTheDrawType) {
    ASSERT_TRUE(client_->tap("//DrawTen_Button"));
    EXPECT_EQ(drawsSent(), 1u);
    EXPECT_FALSE(window_->buttonsEnabled());
    push(PktType::SC_XYCJ_RandomEncRet, pkt::SC_XYCJ_RandomEncRet{20, 7, {{4, 40063, 7}}});
    // Two seconds tell the lap counts apart. With stop 7, three laps make 55 steps, about 55 ×
    // 0.025 + 36 × 0.03 = 2.46 seconds, while one lap would make 23 steps and end after about
    // 1.66.
    client_->runFor(2);
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << "three laps take longer";
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 10));
    EXPECT_TRUE(window_->buttonsEnabled());
    ASSERT_TRUE(takePopup().has_value());

    clearCover();
    ASSERT_TRUE(client_->tap("//DrawOnce_Button"));
    push(PktType::SC_XYCJ_RandomEncRet, pkt::SC_XYCJ_RandomEncRet{21, 3, {{4, 40063, 3}, {4, 40368, 1}}});
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_MonthEndDrawTenUI); }, 10));
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(client_->text("//DrawCount_Text"), "21");
}

// The buttons go off at the tap and come back only when the ring has run and the prizes show. No
// timeout brings them back, so even a minute without an answer leaves them off, and the late
// answer is then played like a prompt one.
TEST_F(MonthEndWindowTest, ALostDrawAnswerKeepsTheButtonsOffAndALateOneStillPlays) {
    ASSERT_TRUE(client_->tap("//DrawOnce_Button"));
    ASSERT_EQ(drawsSent(), 1u);
    EXPECT_FALSE(client_->isOpen(eUI::UI_WAITINGLAYER)) << "the draw awaits no reply";
    client_->runFor(60);
    EXPECT_FALSE(window_->buttonsEnabled());
    // Either outcome will do: the tap is refused, or it is accepted and no second request goes
    // out. The tap stands first, so the count is read after it.
    EXPECT_FALSE(client_->tap("//DrawOnce_Button") && drawsSent() > 1) << "no second draw while one is out";
    push(PktType::SC_XYCJ_RandomEncRet, pkt::SC_XYCJ_RandomEncRet{11, 4, {{4, 40063, 4}}});
    EXPECT_FALSE(window_->buttonsEnabled()) << "no second draw while the ring runs";
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 10));
    EXPECT_TRUE(window_->buttonsEnabled());
}

// Stop 17 has no path, so there is no ring to wait for. The error, the popup and the enabled
// buttons are all expected right after the push, with no time run in between.
TEST_F(MonthEndWindowTest, AStopOffTheGridIsLoggedAndThePrizesStillShow) {
    ASSERT_TRUE(client_->tap("//DrawOnce_Button"));
    push(PktType::SC_XYCJ_RandomEncRet, pkt::SC_XYCJ_RandomEncRet{11, 17, {{4, 40063, 3}}});
    EXPECT_TRUE(client_->log().containsError("off the grid"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_TRUE(window_->buttonsEnabled());
}

TEST_F(MonthEndWindowTest, TooFewDrawItemsSendNothing) {
    // Eight items replace the twenty from the set-up and are too few for ten draws. The tap itself
    // lands, but the buttons must stay enabled, since without a request no reply would come to
    // turn them back on.
    holdDrawItems(8);
    ASSERT_TRUE(client_->tap("//DrawTen_Button"));
    EXPECT_EQ(drawsSent(), 0u);
    EXPECT_TRUE(window_->buttonsEnabled());
}

TEST_F(MonthEndWindowTest, TheEndClosesTheWindowAndHidesTheButton) {
    // The second argument is the time left in seconds. After 1.2 seconds the window must still be
    // open; the clock then jumps to kNow + 3, past the end at kNow + 2.
    push(PktType::SC_XYCJ_OpenDlg, state(10, 2));
    client_->runFor(1.2);
    ASSERT_TRUE(client_->isOpen(eUI::UI_MonthEndDrawUI));
    engine::Clock::setFixed(static_cast<double>(kNow + 3));
    // Earlier signals are dropped so that the button state checked below comes from the closing
    // and not from the opening.
    forgetSignals();
    ASSERT_TRUE(client_->runUntil([&] { return !client_->isOpen(eUI::UI_MonthEndDrawUI); }, 2));
    EXPECT_EQ(topButton(27), false);
}

TEST_F(MonthEndWindowTest, TheBoxWindowOffersTheClaimOnlyWhileTheBoxIsOpen) {
    struct Case {
        int box;
        int claimed;
        bool button;
        bool mark;
    };
    // With ten draws made, box 1 is reached and unclaimed, so it offers the claim; box 2 is not
    // reached and shows neither button nor mark; box 1 once claimed shows only the mark.
    for (const Case& c : {Case{1, 0, true, false}, Case{2, 0, false, false}, Case{1, 1, false, true}}) {
        push(PktType::SC_XYCJ_OpenDlg, state(10, 7 * kDay, c.claimed));
        // Boxes are numbered from 1 and the list from 0.
        const pkt::TimesEnclist record =
            MonthEndDrawDataPool::get().getTimesEncList()[static_cast<std::size_t>(c.box - 1)];
        client_->open(eUI::UI_MonthEndDrawRewardUI,
                      MonthEndDrawRewardUI::Args{.box = record, .number = c.box});
        EXPECT_EQ(shown("//getbounsbtn"), c.button) << c.box << "/" << c.claimed;
        EXPECT_EQ(shown("//ImageView_AleadyGet"), c.mark) << c.box << "/" << c.claimed;
        if (c.button) {
            ASSERT_TRUE(client_->tap("//getbounsbtn"));
            // The fixed 1 holds because the only case with a button is box 1. Sending the claim
            // also closes the window.
            EXPECT_EQ(client_->lastSent<pkt::CS_XYCJ_GetEnc>(PktType::CS_XYCJ_GetEnc)->no, 1u);
            EXPECT_FALSE(client_->isOpen(eUI::UI_MonthEndDrawRewardUI));
        }
        // The claim has already closed the window in the first case; the other two need this, so
        // that each case opens with its own record.
        client_->close(eUI::UI_MonthEndDrawRewardUI);
        client_->step();
    }
}

TEST(MonthEndDrawTen, PrizesSitFourToARow) {
    // Columns are 100 apart and rows 160, going down. Index 5 is row 1, column 1: 10 + 100 = 110
    // and 480 - 160 = 320.
    EXPECT_EQ(MonthEndDrawTenUI::placeOf(0), engine::Vec2(10, 480));
    EXPECT_EQ(MonthEndDrawTenUI::placeOf(5), engine::Vec2(110, 320));
}

}  // namespace
}  // namespace timedevents
