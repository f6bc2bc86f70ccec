// The touch filter over a finger step: what it lets through, the finger and the hint, the one-second lock
// after a tap, and giving a step up when its widget cannot be found.

#include "GuideFixture.h"

#include "app/public/BagPacket.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/base/Director.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

namespace guidetest {
namespace {

namespace GuideType = gamedata::GuideType;

// Puts finger steps on the screen and checks the filter above the windows: where its opening,
// finger and hint are, which touches it lets through, and when it gives up. Tables are written as
// JSON with a chosen hand and hint, and the fixture starts a row from them on the main screen's
// probe. A started step waits out a delay, locates its widget and opens the screen there; a tap on
// it then locks the filter for a second. A widget that cannot be found costs one step, whereas one
// that is covered too long or tapped without effect costs the whole row.
std::string step(int pos, WindowId window, const std::string& locator, int hand, const std::string& hint) {
    return R"({"pos": )" + std::to_string(pos) + R"(, "command": 1, "locatorUI": )" +
           std::to_string(toInt(window)) + R"(, "locatorNode": ")" + locator + R"(", "textHint": ")" + hint +
           R"(", "cd": 0.5, "hand": )" + std::to_string(hand) + R"(, "group": 0, "func": "", "pro": 0})";
}

// Registers two extra getters for the main window and starts single rows on it. Tests that need
// another window or state build on startRow or write their own table.
class GuideFilterTest : public GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        // A button at a chosen height, for the hint placement.
        GuideTargets::add(eUI::UI_Main, "getSpot", [](GameUI& window, const GuideTargetArgs& args) {
            auto* probe = dynamic_cast<GuideProbeUI*>(&window);
            if (probe == nullptr) {
                return static_cast<engine::Node*>(nullptr);
            }
            engine::ui::Button* spot = probe->button("spot");
            spot->setPosition(320, static_cast<float>(args.integer(0)));
            return static_cast<engine::Node*>(spot);
        });
        // A getter that exists but finds no widget, to tell that case apart from a locator naming
        // no getter at all.
        GuideTargets::add(eUI::UI_Main, "getNothing",
                          [](GameUI&, const GuideTargetArgs&) { return nullptr; });
    }

    // One fight row with these steps, the main screen's probe open, and the row started.
    void startRow(const std::vector<std::string>& steps) {
        // The literal type 7 and param 1 have to match the fristFight trigger below. The table is
        // set before the login and the main window opened before the trigger, so that the step has
        // its window from the start. No time runs here, so the delay before locating is still
        // ahead when this returns.
        std::string joined;
        for (const std::string& s : steps) {
            joined += (joined.empty() ? "" : ", ") + s;
        }
        guideTable(R"([{"type": 7, "param": 1, "progress": [)" + joined + "]}]");
        login({});
        client_.open(eUI::UI_Main);
        ASSERT_TRUE(GuideManager::get().checkBeginGuide(GuideType::fristFight, 1));
    }

    engine::ui::Button* mainButton(const std::string& key) { return target(eUI::UI_Main, key); }
    // Needs the main screen's probe to be open, which startRow sees to. The list is a copy as of
    // the call, so it is fetched again after each tap.
    std::vector<std::string> presses() { return probe(eUI::UI_Main)->presses; }
};

TEST_F(GuideFilterTest, OnlyTheTargetTakesTouchesAndHandZeroShowsNoFinger) {
    startRow({step(1, eUI::UI_Main, ":getBtn(1)", 0, "点这里")});
    engine::ui::Button* other = mainButton("other()");
    client_.runFor(0.6);
    engine::ui::Button* button = mainButton("getBtn(1)");
    ASSERT_TRUE(filter()->targetRect().has_value());
    EXPECT_FALSE(filter()->finger()->isVisible());
    EXPECT_TRUE(filter()->hintPanel()->isVisible()) << "the hint is placed without a finger too";
    EXPECT_EQ(client_.text("//Label_tip_content"), "点这里");

    // True just says that something took the touch. That it was the filter and not the other
    // button is shown by the empty press list below.
    EXPECT_TRUE(engine::ui::tapAt(engine::ui::worldCenter(*other))) << "the filter takes the touch";
    EXPECT_TRUE(presses().empty()) << "a touch that begins outside the target reaches nothing";
    EXPECT_TRUE(reported().empty());
    ASSERT_TRUE(engine::ui::tap(*button));
    EXPECT_EQ(presses(), (std::vector<std::string>{"getBtn(1)"}));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1}));
}

