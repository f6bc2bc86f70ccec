/*
 * Drives an SSPageView of three empty pages with simulated touches and simulated time, and checks
 * which page is current, where the pages stand and which events arrive. The fixture puts the pager
 * in a 300 x 200 container, subscribes a listener and then adds the pages; the listener logs the
 * current index at each event. A test moves the pages by a drag or a call, lets time run, then
 * compares pageX() and turns. The pager counts pages from 1, while the pages vector counts from 0.
 */
#include "CommonFixture.h"

#include "app/ui/common/SSPageView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace {

using namespace common_testing;
using engine::Vec2;
using engine::ui::Layout;

// The drag distances in the tests follow from this width: half of it is 150, a fifth is 60.
constexpr float kWidth = 300;
constexpr float kHeight = 200;

class PagerTest : public CommonTest {
  protected:
    void SetUp() override {
        CommonTest::SetUp();
        container = Layout::create();
        container->setContentSize({kWidth, kHeight});
        scene->addChild(container);
        pager = SSPageView::create(container);
        pager->onUpdate();
        // The index is read while the event is being sent, so turns also shows that the pager has
        // taken its new index by then. An event with another name or target fails in whichever
        // test causes it.
        pager->addEventListener([this](const SSPageView::Event& event) {
            turns.push_back(pager->getCurPageIndex());
            EXPECT_EQ(event.name, "TURNING");
            EXPECT_EQ(event.target, container.get());
        });
        for (int i = 0; i < 3; ++i) {
            pages.push_back(Layout::create());
            pager->addPage(pages.back());
        }
    }

    // Takes the pager's index, so 1 is pages[0]; an index of 0 would wrap to a huge subscript. It
    // looks up the fixture's own vector, which does not follow later inserts or removals in the
    // pager.
    float pageX(int index) const { return pages[static_cast<std::size_t>(index - 1)]->getPositionX(); }
    // Starts in the middle of the container; a negative dx drags left, towards the next page.
    void swipe(float dx) { engine::ui::drag({150, 100}, {150 + dx, 100}, 4); }
    // Half a second outlasts the slide of 0.2 s and also gives a jump the layout pass it needs.
    void settle() { engine::Director::get().runFor(0.5); }

    std::shared_ptr<Layout> container;
    std::shared_ptr<SSPageView> pager;
    std::vector<engine::ui::Widget::Ptr> pages;
    std::vector<int> turns;
};

TEST_F(PagerTest, PagesStandSideBySideAroundTheCurrentOne) {
    EXPECT_EQ(pager->getCurPageIndex(), 1);
    EXPECT_EQ(pageX(1), 0);
    EXPECT_EQ(pageX(2), kWidth);
    EXPECT_EQ(pageX(3), 2 * kWidth);
    EXPECT_EQ(pages[1]->getContentSize(), container->getContentSize())
        << "every page gets the container's size";
}

TEST_F(PagerTest, ReleaseTurnsOnlyFromTheThresholdOn) {
    struct Case {
        float dx;
        bool custom;
        int page;
    };
    // Half the width by default; a fifth when the window sets it. The comparison includes equality.
    const std::vector<Case> cases{{-149, false, 1}, {-150, false, 2}, {-59, true, 1}, {-60, true, 2}};
    // The cases share one pager, so each pass first puts back page 1 and the default threshold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        pager->setCurPageIndex(1);
        pager->setUsingCustomScrollThreshold(false);
        if (c.custom) {
            // This setter alone brings the custom value into force: 300 / 5 = 60, so -59 slides
            // back and -60 turns.
            pager->setCustomScrollThreshold(kWidth / 5);
        }
        // A jump moves the pages at a layout pass; without this wait the swipe would start from
        // the places the previous case left.
        settle();
        turns.clear();
        swipe(c.dx);
        settle();
        EXPECT_EQ(pager->getCurPageIndex(), c.page);
        EXPECT_EQ(turns, std::vector<int>{c.page}) << "a turn and a slide back both end in TURNING";
        EXPECT_FLOAT_EQ(pageX(c.page), 0);
    }
}

