/*
 * Exercises a looping carousel with real touches on a 500 point wide panel. The ring keeps an
 * unsqueezed x for each item, read with getUnrealX, and derives the drawn position, scale and
 * opacity from the distance to the centre. A drag shifts the ring and may change the current item;
 * the release starts a glide that needs the Director to run before positions settle. Turns and
 * clicks arrive through listeners and are collected in the fixture.
 */
#include "CommonFixture.h"

#include "app/ui/common/PageViewEx.h"
#include "engine/ui/Layout.h"

#include <cmath>
#include <vector>

namespace {

using namespace common_testing;
using engine::ui::Layout;

constexpr float kPanelWidth = 500;  // centre 250
constexpr float kItemWidth = 100;   // with margin 5: slots of 110

// Each case calls build first, since panel and carousel are empty until then.
class CarouselTest : public CommonTest {
  protected:
    void build(int count) {
        panel = Layout::create();
        panel->setContentSize({kPanelWidth, 300});
        scene->addChild(panel);
        carousel = PageViewEx::create(panel);
        carousel->setItemMargin(5);
        carousel->visibleMinScale = 0.8f;
        carousel->visibleMinOpacity = 127;
        for (int i = 0; i < count; ++i) {
            auto item = Layout::create();
            item->setContentSize({kItemWidth, 100});
            // Anchored at the middle of its lower edge, an item at x 250 covers 200 to 300 and y 0
            // to 100, so a touch at (250, 50) hits the current one.
            item->setAnchorPoint({0.5f, 0});
            // The child lets a case see that opacity is passed on below the item.
            item->addChild(Layout::create());
            carousel->addItem(item);
        }
        carousel->addEventListener([this](eEventType type, int index) {
            EXPECT_EQ(type, eEventType::ET_TurnPage);
            turns.push_back(index);
        });
        carousel->addClickedListener([this](eEventType type, engine::ui::Widget* item) {
            EXPECT_EQ(type, eEventType::ET_Clicked);
            clicks.push_back(item);
        });
        // Makes item 1 current without reporting a turn, so turns is still empty when a case
        // begins.
        carousel->setCurPageIndex(1);
    }

    void moveBy(float dx) {
        auto& touches = engine::ui::TouchDispatcher::get();
        touches.touchBegan({250, 50});
        touches.touchMoved({250 + dx, 50});
        touches.touchEnded({250 + dx, 50});
    }

