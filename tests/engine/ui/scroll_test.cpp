/*
 * Runs scroll views, lists and page views through scripted touches and a hand-stepped clock, then
 * reads back offsets, events and item positions. Positions have their origin at the lower left, so
 * content taller than its view shows its top at the most negative y offset and its bottom at 0.
 * The tests hang a view under the fixture's scene, act on it through touches or direct calls, and
 * where a movement takes time they run the Director before looking. Listeners push what they hear
 * into local vectors, so the order and number of events can be checked as well as the final
 * position.
 */
#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchDispatcher.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Director;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;

// The name is what later checks use to tell one item or page from another after inserts and
// removals.
Layout::Ptr panel(Size size, const std::string& name = "") {
    auto result = Layout::create();
    result->setContentSize(size);
    result->setName(name);
    return result;
}

using ScrollTest = UiTest;

// The container offset runs from view size minus inner size up to 0 on each axis: 200 - 500 = -300
// for x and 300 - 900 = -600 for y.
TEST_F(ScrollTest, OffsetsStayInBoundsAndPercentsMapToThem) {
    auto view = ScrollView::create();
    view->setContentSize({200, 300});
    view->setInnerContainerSize({500, 900});
    std::vector<ScrollEventType> events;
    view->addEventListener([&](ScrollView*, ScrollEventType type) { events.push_back(type); });
    scene->addChild(view);

    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600)) << "a new size shows the top-left";
    EXPECT_EQ(view->minContainerOffset(), Vec2(-300, -600));
    // Both values lie out of range on opposite sides: x 100 is cut to 0 and y -1000 to -600.
    view->setInnerContainerPosition({100, -1000});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));

    struct Case {
        float percent;
        float y;
    };
    // Vertical percent counts from the top, so y is -600 * (1 - percent / 100); 50 gives -300.
    // Reading the percent back checks the inverse mapping too.
    for (const Case& testCase : {Case{0, -600}, Case{50, -300}, Case{100, 0}}) {
        view->jumpToPercentVertical(testCase.percent);
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, testCase.y) << testCase.percent;
        EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), testCase.percent);
    }
    // Horizontally the sign turns round: 0 percent is x 0 and 100 percent is the lower bound,
    // -300.
    view->jumpToPercentHorizontal(100);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -300);
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollEventType::ScrollToRight), events.end());

    // An automatic scroll runs on the frame clock and ends where it was sent.
    view->jumpToTop();
    // The jumps above may have left events of the same kinds, so the list is emptied before the
    // scroll whose events are checked.
    events.clear();
    view->scrollToPercentVertical(100, 0.5f, false);
    // Half of the 0.5 seconds should cover half of the way from -600 to 0, hence -300; the
    // tolerance of 1 leaves room for rounding over the steps.
    Director::get().runFor(0.25, 0.05);
    EXPECT_TRUE(view->isAutoScrolling());
    EXPECT_NEAR(view->getInnerContainerPosition().y, -300, 1);
    // Together 0.55 seconds have now passed, a little more than the scroll takes, so it must have
    // stopped by itself exactly on its target.
    Director::get().runFor(0.3, 0.05);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
    EXPECT_EQ(events.back(), ScrollEventType::AutoscrollEnded);
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollEventType::ScrollToBottom), events.end());
}