TEST_F(GuideFilterTest, TheFingerSitsOnTheTargetCentreAtFullScale) {
    startRow({step(1, eUI::UI_Main, ":getBtn(1)", 1, "")});
    client_.runFor(0.6);
    engine::ui::Button* button = mainButton("getBtn(1)");
    engine::Node* finger = filter()->finger();
    EXPECT_TRUE(finger->isVisible());
    // The finger is compared with the target's centre in world coordinates, and its scale must be
    // back at 1 once the wait is over.
    EXPECT_EQ(finger->getPosition(), engine::ui::worldCenter(*button));
    EXPECT_FLOAT_EQ(finger->getScale(), 1);
    EXPECT_FALSE(filter()->hintPanel()->isVisible()) << "no hint text, no hint";
}

TEST_F(GuideFilterTest, ATapThatBeginsAndEndsOnTheTargetLocksEveryTouchForASecond) {
    // The target's press does not advance the guide here, so the lock is what keeps the second tap out.
    GuideProbeUI::pressActions()[eUI::UI_Main] = [](GuideProbeUI&, const std::string&) {};
    startRow({step(1, eUI::UI_Main, ":getBtn(1)", 1, "")});
    client_.runFor(0.6);
    engine::ui::Button* button = mainButton("getBtn(1)");
    const engine::Vec2 centre = engine::ui::worldCenter(*button);
    auto& touches = engine::ui::TouchDispatcher::get();

    // Begins on the target, moves within it, ends on it: the lock starts.
    touches.touchBegan(centre);
    touches.touchMoved(centre + engine::Vec2{10, 5});
    touches.touchEnded(centre + engine::Vec2{5, 0});
    EXPECT_EQ(presses().size(), 1u);
    EXPECT_FALSE(filter()->targetRect().has_value()) << "locked: no hole";
    // No time has run since the touch ended, so the whole lock must still be left.
    EXPECT_DOUBLE_EQ(filter()->lockTimeLeft(), GuideFilterUI::kLockSeconds);
    EXPECT_EQ(filter()->mask()->getStencilRect().size.width, 0) << "the mask shows without a hole";

    // At 0.5 s the lock holds; another 0.6 s makes 1.1 s, just past its end. The refused tap
    // between them must not start the second anew, or the target would still be closed then.
    client_.runFor(0.5);
    EXPECT_FALSE(engine::ui::tap(*button)) << "the filter keeps the touch";
    EXPECT_EQ(presses().size(), 1u) << "a second tap within the second is swallowed";

    client_.runFor(0.6);
    ASSERT_TRUE(filter()->targetRect().has_value()) << "the lock ends and the target opens again";
    EXPECT_EQ(*filter()->targetRect(), button->getWorldBoundingBox());
    EXPECT_TRUE(engine::ui::tap(*button));
    EXPECT_EQ(presses().size(), 2u);
}

TEST_F(GuideFilterTest, ATouchThatLeavesTheTargetStartsNoLock) {
    startRow({step(1, eUI::UI_Main, ":getBtn(1)", 1, "")});
    client_.runFor(0.6);
    engine::ui::Button* button = mainButton("getBtn(1)");
    const engine::Vec2 centre = engine::ui::worldCenter(*button);
    auto& touches = engine::ui::TouchDispatcher::get();
    touches.touchBegan(centre);
    // The move of 200 is meant to leave the button. The probe would report a press and finish the
    // step, so the empty report shows that neither the button nor the guide took this as a tap.
    touches.touchMoved(centre + engine::Vec2{0, 200});
    touches.touchEnded(centre + engine::Vec2{0, 200});
    EXPECT_TRUE(presses().empty()) << "the press was cancelled";
    EXPECT_TRUE(filter()->targetRect().has_value());
    EXPECT_DOUBLE_EQ(filter()->lockTimeLeft(), 0);
    EXPECT_TRUE(reported().empty());
}

