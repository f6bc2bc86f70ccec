// The red-point registry: widgets bound to keys, lit and cleared by events from anywhere.

#include "TopBarFixture.h"

#include "app/global/EVT.h"
#include "app/scene/MainScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/RedPoint.h"

namespace topbartest {
namespace {

// Checks how red-point keys drive the visibility of widgets. A test binds nodes to keys, sends
// open and close events and looks at isVisible() or at the registry's list for a key. One widget
// may hang on several keys and one key may light several widgets. The registry keeps a lit state
// per binding, not per key, so the order of binding and opening matters.
class RedPointTest : public TopBarTest {
  protected:
    // A dot as a screen would make it: hidden until a key lights it.
    engine::Node* dot() {
        auto node = engine::Node::create();
        node->setVisible(false);
        // The registry does not keep nodes alive, so the fixture holds a reference; without it the
        // returned raw pointer would dangle at once.
        dots_.push_back(node);
        return node.get();
    }
    static void open(RedPoint::Key key) { EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, key); }
    static void shut(RedPoint::Key key) { EventManager::sendEvent(EVT::UI_RED_POINT_CLOSE, key); }

    std::vector<engine::Node::Ptr> dots_;
};

constexpr RedPoint::Key kA = 101;
constexpr RedPoint::Key kB = 102;

TEST_F(RedPointTest, AWidgetShowsWhileAnyOfItsKeysIsLit) {
    engine::Node* widget = dot();
    RedPoint::registRedPoint(widget, kA, kB);
    const struct {
        bool open;
        RedPoint::Key key;
        // Closing A leaves the widget visible because B is still lit, and closing B hides it. The
        // repeated close of B shows that closing an unlit key is harmless.
        bool visible;
    } steps[] = {
        {true, kA, true}, {true, kB, true}, {false, kA, true}, {false, kB, false}, {false, kB, false}};
    for (const auto& step : steps) {
        step.open ? open(step.key) : shut(step.key);
        EXPECT_EQ(widget->isVisible(), step.visible) << (step.open ? "open " : "close ") << step.key;
    }
}

TEST_F(RedPointTest, OneKeyLightsEveryWidgetBoundToItAndWindowIdsAreKeys) {
    engine::Node* friends = dot();
    engine::Node* more = dot();
    RedPoint::registRedPoint(friends, eUI::UI_Friend);
    RedPoint::registRedPoint(more, std::vector<RedPoint::Key>{RedPoint::key(eUI::UI_Friend), kB});
    // Only the first argument is read as the key; the further ones are ignored.
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, eUI::UI_Friend, "ignored", 3);
    EXPECT_TRUE(friends->isVisible());
    EXPECT_TRUE(more->isVisible());
    EXPECT_EQ(RedPoint::getRedPointWidget(RedPoint::key(eUI::UI_Friend)),
              (std::vector<engine::Node*>{friends, more}));
    EXPECT_TRUE(RedPoint::getRedPointWidget(999).empty());
    // A screen binding its dot again on a refresh does not list it twice.
    RedPoint::registRedPoint(friends, eUI::UI_Friend);
    EXPECT_EQ(RedPoint::getRedPointWidget(RedPoint::key(eUI::UI_Friend)),
              (std::vector<engine::Node*>{friends, more}));

    // Derived keys stay apart from the window id they start from.
    engine::Node* week = dot();
    // The second argument makes a key of its own, so lighting the plain window id does not light
    // this dot.
    RedPoint::registRedPoint(week, RedPoint::key(eUI::UI_SevenDayUI, RedPoint::kSevenDayFirstWeek));
    open(RedPoint::key(eUI::UI_SevenDayUI));
    EXPECT_FALSE(week->isVisible());
    open(RedPoint::key(eUI::UI_SevenDayUI, RedPoint::kSevenDayFirstWeek));
    EXPECT_TRUE(week->isVisible());
}

TEST_F(RedPointTest, AKeyLitBeforeItsWidgetIsBoundIsNotRemembered) {
    open(kA);
    engine::Node* widget = dot();
    RedPoint::registRedPoint(widget, kA);
    EXPECT_FALSE(widget->isVisible()) << "binding changed the visibility the screen gave";
    shut(kB);
    EXPECT_FALSE(widget->isVisible());

    // Binding again makes the key unlit for the widget; the visibility waits for the next report.
    open(kA);
    ASSERT_TRUE(widget->isVisible());
    // Rebinding resets A to unlit inside the registry but leaves the node visible. After B is
    // bound, opened and closed, no key is lit and the widget hides; had A stayed lit, it would
    // remain visible.
    RedPoint::registRedPoint(widget, kA);
    EXPECT_TRUE(widget->isVisible());
    RedPoint::registRedPoint(widget, kB);
    open(kB);
    shut(kB);
    EXPECT_FALSE(widget->isVisible()) << "A stayed lit through the second binding";
}

TEST_F(RedPointTest, ADeadWidgetIsSkippedAndBadKeysAreLogged) {
    engine::Node* alive = dot();
    {
        // This local holds the only reference, so the node dies at the end of the block while its
        // binding to A is still registered.
        auto gone = engine::Node::create();
        RedPoint::registRedPoint(gone.get(), kA);
    }
    RedPoint::registRedPoint(alive, kA);
    open(kA);
    EXPECT_TRUE(alive->isVisible());
    EXPECT_EQ(RedPoint::getRedPointWidget(kA), (std::vector<engine::Node*>{alive}));

    // Unlike the quick entries, red points take no names: a string key and an absent key are both
    // logged as errors.
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, std::string("UI_Friend"));
    EventManager::sendEvent(EVT::UI_RED_POINT_CLOSE);
    EXPECT_TRUE(client_.log().containsError("UI_RED_POINT_OPEN"));
    EXPECT_TRUE(client_.log().containsError("UI_RED_POINT_CLOSE"));

    // The direct update takes key and state pairs and shows the widget if at least one state is
    // true. The later call with a null widget passes if it simply returns.
    RedPoint::updateRedPointStatu(alive, {{kA, false}, {kB, false}});
    EXPECT_FALSE(alive->isVisible());
    RedPoint::updateRedPointStatu(alive, {{kA, false}, {kB, true}});
    EXPECT_TRUE(alive->isVisible());
    RedPoint::updateRedPointStatu(nullptr, {{kA, true}});
}

TEST_F(RedPointTest, LeavingTheMainSceneEmptiesTheRegistry) {
    client_.enterMainScene();
    // The fixture keeps this node alive across the scene change, so the empty result below comes
    // from the clearing and not from a dead widget.
    engine::Node* widget = dot();
    RedPoint::registRedPoint(widget, kA);
    client_.enterLoginScene();
    client_.enterMainScene();
    open(kA);
    EXPECT_FALSE(widget->isVisible()) << "a binding of the old main scene answered";
    EXPECT_TRUE(RedPoint::getRedPointWidget(kA).empty());
}

}  // namespace
}  // namespace topbartest