// The button and the view compete for one touch. Below the drag threshold the button gets its
// click; above it the view takes the touch over and the button must not fire.
TEST_F(ScrollTest, ADragMovesTheContentAndTakesTheTouchFromTheButtonUnderIt) {
    auto view = ScrollView::create();
    view->setContentSize({200, 300});
    view->setInnerContainerSize({200, 900});
    scene->addChild(view);
    int clicks = 0;
    auto target = Button::create();
    // Adapting is switched off before the size is set, so that the button keeps 200 by 100 instead
    // of a size taken from its picture.
    target->ignoreContentAdaptWithSize(false);
    target->setContentSize({200, 100});
    // The content starts at offset -600, so y 750 to 850 in the content is 150 to 250 in the view,
    // and a touch at (100, 200) hits the button's middle.
    target->setPosition(0, 750);  // in sight at the top
    target->addClickEventListener([&](Widget*) { ++clicks; });
    view->addChild(target);

    EXPECT_TRUE(tap(*target));
    EXPECT_EQ(clicks, 1);
    // A small wobble is still a tap.
    auto& dispatcher = TouchDispatcher::get();
    // The finger slips by 4 and 6 points, about 7 in all, and lifts while still on the button.
    dispatcher.touchBegan({100, 200});
    dispatcher.touchMoved({104, 206});
    dispatcher.touchEnded({104, 206});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(view->getInnerContainerPosition().y, -600) << "under the threshold nothing scrolls";

    // The finger rises by 80, so the offset goes from -600 to -520. The part of the way spent on
    // reaching the threshold counts as well.
    EXPECT_TRUE(drag({100, 200}, {100, 280}, 8));
    EXPECT_EQ(clicks, 2) << "the drag cancelled the click";
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -520) << "the content followed the whole drag";

    // Dragging past the end stops at the bound.
    drag({100, 50}, {100, 290}, 4);
    // Each pull offers 240 points: -520 becomes -280, then -40, and the third has only 40 left
    // before it is held at 0.
    drag({100, 50}, {100, 290}, 4);
    drag({100, 50}, {100, 290}, 4);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
}

// A listener that resizes and moves its own view on each move (a map that grows as it tilts) hears of its own
// moves no more: a drag in either direction and a slipping tap end, each event told once.
TEST_F(ScrollTest, AListenerThatMovesItsOwnViewIsNotToldOfItsOwnMove) {
    auto view = ScrollView::create();
    view->setContentSize({200, 300});
    view->setInnerContainerSize({200, 900});
    scene->addChild(view);
    auto target = Button::create();
    target->ignoreContentAdaptWithSize(false);
    target->setContentSize({200, 100});
    target->setPosition(0, 750);
    view->addChild(target);
    // The listener raises depth on entry and lowers it on exit, so a value above 1 means that it
    // was called again from inside its own call.
    int depth = 0;
    int deepest = 0;
    int scrolls = 0;
    view->addEventListener([&](ScrollView* sender, ScrollEventType type) {
        // Bounded, so that a fault fails the test rather than ending it.
        if (type != ScrollEventType::Scrolling || depth > 8) {
            return;
        }
        // Raised before the two setters below and lowered after them, because those are the calls
        // that could bring the listener in again.
        ++depth;
        ++scrolls;
        deepest = std::max(deepest, depth);
        const Vec2 position = sender->getInnerContainerPosition();
        // The content grows by a quarter of the distance scrolled: 900 at offset -600, 920 at
        // offset -520.
        const float grown = 900 + (position.y + 600) / 4;
        sender->setInnerContainerSize({200, grown});
        // The position was read before the resize and is written back after it, so that the new
        // size cannot lose the place the drag had reached.
        sender->setInnerContainerPosition(position);
        --depth;
    });

    struct Case {
        const char* what;
        Vec2 from;
        Vec2 to;
    };
    // The first two cases move by 60 and 80 points in opposite directions; the third slips by only
    // 10 on the button.
    for (const Case& testCase : {Case{"up", {100, 100}, {100, 160}}, Case{"down", {100, 200}, {100, 120}},
                                 Case{"a slipping tap", {100, 250}, {100, 260}}}) {
        // Reset for each case, so that a failure is reported under the case that caused it.
        deepest = 0;
        EXPECT_TRUE(drag(testCase.from, testCase.to, 4)) << testCase.what;
        EXPECT_LE(deepest, 1) << testCase.what << ": the listener was told of its own move";
    }
    // The depth check above also passes when no event arrives, so this makes sure that the
    // listener really ran.
    EXPECT_GT(scrolls, 0) << "the drags moved the content";
    EXPECT_EQ(depth, 0);

    // Events that the listener does not cause itself still come one after the other.
    std::vector<ScrollEventType> events;
    view->addEventListener([&](ScrollView*, ScrollEventType type) { events.push_back(type); });
    view->jumpToBottom();
    view->jumpToTop();
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollEventType::ScrollToBottom), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollEventType::ScrollToTop), events.end());
}

