// The two vertical views: paging thresholds, the scroll and its callback, the elastic offset, the display
// rules and the backdrops, on the layout model with synthetic touches and virtual frames, and the node
// binding over a panel in a running scene.

#include "game/common/CommonFixture.h"

#include "app/ui/Shen_JZDnew/VerticalLayout.h"
#include "app/ui/Shen_JZDnew/VerticalPageView.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr float kPanelWidth = 640;  // centre x 320
constexpr float kItem = 100;
// At this step the 0.4 s scroll takes 8 updates and the 0.2 s spring-back takes 4, which is where
// the frame counts in the cases come from.
constexpr double kFrame = 0.05;

using Kind = VerticalLayout::Kind;

// Pages are numbered from 1. The closing update uses up the layout pass that the new items ask
// for, so a case starts from positions already laid out.
VerticalLayout makeLayout(Kind kind, int count, int current = 1) {
    VerticalLayout layout(kind, kPanelWidth);
    for (int i = 0; i < count; ++i) {
        layout.addItem({kPanelWidth, kItem});
    }
    layout.setCurPageIndex(current);
    layout.update(kFrame);
    return layout;
}

void frames(VerticalLayout& layout, int count) {
    for (int i = 0; i < count; ++i) {
        layout.update(kFrame);
    }
}

// One move of the finger from y 500 by `dy` (positive: up).
void dragBy(VerticalLayout& layout, float dy) {
    // The finger stays down afterwards: a case that wants the release calls touchEnded itself, and
    // can first look at what the move alone caused.
    layout.touchBegan({100, 500});
    layout.touchMoved({100, 500 + dy});
}

// The table brackets the threshold from both sides: 50 points leave the page alone and 51 turn it.
// Finger down (negative dy) leads to the next page, finger up to the previous one, so each start
// page has a neighbour on the side it is dragged to.
TEST(VerticalLayoutTest, APageTurnsOnlyAfterMoreThanFiftyPointsAndTheContentStaysStillBefore) {
    struct Case {
        Kind kind;
        float dy;
        int start;
        bool turns;
        int target;
    };
    const std::vector<Case> cases{
        {Kind::Page, -50, 1, false, 1}, {Kind::Page, -51, 1, true, 2},   {Kind::Page, 50, 3, false, 3},
        {Kind::Page, 51, 3, true, 2},   {Kind::Scroll, -51, 1, true, 2}, {Kind::Scroll, 50, 2, false, 2},
        {Kind::Scroll, 51, 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == Kind::Page ? "page" : "scroll") << " dy " << c.dy);
        VerticalLayout layout = makeLayout(c.kind, 5, c.start);
        const float before = layout.getUnrealY(c.start);
        dragBy(layout, c.dy);
        EXPECT_EQ(layout.isAutoScrolling(), c.turns);
        EXPECT_EQ(layout.bounceState(), eBounceState::NONE) << "a page can be turned: no elastic drag";
        frames(layout, 3);
        // After a turn the scroll has already moved the start page for three of its eight frames,
        // so the old position is comparable only where no turn is expected.
        if (!c.turns) {
            EXPECT_FLOAT_EQ(layout.getUnrealY(c.start), before) << "the content does not follow the finger";
        }
        layout.touchEnded();
        // With the three frames above this makes 13, more than the 8 a scroll needs, so a turn has
        // ended before the target is read.
        frames(layout, 10);
        EXPECT_EQ(layout.getCurPageIndex(), c.target);
        EXPECT_FLOAT_EQ(layout.getUnrealY(c.target), 0) << "the scroll ends exactly on the target";
    }
}