    std::shared_ptr<Layout> panel;
    std::shared_ptr<PageViewEx> carousel;
    std::vector<int> turns;
    std::vector<engine::ui::Widget*> clicks;
};

TEST_F(CarouselTest, FiveItemsStandTwoToEachSideOfTheCurrentOne) {
    build(5);
    // Slots are 110 apart around the centre: items 2 and 3 stand at 250 + 110 and 250 + 220, items
    // 4 and 5 wrap to 250 - 220 and 250 - 110.
    const std::vector<float> expected{250, 360, 470, 30, 140};
    for (int index = 1; index <= 5; ++index) {
        EXPECT_FLOAT_EQ(carousel->getUnrealX(index), expected[static_cast<std::size_t>(index - 1)]) << index;
    }
    engine::ui::Widget* second = carousel->getItem(2);
    // The unsqueezed x is 360, while the drawn one is about 342.
    EXPECT_NEAR(second->getPositionX(), 250 + 110 * std::pow(0.85, 1.1), 1e-3) << "distances are squeezed";
    EXPECT_NEAR(second->getPositionY(), 0.27 * 110, 1e-3) << "and lifted";
    // At 220 from the centre, with 250 as half the panel and 0.2 as the gap between full scale and
    // visibleMinScale, the scale is 0.824. Opacity works alike with 255 - 127 = 128: 255 - 112.64
    // gives 142.
    EXPECT_NEAR(carousel->getItem(3)->getScale(), 1 - 220 * 0.2 / 250, 1e-5);
    EXPECT_EQ(carousel->getItem(3)->getOpacity(), 142) << "255 - 220 * 128 / 250, on the item";
    EXPECT_EQ(carousel->getItem(3)->getChildren().front()->getOpacity(), 142) << "and below it";
    EXPECT_EQ(carousel->getItem(1)->getScale(), 1);
}

TEST_F(CarouselTest, AnItemPassingTheLeftEndReappearsRightOfTheRightmost) {
    build(5);
    engine::ui::TouchDispatcher::get().touchBegan({300, 50});
    // The ring shifts by 222 - 300 = -78. Item 3, the rightmost, lands at 470 - 78 = 392, and the
    // wrapped item 4 takes the slot after it.
    engine::ui::TouchDispatcher::get().touchMoved({222, 50});
    // Item 4 was leftmost at 30; 78 points further it is 0.7 of a slot beyond -47 and wraps.
    EXPECT_FLOAT_EQ(carousel->getUnrealX(4), 392 + 110);
    EXPECT_TRUE(turns.empty()) << "the current item is 0.78 of an item away: not yet the next one";
    engine::ui::TouchDispatcher::get().touchMoved({214, 50});
    EXPECT_EQ(turns, std::vector<int>{2}) << "0.86 of an item away: the next one is current";
    engine::ui::TouchDispatcher::get().touchEnded({214, 50});
    // The glide advances with the Director's clock; 0.3 seconds is enough to finish it.
    engine::Director::get().runFor(0.3);
    EXPECT_EQ(carousel->getCurPageIndex(), 2);
    EXPECT_NEAR(carousel->getUnrealX(2), 250, 1e-3) << "the glide puts the current item in the centre";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CarouselTest, FourItemsPutTheOppositeItemAwayFromTheCurrentItemsLean) {
    build(4);
    EXPECT_LT(carousel->getUnrealX(3), carousel->getCenter()) << "centred: the opposite item stays left";
    engine::ui::TouchDispatcher::get().touchBegan({250, 50});
    // With four items, item 3 is two slots away in both directions. Leaning 10 to the left puts it
    // at 240 + 220 = 460; the move to 260 flips it to 40 within the same touch.
    engine::ui::TouchDispatcher::get().touchMoved({240, 50});
    EXPECT_EQ(carousel->getWeightDirection(), eWeightDirection::WD_Left);
    EXPECT_FLOAT_EQ(carousel->getUnrealX(3), 240 + 220) << "right of the current item, at their distance";
    engine::ui::TouchDispatcher::get().touchMoved({260, 50});
    EXPECT_EQ(carousel->getWeightDirection(), eWeightDirection::WD_Right);
    EXPECT_FLOAT_EQ(carousel->getUnrealX(3), 260 - 220);
    engine::ui::TouchDispatcher::get().touchEnded({260, 50});
}

TEST_F(CarouselTest, ShortTouchesAreTapsAndLongerOnesAreNot) {
    build(5);
    struct Case {
        float dx;
        std::size_t clicks;
    };
    // A travel of 25 points still counts as a tap and 26 does not. Both are too short to change
    // the current item, so the ring returns to item 1.
    for (const Case& c : {Case{25, 1}, Case{26, 0}}) {
        SCOPED_TRACE(c.dx);
        clicks.clear();
        carousel->setCurPageIndex(1);
        moveBy(c.dx);
        ASSERT_EQ(clicks.size(), c.clicks);
        if (c.clicks == 1) {
            EXPECT_EQ(clicks.front(), carousel->getItem(1));
        }
        engine::Director::get().runFor(0.3);
        EXPECT_NEAR(carousel->getUnrealX(1), 250, 1e-3) << "a tap also glides the ring back";
    }
    clicks.clear();
    // Inside the panel, which is 300 high, but above the items, which are 100 high.
    engine::ui::tapAt({250, 290});
    EXPECT_TRUE(clicks.empty()) << "a tap that hits no item calls nothing";
}

TEST_F(CarouselTest, OverlappingItemsReportTheFirstInListOrder) {
    build(3);
    // Item 3 is laid over item 1 by hand at full scale, so the tap hits both and list order
    // decides.
    carousel->getItem(3)->setPosition(250, 0);
    carousel->getItem(3)->setScale(1);
    engine::ui::tapAt({250, 50});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.front(), carousel->getItem(1));
}

TEST_F(CarouselTest, AReleaseWithTheCurrentItemCentredEndsAtOnceWithoutATurn) {
    build(5);
    engine::ui::tapAt({250, 50});
    // A single frame is enough, as there is no distance left to glide.
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_FALSE(carousel->isAutoScrolling());
    EXPECT_TRUE(turns.empty());
}

TEST_F(CarouselTest, GlideKeepsItsFirstTargetWhileTheIndexChanges) {
    build(5);
    // Item 3 starts 220 to the right, so item 2 passes the centre first and becomes current on the
    // way. The glide must not aim anew at that point, or it would stop at item 2.
    carousel->scrollToPage(3);
    engine::Director::get().runFor(0.1, 0.01);
    EXPECT_TRUE(carousel->isAutoScrolling());
    engine::Director::get().runFor(0.15, 0.01);
    EXPECT_FALSE(carousel->isAutoScrolling());
    EXPECT_EQ(carousel->getCurPageIndex(), 3);
    EXPECT_EQ(turns, (std::vector<int>{2, 3})) << "each item reached on the way is reported";
    EXPECT_NEAR(carousel->getUnrealX(3), 250, 1e-3);
}

TEST_F(CarouselTest, ItemsAreAddedByPositionAndLookedUpInRange) {
    build(3);
    auto appended = Layout::create();
    carousel->addItem(appended, 3);
    EXPECT_EQ(carousel->getItem(4), appended.get()) << "an index equal to the count appends";
    auto inserted = Layout::create();
    carousel->addItem(inserted, 1);
    EXPECT_EQ(carousel->getItem(1), inserted.get());
    // Three items plus two make five, so index 6 is out of range and throws.
    EXPECT_THROW(carousel->getItem(6), engine::ScriptError);
    carousel->removeItem(inserted.get());
    EXPECT_EQ(carousel->getItemsNum(), 4);
    EXPECT_EQ(inserted->getParent(), nullptr);
}

}  // namespace