// Items stack downwards from the top of the content, and an item's y is its lower edge. The
// content is as high as the items and the margins between them, but never lower than the view.
TEST_F(ScrollTest, ListViewLaysItsItemsOutAndKeepsThemInOrder) {
    auto list = ListView::create();
    list->setContentSize({300, 200});
    list->setItemsMargin(5);
    scene->addChild(list);
    for (int i = 0; i < 3; ++i) {
        list->pushBackCustomItem(panel({100, 50}, "item" + std::to_string(i)));
    }
    list->insertCustomItem(panel({100, 80}, "inserted"), 1);
    ASSERT_EQ(list->getItemCount(), 4u);
    EXPECT_EQ(list->getIndex(list->getItem(1)), 1);
    EXPECT_EQ(list->getItem(1)->getName(), "inserted");

    // 50 + 80 + 50 + 50 + 3 margins = 245, more than the view: the content is 245 high.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 245);
    // From the top down: 245 - 50 = 195, then 195 - 5 - 80 = 110, 110 - 5 - 50 = 55 and 55 - 5 -
    // 50 = 0.
    const std::vector<float> expectedY = {195, 110, 55, 0};
    for (std::size_t i = 0; i < expectedY.size(); ++i) {
        EXPECT_FLOAT_EQ(list->getItem(i)->getPositionY(), expectedY[i]) << "item " << i;
    }

    // The three rows left need 3 * 50 + 2 * 5 = 160, which the 200-point view exceeds, so the
    // first row stands at 200 - 50 = 150.
    list->removeItem(1);
    EXPECT_EQ(list->getItem(1)->getName(), "item1");
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 200) << "no smaller than the view";
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 150);

    // Default items copy the model and show even when the model is hidden.
    auto model = panel({100, 30}, "model");
    model->setVisible(false);
    list->setItemModel(model);
    // The copy is made from the model as set, so the model has to be given to the list first.
    list->pushBackDefaultItem();
    EXPECT_EQ(list->getItem(3)->getName(), "model");
    EXPECT_TRUE(list->getItem(3)->isVisible());

    // The last item at the bottom of the view.
    list->setItemsMargin(100);
    // With the wide margin the content is 3 * 50 + 30 + 3 * 100 = 480 high, so the list has
    // something to scroll and the jump cannot pass by standing still.
    list->jumpToItem(3, {0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(list->getItem(3)->convertToWorldSpace({0, 0}).y, 0);

    auto row = ListView::create();
    row->setDirection(ScrollDirection::Horizontal);
    row->setContentSize({300, 100});
    // Bottom gravity puts both items at y 0 although their heights differ, 40 and 60.
    row->setGravity(ListViewGravity::Bottom);
    row->pushBackCustomItem(panel({120, 40}));
    row->pushBackCustomItem(panel({120, 60}));
    // Inserts wait for the next look; a read of an item's own position right after them asks for it.
    row->refreshView();
    EXPECT_EQ(row->getItem(1)->getPosition(), Vec2(120, 0));
    // The two items take 240 points in width, less than the view, so the content is held at the
    // view's 300.
    EXPECT_FLOAT_EQ(row->getInnerContainerSize().width, 300);

    // The items must leave the inner container too, not just the list's own record of them.
    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

// Counts the layout passes that change the content's size: one per refresh of a list that grew.
class CountingList : public ListView {
  public:
    int passes = 0;

  protected:
    // Counted in a hook rather than by asking for a size, since asking would itself bring the
    // waiting layout about.
    void onInnerContainerMoved() override { ++passes; }
};

TEST_F(ScrollTest, FillingAListLaysItOutOnceAndAServerListIsBounded) {
    // Built directly as the subclass, so that its override is the one the list calls.
    auto list = std::make_shared<CountingList>();
    list->setContentSize({300, 200});
    list->setItemsMargin(2);
    scene->addChild(list);
    // Setting the size and margin and joining the scene may move the content already; only the
    // fill is to be counted.
    list->passes = 0;
    // A server list of 65 535 names; the window builds and binds what it shows.
    const std::size_t rows = ListView::shownRows(65535, "friend list");
    // An ASSERT, because everything below is computed from this row count.
    ASSERT_EQ(rows, ListView::kMaxItems);
    for (std::size_t i = 0; i < rows; ++i) {
        list->pushBackCustomItem(panel({100, 50}));
        // Reading an item back straight after its insert is part of the check: the list must hand
        // it out without laying out first.
        list->getItem(i)->setName("row" + std::to_string(i));
    }
    EXPECT_EQ(list->passes, 0) << "no layout while the rows arrive and are bound";
    EXPECT_EQ(logs.lines().size(), 1u) << "the cut is one line";
    EXPECT_TRUE(logs.containsError("friend list: 65535 rows listed, the first 1000 shown"));
    // A count under the limit comes back unchanged.
    EXPECT_EQ(ListView::shownRows(12, "friend list"), 12u);

    // What the caller reads after the fill is what a layout per insert gave.
    const float inner = 50.0f * rows + 2.0f * (rows - 1);
    // These reads cause the waiting layout. For 1000 rows the content is 50000 + 2 * 999 = 51998
    // high, the first row stands at 51948, the second at 51896 and the last at 0.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, inner);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 200 - inner)) << "the top shows";
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), inner - 50);
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), inner - 102);
    EXPECT_FLOAT_EQ(list->getItem(rows - 1)->getPositionY(), 0);
    EXPECT_LE(list->passes, 2) << "one layout for the whole fill";

    // Rows added and removed since the last look stand in place for a touch.
    list->removeAllItems();
    const Layout::Ptr only = panel({300, 50}, "only");
    // The panel has to accept touches to be among the candidates the dispatcher returns.
    only->setTouchEnabled(true);
    list->pushBackCustomItem(only);
    list->insertCustomItem(panel({300, 30}, "first"), 0);
    // No size or position is read before this, so the dispatcher's query must bring the layout up
    // to date. The first row fills y 170 to 200 and, after the margin of 2, the second fills 118
    // to 168, where 160 lies.
    const auto hits = TouchDispatcher::get().candidatesAt({150, 160});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->getName(), "only") << "the second row, 30 to 80 from the top";
    // And for the next frame's readers.
    list->pushBackCustomItem(panel({300, 40}, "last"));
    // One frame has to do the waiting layout. The three rows and two margins put the lower edge of
    // the last row at 76.
    Director::get().mainLoop(1.0 / 30);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getChildByName("last")->getPositionY(),
                    200 - 30 - 2 - 50 - 2 - 40);
}