TEST(VerticalLayoutTest, TheScrollTakesFourTenthsOfASecondAndReportsThePageAtEightyPercent) {
    VerticalLayout layout = makeLayout(Kind::Page, 5);
    std::vector<std::pair<int, int>> calls;  // (frame, index)
    int frame = 0;
    // The listener takes `frame` by reference, so each report is stamped with the update during
    // which it arrives. That is why the loops below assign the outer variable and do not declare
    // their own.
    layout.addEventListener([&](int index) { calls.emplace_back(frame, index); });
    dragBy(layout, -60);
    // 250 points a second: 12.5 points a frame; 87.5 points (frame 7) passes 80 %, 75 (frame 6) does not.
    for (frame = 1; frame <= 8; ++frame) {
        layout.update(kFrame);
        // The eighth step of 12.5 completes the 100 points, and the flag must drop within that
        // same update, not one frame later.
        EXPECT_EQ(layout.isAutoScrolling(), frame < 8) << frame;
    }
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{7, 2}}));
    EXPECT_FLOAT_EQ(layout.getUnrealY(2), 0);

    calls.clear();
    layout.setCurPageIndex(4);
    frames(layout, 3);
    EXPECT_TRUE(calls.empty()) << "setting the page never calls the listener";

    // A scroll across three pages calls once per page passed.
    frame = 0;
    // Page 4 to page 1 is 300 points, yet all three reports must arrive within the same eight
    // frames, so a longer way is scrolled faster. Only the order of the reports is compared here,
    // not their frames.
    layout.scrollToPage(1);
    for (frame = 1; frame <= 8; ++frame) {
        layout.update(kFrame);
    }
    std::vector<int> indexes;
    for (const auto& call : calls) {
        indexes.push_back(call.second);
    }
    EXPECT_EQ(indexes, (std::vector<int>{3, 2, 1}));
}

TEST(VerticalLayoutTest, MovesDuringAScrollBecomeTheNewReferenceOfTheThreshold) {
    VerticalLayout layout = makeLayout(Kind::Page, 5);
    layout.touchBegan({100, 500});
    layout.touchMoved({100, 440});
    ASSERT_TRUE(layout.isAutoScrolling());
    float y = 440;
    // Each move comes before its update, so all eight fall inside the scroll, the last one at 360
    // just before the update that completes it. Measured from 500 instead, the next move would
    // already be far past the threshold.
    for (int i = 0; i < 8; ++i) {
        y -= 10;
        layout.touchMoved({100, y});
        layout.update(kFrame);
    }
    ASSERT_FALSE(layout.isAutoScrolling());
    ASSERT_EQ(layout.getCurPageIndex(), 2);
    // The last move during the scroll (at 370, in the frame that ended it) is the reference.
    layout.touchMoved({100, y - 50});
    // From 360, y 310 is exactly 50 points away and 309 is 51, so the same strict threshold
    // applies although the finger was never lifted.
    EXPECT_FALSE(layout.isAutoScrolling()) << "50 points after the scroll turn nothing";
    layout.touchMoved({100, y - 51});
    EXPECT_TRUE(layout.isAutoScrolling()) << "51 do";
    layout.touchEnded();
    frames(layout, 9);
    EXPECT_EQ(layout.getCurPageIndex(), 3);
}

