/*
 * Drives a CCScrollMenu with swipes and taps and checks which items hold the left, middle and
 * right roles, where they stand and which events go out. build() creates the menu, adds numbered
 * items, subscribes and then calls startAni(). Events are logged as text, the name alone or with
 * the target's name after a colon, so one comparison covers kind, item and order. Most tests let
 * swipe() run a scroll to its end, while those that look at a scroll midway drag by hand and run
 * the clock in parts.
 */
#include "CommonFixture.h"

#include "app/ui/common/CCScrollMenu.h"
#include "engine/armature/ArmatureData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <string>
#include <vector>

namespace {

using namespace common_testing;
using engine::Vec2;

// The design size is 640 x 960, so the menu is 640 x 640; centred at (320, 320) its space is the world's.
// Items are 100 x 100 at scale 1: base scale 0.5, middle 0.85.
class ScrollMenuTest : public CommonTest {
  protected:
    // Item 1 starts in the middle, the second item on the right and, from three items on, the last
    // one on the left. items keeps them in the order added, so a test can still reach an item that
    // the menu has moved or hidden.
    void build(int count) {
        menu = CCScrollMenu::create();
        menu->setPosition(320, 320);
        scene->addChild(menu);
        for (int i = 0; i < count; ++i) {
            auto item = engine::ui::Layout::create();
            item->setContentSize({100, 100});
            // With the anchor in the middle, the positions compared in the tests are the items'
            // centres.
            item->setAnchorPoint({0.5f, 0.5f});
            item->setName("item" + std::to_string(i + 1));
            items.push_back(item);
            menu->addMenuItem(item);
        }
        menu->addAniOverEventListener([this](const CCScrollMenu::Event& event) {
            // touchBegan comes without a target and is logged as the bare name, so the pointer has
            // to be tested first.
            events.push_back(event.name + (event.target ? ":" + event.target->getName() : ""));
        });
        menu->startAni();
    }

    // A scroll is over within 0.4 s, so roles, positions and events are final on return. A
    // positive dx brings the left item to the middle, a negative one the right item.
    void swipe(float dx) {
        engine::ui::drag({320, 320}, {320 + dx, 320}, 3);
        engine::Director::get().runFor(0.4);
    }

    // Counts from 1, like getSelectPos(), and gives a raw pointer to compare with the menu's
    // getters.
    engine::Node* item(int index) const { return items[static_cast<std::size_t>(index - 1)].get(); }