// Gives each test three pages in a 300 by 200 view and a listener that notes the current index at
// every event, so the tests check both where the view ends up and how often it reported.
class PageViewTest : public UiTest {
  protected:
    // The base set-up runs first, since the scene it provides is used at the end.
    void SetUp() override {
        UiTest::SetUp();
        pages = PageView::create();
        pages->setContentSize({300, 200});
        for (int i = 0; i < 3; ++i) {
            // The pages are made far smaller than the view on purpose, so that a test can see them
            // being resized.
            pages->addPage(panel({10, 10}, "page" + std::to_string(i)));
        }
        pages->addEventListener(
            [this](PageView* view, PageViewEventType) { turns.push_back(view->getCurrentPageIndex()); });
        scene->addChild(pages);
    }

    // One second must outlast a page slide, because the tests read final positions right after it.
    void settle() { Director::get().runFor(1.0, 0.05); }

    PageView::Ptr pages;
    std::vector<long> turns;
};

// Without a threshold of its own the view turns at half its width, 150 points. The index changes
// when the finger lifts, while the event comes only after the slide.
TEST_F(PageViewTest, ADragPastTheThresholdTurnsThePageAndFiresOnceItSettles) {
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(300, 200)) << "pages take the view's size";
    // Pages stand side by side, so page 1 begins one view width along, and showing it means a
    // container x of -300.
    EXPECT_EQ(pages->getPage(1)->getPosition(), Vec2(300, 0));

    drag({250, 100}, {90, 100}, 8);  // 160 of 300: past half
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_TRUE(turns.empty()) << "the event waits for the slide to end";
    settle();
    EXPECT_EQ(turns, (std::vector<long>{1}));
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -300);

    drag({250, 100}, {150, 100}, 5);  // 100: short of half
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns.size(), 1u) << "sliding back is no turn";
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -300);

    // A drag of 70 would fall short of the usual 150, so the turn below shows that the threshold
    // of 60 is the one used.
    pages->setCustomScrollThreshold(60);
    drag({100, 100}, {170, 100}, 5);  // 70 to the right: previous page
    settle();
    EXPECT_EQ(turns, (std::vector<long>{1, 0}));
    // The distance is well over the threshold, but page 0 has no neighbour on that side: the
    // content returns to x 0 without an event.
    drag({100, 100}, {270, 100}, 5);  // nothing before the first page
    settle();
    EXPECT_EQ(turns.size(), 2u);
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, 0);
}