TEST(VerticalLayoutTest, ElasticDragsAreLimitedAndSpringBackInTwoTenthsOfASecond) {
    struct Case {
        const char* name;
        Kind kind;
        int start;
        float limit;  // the owner's limit, 0 for the default
        float dy;     // one move, positive up
        float offset;
    };
    // No start page has a neighbour in the direction of its drag, which is what makes the drag
    // elastic. The offset equals the movement until the limit cuts it: 40 stays 40, 400 becomes
    // 150 in the page view, and -2000 becomes -1400 in the scroll view or -600 under a limit of
    // 600.
    const std::vector<Case> cases{
        {"page 1 upwards", Kind::Page, 1, 0, 400, 150},
        {"page 1 a little upwards", Kind::Page, 1, 0, 40, 40},
        {"last page downwards", Kind::Page, 5, 0, -400, -150},
        {"last layer downwards", Kind::Scroll, 5, 0, -2000, -1400},
        {"limit 600", Kind::Scroll, 5, 600, -2000, -600},
        {"limit 200", Kind::Scroll, 5, 200, -2000, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerticalLayout layout = makeLayout(c.kind, 5, c.start);
        // With 0 the setter is not called, so the default of the kind is what gets measured. The
        // limit has to be in place before the drag, because the offset is already cut when the
        // move arrives.
        if (c.limit > 0) {
            layout.setMaxBounceLenght(c.limit);
        }
        dragBy(layout, c.dy);
        EXPECT_EQ(layout.bounceState(), eBounceState::DRAG);
        EXPECT_FLOAT_EQ(layout.bounceLength(), c.offset);
        layout.update(kFrame);
        // The current page rests with its centre at half an item height, so an offset of 150 shows
        // at 200.
        EXPECT_FLOAT_EQ(layout.display(c.start).y, c.offset + kItem / 2) << "the content follows the finger";
        layout.touchEnded();
        ASSERT_EQ(layout.bounceState(), eBounceState::BOUNCE);
        frames(layout, 3);
        // The return is linear: three of four frames take away three quarters, so 150 is down to
        // 37.5 and -1400 to -350.
        EXPECT_NEAR(layout.bounceLength(), c.offset / 4, 1e-3) << "a quarter left after 0.15 s";
        layout.update(kFrame);
        EXPECT_NEAR(layout.bounceLength(), 0, 1e-3) << "back after 0.2 s";
        frames(layout, 1);
        EXPECT_EQ(layout.bounceState(), eBounceState::NONE) << "the state ends on the frame after";
        EXPECT_EQ(layout.getCurPageIndex(), c.start);
    }
}

TEST(VerticalLayoutTest, AnUnselectablePageIsRefusedAndTheDragTurnsElastic) {
    VerticalLayout layout = makeLayout(Kind::Page, 5, 2);
    // The function is asked about the page to go to, so on page 2 its answer for page 3 closes the
    // way forward even though items 3 to 5 exist.
    layout.setCanSelectFunc([](int index) { return index <= 2; });
    EXPECT_FALSE(layout.nextPage());
    EXPECT_FALSE(layout.canTurnNextPage());
    dragBy(layout, -80);
    EXPECT_FALSE(layout.isAutoScrolling());
    EXPECT_EQ(layout.bounceState(), eBounceState::DRAG);
    // The whole movement goes into the offset, not just the part beyond the 50-point threshold.
    EXPECT_FLOAT_EQ(layout.bounceLength(), -80);
}

TEST(VerticalLayoutTest, DraggingBackThroughTheStartEndsTheElasticStateAndTheSameTouchTurnsPages) {
    VerticalLayout layout = makeLayout(Kind::Page, 5, 1);
    layout.touchBegan({100, 500});
    layout.touchMoved({100, 530});
    ASSERT_EQ(layout.bounceState(), eBounceState::DRAG);
    layout.touchMoved({100, 490});
    // At 490 the finger is 10 points below where it began. The offset stops at 0 and does not
    // become -10, because page 2 can be turned to in that direction.
    EXPECT_EQ(layout.bounceState(), eBounceState::NONE);
    EXPECT_FLOAT_EQ(layout.bounceLength(), 0);
    // The direction is that of the latest move; the threshold counts from the touch's start (500).
    layout.touchMoved({100, 455});
    // Counted from 530, the highest point of this touch, 455 would be 75 points away and would
    // turn the page.
    EXPECT_FALSE(layout.isAutoScrolling()) << "45 points from the start";
    layout.touchMoved({100, 449});
    EXPECT_TRUE(layout.isAutoScrolling()) << "51 points from the start";
}

TEST(VerticalLayoutTest, TheScrollViewHasNoUpwardElasticDragAndGoesBackWithoutTheSelectableTest) {
    VerticalLayout layout = makeLayout(Kind::Scroll, 5, 1);
    layout.setCanSelectFunc([](int index) { return index >= 4; });
    // Sampled after the setup's own pass. Comparing the counter also catches a needless pass that
    // would leave every position as it was.
    const std::uint64_t passes = layout.displayPasses();
    dragBy(layout, 300);
    frames(layout, 5);
    EXPECT_EQ(layout.bounceState(), eBounceState::NONE);
    EXPECT_FLOAT_EQ(layout.bounceLength(), 0);
    EXPECT_EQ(layout.displayPasses(), passes) << "an upward drag on page 1 does nothing at all";
    layout.touchEnded();

    layout.setCurPageIndex(4);
    frames(layout, 1);
    EXPECT_TRUE(layout.canTurnPrePage()) << "page 3 fails the test, yet going back is allowed";
    dragBy(layout, 60);
    EXPECT_TRUE(layout.isAutoScrolling());
    layout.touchEnded();
    frames(layout, 9);
    EXPECT_EQ(layout.getCurPageIndex(), 3);
}

TEST(VerticalLayoutTest, PagesAboveShrinkWindStackAndFadeAndThePageBelowFades) {
    VerticalLayout layout(Kind::Page, kPanelWidth);
    layout.visibleMinScale = 0.3f;
    for (int i = 0; i < 6; ++i) {
        layout.addItem({kPanelWidth, kItem});
    }
    layout.setCurPageIndex(2);
    layout.setBounceLength(20);  // every page 0.2 item heights higher
    layout.update(kFrame);
    // Above the place the scale is 1 - 0.175 times the distance in item heights. The x is the
    // centre times that scale for even pages, and times 2 minus it for odd ones: page 3 at 1.2
    // heights gets 0.79 and x 387.2, page 4 at 2.2 gets 0.615 and x 196.8.
    struct Row {
        int index;
        float x;
        float y;
        float scale;
        int opacity;
        bool visible;
    };
    // Page 2 stands 0.2 h above the place: scale 1 - 0.175 * 0.2; page 3 1.2 h up; page 4 2.2 h up (stacked
    // at 1.9 h, opacity 255 - 255 * 0.2); page 5 3.2 h up (hidden); page 1 0.8 h below (opacity 51).
    const std::vector<Row> rows{
        {1, 320, -80 + 50, 1, 51, true},
        {2, 320 * 0.965f, 20 + 50, 0.965f, 255, true},
        {3, 320 * (2 - 0.79f), 120 + 50, 0.79f, 255, true},
        {4, 320 * 0.615f, 190 + 50, 0.615f, 204, true},
        {5, 320 * (2 - 0.44f), 190 + 50, 0.44f, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        const VerticalLayout::Display& shown = layout.display(row.index);
        EXPECT_NEAR(shown.x, row.x, 1e-3);
        EXPECT_NEAR(shown.y, row.y, 1e-3);
        EXPECT_NEAR(shown.scale, row.scale, 1e-5);
        EXPECT_EQ(shown.visible, row.visible);
        // The opacity of a hidden page is left open, so the 0 in the row of page 5 is not
        // compared.
        if (row.visible) {
            EXPECT_EQ(shown.opacity, row.opacity);
        }
        EXPECT_EQ(shown.zOrder, 6 - row.index + 2) << "page 1 frontmost";
    }

    // Without the offset: one page above has scale 0.825 at 0.825 cx (even), the page one below is hidden.
    layout.setBounceLength(0);
    layout.setCurPageIndex(1);
    layout.update(kFrame);
    EXPECT_NEAR(layout.display(2).scale, 0.825f, 1e-5);
    EXPECT_NEAR(layout.display(2).x, 0.825f * 320, 1e-3);
    EXPECT_NEAR(layout.display(3).x, (2 - 0.65f) * 320, 1e-3) << "odd pages drift right";
    layout.setCurPageIndex(2);
    layout.update(kFrame);
    EXPECT_FALSE(layout.display(1).visible) << "a full item height down";
}

TEST(VerticalLayoutTest, TheScrollViewDrawsEveryPageAtFullDistanceAndPutsPageOneBehind) {
    VerticalLayout layout = makeLayout(Kind::Scroll, 5, 1);
    layout.visibleMinScale = 0.01f;
    // makeLayout has already spent its pass with the earlier minimum scale, so the page is set
    // once more before the update lays the items out.
    layout.setCurPageIndex(1);
    layout.update(kFrame);
    // Pages 2 to 5 keep the rule of the page view, item count minus index plus 2, which gives 5
    // down to 2. Page 1 would get 6 by it but takes 1.
    const std::vector<int> zOrders{1, 5, 4, 3, 2};
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        const VerticalLayout::Display& shown = layout.display(index);
        EXPECT_FLOAT_EQ(shown.y, static_cast<float>(index - 1) * kItem + kItem / 2);
        EXPECT_FLOAT_EQ(shown.x, 320);
        EXPECT_FLOAT_EQ(shown.scale, 1);
        EXPECT_TRUE(shown.visible);
        EXPECT_EQ(shown.opacity, 255);
        EXPECT_EQ(shown.zOrder, zOrders[static_cast<std::size_t>(index - 1)]);
    }
}

TEST(VerticalLayoutTest, BackdropsFollowThePagesWithinTheirRanges) {
    // A backdrop's y is the centre of page 1 divided by 500, times the height it has beyond the
    // panel. On page 3 that is -150 / 500 = -0.3, so -6 for 20 extra points and -60 for 200. On
    // page 1 the centre of 50 would give a positive y, which is cut to 0.
    struct Case {
        const char* name;
        Kind kind;
        int current;
        float bounce;
        engine::Vec2 background;  // 20 taller than the 500-point panel
        engine::Vec2 foreground;  // 200 taller
    };
    // Page 1's centre: 50 at page 1, -150 at page 3, -350 at page 5; n h = 500.
    const std::vector<Case> cases{
        {"page 1", Kind::Page, 1, 0, {320, 0}, {320, 0}},
        {"page 3", Kind::Page, 3, 0, {320, -6}, {320, -60}},
        {"page 5", Kind::Page, 5, 0, {320, -14}, {320, -140}},
        {"scroll pulled down", Kind::Scroll, 1, -1400, {320, -20}, {320, -540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerticalLayout layout = makeLayout(c.kind, 5, c.current);
        layout.setBounceLength(c.bounce);
        // Setting the page keeps the elastic offset, and the pulled-down case relies on it: -1400
        // moves the centre of page 1 from 50 to -1350.
        layout.setCurPageIndex(c.current);
        layout.update(kFrame);
        // The last argument picks the background's rule, which also stops at the extra height:
        // -1350 / 500 * 20 is -54 and is held at -20. The foreground has no such stop and reaches
        // -540.
        const engine::Vec2 background = layout.layerPosition(520, 500, true);
        const engine::Vec2 foreground = layout.layerPosition(700, 500, false);
        EXPECT_NEAR(background.x, c.background.x, 1e-3);
        EXPECT_NEAR(background.y, c.background.y, 1e-3);
        EXPECT_NEAR(foreground.y, c.foreground.y, 1e-3);
    }
    const VerticalLayout empty(Kind::Scroll, kPanelWidth);
    EXPECT_FLOAT_EQ(empty.layerPosition(700, 500, false).y, 0);
}

TEST(VerticalLayoutTest, ItemsListIndexesAndAnIdleViewDoesNoWork) {
    VerticalLayout layout(Kind::Page, kPanelWidth);
    layout.addItem({200, 80});
    layout.addItem({300, 300});
    EXPECT_FLOAT_EQ(layout.getItemSize().height, 80) << "the first item fixes the size";
    EXPECT_FLOAT_EQ(layout.getUnrealY(2), 80);
    layout.addItem({200, 80});
    layout.update(kFrame);
    const std::uint64_t passes = layout.displayPasses();
    // Valid indexes are 1 to 3 here. A call with another index is dropped whole: the page stays
    // and no layout is requested.
    for (const int index : {0, 4, -1}) {
        layout.setCurPageIndex(index);
        layout.scrollToPage(index);
        EXPECT_FALSE(layout.removeItemByIndex(index));
    }
    EXPECT_EQ(layout.getCurPageIndex(), 1);
    EXPECT_FALSE(layout.layoutRequested());
    frames(layout, 20);
    EXPECT_EQ(layout.displayPasses(), passes) << "an idle view lays nothing out";

    layout.setCurPageIndex(3);
    layout.setCurPageIndex(2);
    layout.addItem({200, 80});
    frames(layout, 5);
    EXPECT_EQ(layout.displayPasses(), passes + 1) << "changes of one frame are laid out once";

    ASSERT_TRUE(layout.removeItemByIndex(1));
    // The item now at 1 is the 300-point one, yet it stands 80 below page 2. The spacing stays
    // that of the very first item, even after that item is removed.
    EXPECT_FLOAT_EQ(layout.getUnrealY(1), -80) << "the gap closes: page 2 takes page 1's place";
    EXPECT_FLOAT_EQ(layout.getUnrealY(3), 80);
    // The list shrinks from three items to one while the current page is its last, so the index
    // has to follow at each removal, with no update in between.
    layout.setCurPageIndex(3);
    layout.removeItemByIndex(3);
    layout.removeItemByIndex(2);
    EXPECT_EQ(layout.getCurPageIndex(), 1) << "brought back into the shorter list";

    VerticalLayout none(Kind::Page, kPanelWidth);
    none.touchBegan({0, 0});
    none.touchMoved({0, 100});
    none.touchEnded();
    frames(none, 10);
    EXPECT_EQ(none.getCurPageIndex(), 1);
    EXPECT_FALSE(none.isAutoScrolling());
}

// ---- the views over a panel ----

class VerticalViewBindingTest : public common_testing::CommonTest {
  protected:
    void SetUp() override {
        CommonTest::SetUp();
        panel = engine::ui::Layout::create();
        panel->setContentSize({kPanelWidth, 500});
        // Raising the panel by 200 makes scene and panel coordinates differ, so mixing them up in
        // the binding would show.
        panel->setPosition(0, 200);
        scene->addChild(panel);
    }

    // Taking the view as a VerticalPageView lets this serve VerticalScrolView too. Each content
    // gets a plain child node so that a case can check that the opacity reaches below the content
    // itself.
    static void fill(VerticalPageView& view, int count) {
        for (int i = 0; i < count; ++i) {
            auto content = engine::ui::Layout::create();
            content->setContentSize({kPanelWidth, kItem});
            content->addChild(engine::Node::create());
            view.addItem(VerticalPageView::createItem({kPanelWidth, kItem}, content));
        }
    }

    // Time passes through the director, not through direct update calls, so a view moves only if
    // its own update is hooked to the running scene.
    static void run(double seconds) { engine::Director::get().runFor(seconds); }

    std::shared_ptr<engine::ui::Layout> panel;
};

TEST_F(VerticalViewBindingTest, TouchesOnThePanelTurnPagesAndTheNodesShowTheLayout) {
    auto view = VerticalPageView::create(panel);
    view->setVisibleMinScale(0.3f);
    fill(*view, 4);
    std::vector<int> turns;
    view->addEventListener([&](int index) { turns.push_back(index); });
    run(kFrame);
    PageItem* second = view->getItem(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getIdx(), 2);
    EXPECT_NEAR(second->getScale(), 0.825f, 1e-5);
    EXPECT_NEAR(second->getPositionX(), 0.825f * 320, 1e-3);
    EXPECT_EQ(second->getLocalZOrder(), 4);
    EXPECT_FALSE(view->getItem(4)->isVisible()) << "three item heights up";

    auto& touches = engine::ui::TouchDispatcher::get();
    touches.touchBegan({300, 600});
    touches.touchMoved({300, 540});
    touches.touchEnded({300, 540});
    run(0.5);
    EXPECT_EQ(turns, std::vector<int>{2});
    EXPECT_EQ(view->getCurPageIndex(), 2);
    EXPECT_NEAR(second->getPositionY(), kItem / 2, 1e-3);
    EXPECT_NEAR(second->getScale(), 1, 1e-5);
    EXPECT_FALSE(view->getItem(1)->isVisible()) << "a full item height down";
    // The offset lifts page 1 from 100 to 80 points below the place, so a fifth of the full 255
    // returns: 51.
    view->setBounceLength(20);
    view->setCurPageIndex(2);
    run(kFrame);
    EXPECT_TRUE(view->getItem(1)->isVisible());
    EXPECT_EQ(view->getItem(1)->getContainer()->getChildren().front()->getOpacity(), 51)
        << "the opacity reaches every node below the item";
}

TEST_F(VerticalViewBindingTest, ClearingKeepsTheBackdropsAndANewViewReplacesTheEarlierOne) {
    auto first = VerticalScrolView::create(panel);
    fill(*first, 3);
    auto background = engine::ui::Layout::create();
    background->setContentSize({640, 520});
    auto clouds = engine::ui::Layout::create();
    clouds->setContentSize({640, 700});
    first->setBackground(background);
    first->setFrontground(clouds);
    // This node is neither an item nor a backdrop, so its removal shows that clearing empties the
    // panel itself.
    panel->addChild(engine::Node::create());
    first->removeAllItems();
    EXPECT_EQ(first->getItemsNum(), 0);
    ASSERT_EQ(panel->getChildrenCount(), 2u) << "only the two backdrops stay";
    EXPECT_EQ(background->getParent(), panel.get());
    EXPECT_EQ(clouds->getLocalZOrder(), 100);
    first->updateLayer();
    EXPECT_EQ(clouds->getPosition(), (engine::Vec2{320, 0})) << "no items: at rest, half an item width in";

    auto second = VerticalScrolView::create(panel);
    // The second view was never given the backdrops, so to it they are ordinary children and go
    // with the rest.
    second->removeAllItems();
    EXPECT_EQ(panel->getChildrenCount(), 0u) << "the new view clears what the earlier one left";
    fill(*second, 3);
    // These calls leave the first view with a layout request. It stays pending after a frame while
    // the second view's is served, which shows whose update is running.
    first->setCurPageIndex(1);
    fill(*first, 1);
    run(kFrame);
    EXPECT_TRUE(first->layout().layoutRequested()) << "the earlier view's update no longer runs";
    EXPECT_FALSE(second->layout().layoutRequested());

    auto& touches = engine::ui::TouchDispatcher::get();
    touches.touchBegan({300, 600});
    touches.touchMoved({300, 300});
    run(kFrame);
    EXPECT_FLOAT_EQ(second->layout().bounceLength(), 0) << "page 2 can be turned: no elastic drag";
    EXPECT_TRUE(second->isAutoScrolling()) << "the touches reach the new view";
    touches.touchEnded({300, 300});
}

TEST_F(VerticalViewBindingTest, AnItemPressClicksUnlessTheViewScrolls) {
    auto view = VerticalPageView::create(panel);
    fill(*view, 3);
    run(kFrame);
    PageItem* item = view->getItem(1);
    std::vector<bool> clicks;
    item->addClickListener([&](PageItem* clicked, bool flag) {
        EXPECT_EQ(clicked, item);
        clicks.push_back(flag);
    });
    auto* widget = dynamic_cast<engine::ui::Widget*>(item->getContainer());
    ASSERT_NE(widget, nullptr);
    using engine::ui::TouchEventType;
    // Events go to the item directly and not through the dispatcher, so the touch itself cannot
    // start a scroll between press and release.
    item->onTouchEvent(widget, TouchEventType::Began);
    EXPECT_FLOAT_EQ(widget->getScale(), 1.1f);
    item->onTouchEvent(widget, TouchEventType::Ended);
    EXPECT_EQ(clicks, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(widget->getScale(), 1);

    item->onTouchEvent(widget, TouchEventType::Began);
    // The scroll starts while the item is held, so the release has to look at the view's state at
    // that moment. The scale must return to 1 even then, or the item would stay enlarged.
    view->scrollToPage(2);
    item->onTouchEvent(widget, TouchEventType::Ended);
    EXPECT_EQ(clicks.size(), 1u) << "no click while the view scrolls";
    EXPECT_FLOAT_EQ(widget->getScale(), 1);
}

}  // namespace