    CCScrollMenu::Ptr menu;
    std::vector<engine::Node::Ptr> items;
    std::vector<std::string> events;
};

TEST_F(ScrollMenuTest, OneItemIgnoresSwipesAndReportsTaps) {
    menu = CCScrollMenu::create();
    scene->addChild(menu);
    auto only = engine::ui::Layout::create();
    only->setContentSize({100, 100});
    menu->addMenuItem(only);
    EXPECT_EQ(only->getNumberOfRunningActions(), 0u) << "its animation waits for startAni";
    menu->setPosition(320, 320);
    // The name is given after the item was added, which is early enough because the listener reads
    // it when an event arrives.
    only->setName("item1");
    items.push_back(only);
    menu->addAniOverEventListener([this](const CCScrollMenu::Event& event) {
        events.push_back(event.name + (event.target ? ":" + event.target->getName() : ""));
    });
    menu->startAni();
    EXPECT_EQ(only->getNumberOfRunningActions(), 1u) << "the bobbing runs";
    EXPECT_EQ(menu->getCurrentItem(), only.get());
    swipe(-100);
    swipe(100);
    EXPECT_EQ(menu->getCurrentItem(), only.get());
    EXPECT_FALSE(menu->isMoving());
    // Drops what the two swipes logged, so the list holds the tap's events alone.
    events.clear();
    engine::ui::tapAt({320, 295});
    EXPECT_EQ(events, (std::vector<std::string>{"touchBegan", "selected:item1"}));
}

TEST_F(ScrollMenuTest, TwoItemsTurnOnlyTowardsTheOtherAndNothingEnters) {
    build(2);
    // Two items cannot fill three roles, so one side stays empty, and it changes sides with each
    // turn.
    EXPECT_EQ(menu->getLeftItem(), nullptr);
    EXPECT_EQ(menu->getRightItem(), item(2));
    swipe(100);
    EXPECT_EQ(menu->getCurrentItem(), item(1)) << "no left item: a right swipe is ignored";
    swipe(-100);
    EXPECT_EQ(menu->getCurrentItem(), item(2));
    EXPECT_EQ(menu->getLeftItem(), item(1));
    EXPECT_EQ(menu->getRightItem(), nullptr);
    // 640 / 3 - 50 is about 163.3. An item that leaves the middle also goes back to the base scale
    // 0.5 and is darkened to 127.
    EXPECT_FLOAT_EQ(item(1)->getPositionX(), 640.0f / 3 - 50);
    EXPECT_FLOAT_EQ(item(1)->getScale(), 0.5f);
    EXPECT_EQ(item(1)->getColor(), (engine::Color3B{127, 127, 127}));
    EXPECT_EQ(item(2)->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(menu->getSelectPos(), 2);
    swipe(-100);
    EXPECT_EQ(menu->getCurrentItem(), item(2)) << "no right item now";
    swipe(100);
    EXPECT_EQ(menu->getCurrentItem(), item(1));
    EXPECT_EQ(menu->getRightItem(), item(2));
    EXPECT_EQ(menu->getLeftItem(), nullptr);
    EXPECT_EQ(events.back(), "scroll_end:item1");
}

TEST_F(ScrollMenuTest, InARingOfThreeACopyEntersWhileTheItemLeaves) {
    build(3);
    EXPECT_EQ(menu->getLeftItem(), item(3));
    // Not swipe(), which would run past the moment when the copy exists.
    engine::ui::drag({320, 320}, {200, 320}, 3);
    // Mid-scroll: the left item slides out while a copy of it comes in from the right edge.
    engine::Director::get().runFor(0.15);
    // Three items and one copy; the copy is needed because item 3 leaves on the left and enters on
    // the right in the same scroll.
    EXPECT_EQ(menu->getChildrenCount(), 4u);
    engine::Director::get().runFor(0.25);
    EXPECT_EQ(menu->getChildrenCount(), 3u) << "the copy is removed at the end";
    EXPECT_EQ(menu->getLeftItem(), item(1));
    EXPECT_EQ(menu->getCurrentItem(), item(2));
    EXPECT_EQ(menu->getRightItem(), item(3));
    // 640 * 2 / 3 + 50 is about 476.7, the mirror of the left place at 163.3 around the middle at
    // 320.
    EXPECT_FLOAT_EQ(item(3)->getPositionX(), 640.0f * 2 / 3 + 50) << "the item takes the copy's place";
    EXPECT_EQ(item(3)->getChildByName("animation") != nullptr, true);
}

TEST_F(ScrollMenuTest, WithFourOrMoreTheItemTwoPlacesOnEnters) {
    build(5);
    // With item 1 in the middle the roles go to items 5, 1 and 2, which leaves 3 and 4 hidden.
    EXPECT_FALSE(item(3)->isVisible()) << "items without a role wait hidden";
    swipe(-100);
    EXPECT_EQ(menu->getCurrentItem(), item(2));
    EXPECT_EQ(menu->getRightItem(), item(3));
    EXPECT_TRUE(item(3)->isVisible());
    EXPECT_FLOAT_EQ(item(5)->getPositionX(), -100) << "the old left item waits beyond the left edge";
    // The first swipe brings item 1 back to the middle and the second wraps round to item 5, whose
    // left neighbour is item 4.
    swipe(100);
    swipe(100);
    EXPECT_EQ(menu->getCurrentItem(), item(5));
    EXPECT_EQ(menu->getLeftItem(), item(4)) << "two places before the middle entered from the left";
    EXPECT_EQ(menu->getSelectPos(), 5);
}

TEST_F(ScrollMenuTest, NineteenPointsIsATapAndTwentyASwipe) {
    build(3);
    events.clear();
    // Moves 19 points, one short of a swipe. The clock still runs 0.4 s afterwards, so a scroll
    // started by mistake would have shown itself.
    engine::ui::drag({320, 295}, {339, 295}, 2);
    engine::Director::get().runFor(0.4);
    EXPECT_EQ(menu->getCurrentItem(), item(1));
    EXPECT_EQ(events, (std::vector<std::string>{"touchBegan", "selected:item1"}));
    events.clear();
    // At 20 points the release counts as a swipe to the right, so item 3 comes in from the left
    // and nothing is selected.
    engine::ui::drag({320, 295}, {340, 295}, 2);
    engine::Director::get().runFor(0.4);
    EXPECT_EQ(menu->getCurrentItem(), item(3));
    EXPECT_EQ(events, (std::vector<std::string>{"touchBegan", "scroll_end:item3"}));
}

TEST_F(ScrollMenuTest, ATouchDuringAScrollIsRefused) {
    build(4);
    engine::ui::drag({320, 320}, {200, 320}, 3);
    engine::Director::get().runFor(0.1);
    EXPECT_TRUE(menu->isMoving());
    // Clears the first drag's touchBegan. The second drag then adds none of its own, which shows
    // that the touch is refused before it is reported.
    events.clear();
    engine::ui::drag({320, 320}, {200, 320}, 3);
    engine::Director::get().runFor(0.4);
    EXPECT_EQ(events, std::vector<std::string>{"scroll_end:item2"}) << "no second scroll before scroll_end";
    EXPECT_EQ(menu->getSelectPos(), 2);
}

TEST_F(ScrollMenuTest, OverlappingShownItemsAreEachSelectedInRingOrder) {
    build(3);
    // Puts both side items on the tapped point, where the middle item already is. The events start
    // with the middle item and go on round the ring, although item 3 is moved here before item 2.
    item(3)->setPosition(320, 295);
    item(2)->setPosition(320, 295);
    events.clear();
    engine::ui::tapAt({320, 295});
    EXPECT_EQ(events,
              (std::vector<std::string>{"touchBegan", "selected:item1", "selected:item2", "selected:item3"}));
}

TEST_F(ScrollMenuTest, TheMenuDoesNotSwallowTouches) {
    auto button = engine::ui::Button::create();
    button->setContentSize({640, 960});
    button->setAnchorPoint({0, 0});
    int clicks = 0;
    button->addClickEventListener([&](engine::ui::Widget*) { ++clicks; });
    // Order -1 places the screen-wide button beneath the menu, so the click counts only if the
    // menu lets the touch through.
    scene->addChild(button, -1);
    build(3);
    engine::ui::tapAt({320, 295});
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(ScrollMenuTest, TheGlowDataIsFreedWhenTheMenuLeavesOnlyWhenAsked) {
    auto& armatures = engine::ArmatureDataManager::get();
    const std::string file = CCScrollMenu::kEffectFile;
    // An empty armature list is enough to make the file count as registered, so no real effect
    // data is loaded.
    ASSERT_TRUE(armatures.loadFromJsonText(file, R"({"armatures": []})"));
    build(2);
    ASSERT_TRUE(armatures.isFileRegistered(file));
    // The fixture's pointer keeps the menu alive after the removal, which allows adding it to the
    // scene again below.
    menu->removeFromParent();
    EXPECT_TRUE(armatures.isFileRegistered(file)) << "not freed without regOnEnterOrExit";
    scene->addChild(menu);
    // Called with the menu already back in the scene; the next removal then frees the data.
    menu->regOnEnterOrExit();
    menu->removeFromParent();
    EXPECT_FALSE(armatures.isFileRegistered(file));
}

}  // namespace