TEST_F(PageViewTest, ScrollToPageFiresOnANewPageOnlyAndSetIndexFiresNothing) {
    pages->scrollToPage(2);
    settle();
    EXPECT_EQ(turns, (std::vector<long>{2}));
    // Asking for the page already shown must add no event, unlike turnToPage, which reports that
    // as well.
    pages->scrollToPage(2);
    settle();
    pages->scrollToPage(3);  // past the end: ignored
    settle();
    EXPECT_EQ(turns.size(), 1u);
    // The position is read without letting time pass, so this call has to jump rather than slide.
    pages->setCurrentPageIndex(0);
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, 0);
    EXPECT_EQ(turns.size(), 1u);

    // The remaining pages move up by one index and one view width, which puts page1 at x 0.
    pages->removePageAtIndex(0);
    EXPECT_EQ(pages->getPageCount(), 2u);
    EXPECT_EQ(pages->getPage(0)->getName(), "page1");
    EXPECT_EQ(pages->getPage(0)->getPosition(), Vec2(0, 0));
    pages->addPage(pages->getPages()[0]);
    EXPECT_EQ(pages->getPageCount(), 2u) << "a page held already is refused";
}

TEST_F(PageViewTest, TurnToPageReportsEveryArrivalAndTurnsTellADragFromAScroll) {
    std::vector<PageTurnSource> sources;
    // This listener takes the place of the one from SetUp: with both in use, turns would gain two
    // entries for a single event.
    pages->addEventListener([&](PageView* view, PageViewEventType) {
        turns.push_back(view->getCurrentPageIndex());
        sources.push_back(view->getTurnSource());
    });
    // The second argument of 0 leaves no slide to wait for, so the event fires inside the call.
    pages->turnToPage(0, 0);
    EXPECT_EQ(turns, (std::vector<long>{0})) << "the page it was on, reported before the call returns";
    pages->turnToPage(2);
    EXPECT_EQ(turns.size(), 1u) << "a slide reports when it ends";
    settle();
    pages->turnToPage(2);
    settle();
    pages->turnToPage(5);  // past the end: ignored
    settle();
    // One entry each for the immediate turn, the slide to page 2 and the repeated turn to page 2;
    // the index past the end adds none.
    EXPECT_EQ(turns, (std::vector<long>{0, 2, 2}));
    EXPECT_EQ(sources, (std::vector<PageTurnSource>(3, PageTurnSource::Scroll)));

    // 160 points to the right pass half the width, so the view goes from page 2 back to page 1.
    drag({100, 100}, {260, 100}, 8);
    settle();
    EXPECT_EQ(turns.back(), 1);
    EXPECT_EQ(sources.back(), PageTurnSource::Drag);
    pages->scrollToPage(2);
    settle();
    EXPECT_EQ(sources.back(), PageTurnSource::Scroll) << "a later scroll is not taken for the drag";

    // The order is now page0, inserted, page1, page2. The current index stays the number 2, which
    // now belongs to page1.
    pages->insertPage(panel({10, 10}, "inserted"), 1);
    EXPECT_EQ(pages->getPage(1)->getName(), "inserted");
    EXPECT_EQ(pages->getPage(3)->getName(), "page2");
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "inserting turns nothing";
}

}  // namespace