TEST_F(GuideFilterTest, TheHintTakesTheLargerRoomAboveOrBelowTheTarget) {
    const float screenHeight = engine::Director::get().visibleHeight();
    const float screenWidth = engine::Director::get().visibleWidth();
    struct Case {
        int targetY;
        bool above;
    };
    // The two lower targets leave more room above, the two higher ones more below; equal room
    // counts as above.
    for (const Case c : {Case{100, true}, Case{400, true}, Case{700, false}, Case{880, false}}) {
        // Every pass logs in and starts the row again, so the guide goes back to its initial state
        // first, and the windows are closed at the end of the pass.
        GuideManager::get().reset();
        startRow({step(1, eUI::UI_Main, ":getSpot(" + std::to_string(c.targetY) + ")", 1, "提示")});
        client_.runFor(0.6);
        ASSERT_TRUE(filter() && filter()->targetRect()) << c.targetY;
        const engine::Rect rect = *filter()->targetRect();
        const engine::Node* panel = filter()->hintPanel();
        const engine::Size size = panel->getContentSize();
        const float roomAbove = screenHeight - rect.maxY();
        // The panel is centred in the free strip. In a strip 500 high, a panel of 100 has 200 on
        // either side. Below the target the strip starts at 0, so no offset is added there.
        const float roomBelow = rect.minY();
        const float expectedY =
            c.above ? rect.maxY() + (roomAbove - size.height) / 2 : (roomBelow - size.height) / 2;
        // Checks the case table itself against the measured rectangle, so that a change of button
        // or screen size shows up as a wrong case and not as a wrong hint position.
        EXPECT_EQ(roomBelow <= roomAbove, c.above) << c.targetY;
        EXPECT_FLOAT_EQ(panel->getPositionY(), expectedY) << c.targetY;
        EXPECT_FLOAT_EQ(panel->getPositionX(), (screenWidth - size.width) / 2) << c.targetY;
        client_.close(eUI::UI_GuideFilter);
        client_.close(eUI::UI_Main);
        client_.runFor(0.1);
    }
}

TEST_F(GuideFilterTest, ClosingTheFilterDuringTheDelayCancelsTheLocateAndGivesNothingUp) {
    startRow({step(1, eUI::UI_Main, ":getBtn(1)", 1, ""), step(2, eUI::UI_Main, ":getBtn(2)", 1, "")});
    // 0.2 s is inside the delay. If the locate still ran after the close, it could give the step
    // up and report 1 during the second that follows.
    client_.runFor(0.2);
    client_.close(eUI::UI_GuideFilter);
    client_.runFor(1);
    EXPECT_TRUE(reported().empty());
    EXPECT_EQ(currentPos(), 1);
}

TEST_F(GuideFilterTest, AStepWhoseWidgetCannotBeFoundIsGivenUpAndCountsAsFinished) {
    struct Case {
        const char* name;
        WindowId window;
        const char* locator;
    };
    // Three ways to fail: no window, a getter that returns nothing, and a locator with no getter.
    // They must end alike, and position 2 must still be playable, so giving up costs one step and
    // not the row.
    for (const Case& c : {Case{"window not open", eUI::UI_BOX, ":getOkBtn()"},
                          Case{"getter finds nothing", eUI::UI_Main, ":getNothing()"},
                          Case{"no such getter", eUI::UI_Main, ":getMissing(3)"}}) {
        GuideManager::get().reset();
        // Empties the reports left from the pass before, so that the check below sees this pass
        // alone.
        reported();
        startRow({step(1, c.window, c.locator, 1, ""), step(2, eUI::UI_Main, ":getBtn(2)", 1, "")});
        client_.runFor(0.6);
        EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1})) << c.name;
        EXPECT_EQ(currentPos(), 2) << c.name << ": the next step starts";
        client_.runFor(0.6);
        ASSERT_TRUE(filter() && filter()->targetRect()) << c.name;
        EXPECT_EQ(*filter()->targetRect(), mainButton("getBtn(2)")->getWorldBoundingBox()) << c.name;
        client_.close(eUI::UI_GuideFilter);
        client_.close(eUI::UI_Main);
        client_.runFor(0.1);
    }
}