TEST_F(PagerTest, TurnIsAConstantSpeedSlideOfAFifthOfASecond) {
    pager->scrollToPage(3);
    EXPECT_EQ(pager->getCurPageIndex(), 3) << "the index takes the target at once";
    // Page 3 starts at 2 * 300 = 600 and has to reach 0, so halfway through the 0.2 s it stands
    // near 300.
    engine::Director::get().runFor(0.1, 0.01);
    EXPECT_NEAR(pageX(3), kWidth, 1.0) << "half of the distance in half of the time";
    EXPECT_TRUE(turns.empty());
    // Brings the total to 0.21 s, just past the end of the slide, where the single event is due.
    engine::Director::get().runFor(0.11, 0.01);
    EXPECT_EQ(turns, std::vector<int>{3});
    EXPECT_FLOAT_EQ(pageX(3), 0);
}

TEST_F(PagerTest, ReleaseInPlaceSendsNothingButASlideToThePageInPlaceDoes) {
    engine::ui::tapAt({150, 100});
    settle();
    EXPECT_TRUE(turns.empty());
    // The page is already in place, so this slide has no distance to cover, yet it still ends with
    // its event.
    pager->scrollToPage(1);
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_EQ(turns, std::vector<int>{1}) << "it ends on its first frame";
}

TEST_F(PagerTest, PagesCannotBeDraggedPastEitherEnd) {
    // The touches are sent one by one so that the position can be read with the finger still down;
    // after the release a slide back could hide an overshoot.
    engine::ui::TouchDispatcher::get().touchBegan({100, 100});
    engine::ui::TouchDispatcher::get().touchMoved({180, 100});
    EXPECT_EQ(pageX(1), 0) << "dragging right on the first page";
    engine::ui::TouchDispatcher::get().touchEnded({180, 100});
    pager->setCurPageIndex(3);
    settle();
    engine::ui::TouchDispatcher::get().touchBegan({200, 100});
    engine::ui::TouchDispatcher::get().touchMoved({100, 100});
    EXPECT_EQ(pageX(3), 0) << "dragging left on the last page";
    engine::ui::TouchDispatcher::get().touchEnded({100, 100});
    settle();
    EXPECT_EQ(pager->getCurPageIndex(), 3);
}

TEST_F(PagerTest, ADragStartingOnAButtonOfAPageStillMovesThePages) {
    auto button = engine::ui::Button::create();
    button->setContentSize({100, 100});
    button->setPosition(100, 50);
    auto page = Layout::create();
    page->addChild(button);
    // The new page becomes 1 and the fixture's pages move to 2, 3 and 4. The swipe begins on the
    // button, and its 160 points exceed the default threshold of 150.
    pager->insertPage(page, 1);
    pager->setCurPageIndex(1);
    settle();
    swipe(-160);
    settle();
    EXPECT_EQ(pager->getCurPageIndex(), 2);
}

TEST_F(PagerTest, IndexChangesOutsideThePagesAreIgnored) {
    // With three pages, 0 and 4 are the nearest values outside the range, tried on both the
    // sliding and the jumping call.
    pager->scrollToPage(4);
    pager->scrollToPage(0);
    pager->setCurPageIndex(0);
    pager->setCurPageIndex(4);
    settle();
    EXPECT_EQ(pager->getCurPageIndex(), 1);
    EXPECT_TRUE(turns.empty());
    pager->addPage(pages[0]);
    EXPECT_EQ(pager->getPageCount(), 3) << "the same page is held once";
    EXPECT_THROW(pager->setCustomScrollThreshold(0), engine::ScriptError);
}

TEST_F(PagerTest, RemovingTheCurrentLastPageMakesTheNewLastOneCurrent) {
    pager->setCurPageIndex(3);
    settle();
    pager->removePageAtIndex(3);
    EXPECT_EQ(pager->getCurPageIndex(), 2) << "at once";
    EXPECT_EQ(pageX(2), -kWidth) << "the pages move at the next layout pass";
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_EQ(pageX(2), 0);
    // The fixture's vector still owns the removed page, so its parent can be read after the pager
    // has let go of it.
    EXPECT_EQ(pages[2]->getParent(), nullptr);
    EXPECT_TRUE(turns.empty()) << "a jump sends no event";
}

TEST_F(PagerTest, InsertBeforeTheCurrentPageKeepsTheIndex) {
    pager->setCurPageIndex(2);
    settle();
    auto inserted = Layout::create();
    pager->insertPage(inserted, 1);
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_EQ(pager->getCurPageIndex(), 2);
    EXPECT_EQ(pager->getPages()[1], pages[0]) << "index 2 now names the former first page";
    // The order is now inserted, pages[0], pages[1], pages[2]. pageX(1) reads pages[0], which is
    // the pager's page 2 and therefore the one in place.
    EXPECT_EQ(pageX(1), 0);
}

}  // namespace