// A step the player cannot do does not lock the screen: its row is passed with an error naming the guide and
// the step, and the filter goes.
TEST_F(GuideFilterTest, AStepThePlayerCannotDoPassesItsRowWithAnError) {
    // Arrange runs once the row has started but before any time has passed, so it is in place when
    // the step is located. The error text is a part to look for, which is why the first one may
    // stop before the name of the cover.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> play;
        const char* error;
    };
    const Case cases[] = {
        {"covered by a window above",
         [this] {
             // The getter has not run yet, so the button is put by hand where :getSpot(300) will
             // put it, and the cover goes to the same point.
             mainButton("spot")->setPosition(320, 300);
             client_.open(eUI::UI_STARTBAR);
             target(eUI::UI_STARTBAR, "cover")->setPosition(320, 300);
         },
         [this] {
             // Together with the 0.6 s run before play, the filter must still be up 2.6 s after
             // the start and the row must be given up within about a second more.
             client_.runFor(2);
             EXPECT_TRUE(client_.isOpen(eUI::UI_GuideFilter)) << "a cover may still go";
             client_.runFor(1);
         },
         "guide 1 step 1: :getSpot(300) of window 20267 is covered at (320, 300) by "},
        {"tapped without the step ending",
         [] { GuideProbeUI::pressActions()[eUI::UI_Main] = [](GuideProbeUI&, const std::string&) {}; },
         [this] {
             // Each wait of 1.1 s outlasts the one-second lock. A quicker tap would be kept by the
             // filter and not reach the target as one of the three.
             for (int i = 0; i < 3; ++i) {
                 engine::ui::tap(*mainButton("spot"));
                 client_.runFor(1.1);
             }
         },
         "guide 1 step 1: its target was tapped 3 times and the step did not end"},
    };
    for (const Case& c : cases) {
        GuideManager::get().reset();
        // The second case leaves an empty press action behind and each case leaves an error in the
        // log; both are cleared so that no pass depends on the one before.
        GuideProbeUI::pressActions().clear();
        reported();
        client_.log().clear();
        startRow({step(1, eUI::UI_Main, ":getSpot(300)", 1, ""), step(2, eUI::UI_Main, ":getBtn(2)", 1, "")});
        c.arrange();
        client_.runFor(0.6);
        c.play();
        client_.runFor(0.1);
        EXPECT_TRUE(client_.log().containsError(c.error)) << c.name;
        // Position 2 is passed too although its button could be tapped, unlike a widget that is
        // not found, where the next step starts.
        EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1, 2})) << c.name << ": the row is passed";
        EXPECT_EQ(GuideManager::get().currentRow(), 0) << c.name;
        EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter)) << c.name << ": nothing locks the screen";
        client_.close(eUI::UI_STARTBAR);
        client_.close(eUI::UI_Main);
        client_.runFor(0.1);
    }
}

TEST_F(GuideFilterTest, ACoverThatGoesWithinTwoSecondsLeavesTheStepUp) {
    startRow({step(1, eUI::UI_Main, ":getSpot(300)", 1, "")});
    mainButton("spot")->setPosition(320, 300);
    client_.open(eUI::UI_STARTBAR);
    target(eUI::UI_STARTBAR, "cover")->setPosition(320, 300);
    // At 1.2 s the step has been located and found covered, so there is no opening, but the wait
    // for the cover has not run out.
    client_.runFor(1.2);
    EXPECT_FALSE(filter()->targetRect().has_value()) << "not pointed at while covered";
    client_.close(eUI::UI_STARTBAR);
    client_.runFor(0.6);
    ASSERT_TRUE(filter() && filter()->targetRect());
    EXPECT_EQ(*filter()->targetRect(), mainButton("spot")->getWorldBoundingBox());
    EXPECT_TRUE(reported().empty());
    // The text is the common start of both errors in the test above, so neither of them may have
    // been logged.
    EXPECT_FALSE(client_.log().containsError("guide 1 step 1"));
}

// Tapping a checkpoint's enemy plays its talk before the fight while the step that points at the enemy is
// still up: the talk is what the player reads then, with no finger and no hint beside it.
TEST_F(GuideFilterTest, AStoryTalkOverTheStepHidesTheFingerAndTheHintUntilItEnds) {
    startRow({step(1, eUI::UI_Main, ":getBtn(1)", 1, "点这里")});
    client_.runFor(0.6);
    ASSERT_TRUE(filter()->finger()->isVisible());
    ASSERT_TRUE(filter()->hintPanel()->isVisible());
    GlobalFun::openStoryTalk(1, {});
    // One frame is enough for the filter to notice the talk, and below one frame brings the finger
    // and hint back after it, with no new delay.
    client_.step();
    ASSERT_TRUE(client_.isShown(eUI::UI_StoryTalk));
    EXPECT_FALSE(filter()->finger()->isVisible());
    EXPECT_FALSE(filter()->hintPanel()->isVisible());
    EXPECT_TRUE(filter()->targetRect().has_value()) << "the step stays up under the talk";
    for (int tap = 0; tap < 10 && client_.isOpen(eUI::UI_StoryTalk); ++tap) {
        client_.runFor(0.3);
        client_.tap("//Panel_click");
    }
    ASSERT_FALSE(client_.isOpen(eUI::UI_StoryTalk));
    client_.step();
    EXPECT_TRUE(filter()->finger()->isVisible()) << "the finger comes back on the target";
    EXPECT_TRUE(filter()->hintPanel()->isVisible());
    EXPECT_EQ(client_.text("//Label_tip_content"), "点这里");
}

TEST_F(GuideFilterTest, AHiddenTargetWindowGivesTheStepUp) {
    startRow({step(1, eUI::UI_Main, ":getBtn(1)", 1, "")});
    // The window is still open but hidden, which counts the same as a window that is not there.
    client_.hide(eUI::UI_Main, true);
    client_.runFor(0.6);
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1}));
}

TEST_F(GuideFilterTest, TheBagWindowOffersTheUseButtonOfARow) {
    // The bag is a real window, so this test covers its own getter and its own report to the
    // guide, which the probe windows supply elsewhere. startRow is not used because the items must
    // arrive before the bag opens.
    guideTable(R"([{"type": 7, "param": 1, "progress": [)" +
               step(1, eUI::UI_INVENTORY, ":getObjectBtn(1)", 1, "") + ", " +
               step(2, eUI::UI_Main, ":getBtn(2)", 1, "") + "]}]");
    login({});
    pkt::SC_InventoryList items;
    items.operate = "updateall";
    items.items = {{40352, 3, 0}};
    client_.push(PktType::S2C_InventoryList, items);
    ASSERT_EQ(client_.open(eUI::UI_INVENTORY), true);
    ASSERT_TRUE(GuideManager::get().checkBeginGuide(GuideType::fristFight, 1));
    client_.runFor(0.6);
    const auto bag = client_.window<InventoryUI>(eUI::UI_INVENTORY);
    // Asks the bag directly for the widget that the locator names, so the filter's opening can be
    // compared with the button itself.
    engine::ui::Widget* use = bag->getObjectBtn(1);
    ASSERT_NE(use, nullptr);
    ASSERT_TRUE(filter()->targetRect().has_value()) << "the bag's getter was not found";
    EXPECT_EQ(*filter()->targetRect(), use->getWorldBoundingBox());
    // The item's button jumps to its feature, then the bag reports the touch.
    ASSERT_TRUE(engine::ui::tap(*use));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1})) << "the bag reported the touch to the guide";
}

}  // namespace
}  // namespace guidetest
