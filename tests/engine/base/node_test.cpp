/*
 * Checks the node tree as a running program sees it: world coordinates, draw order, schedules and
 * actions, cloning, lookup, displayed colour, scene switches and event delivery. The tests share
 * the one Director that `Director::get()` returns, so each starts from a reset and leaves a reset
 * behind, in the fixture or by hand. Time moves only when a test calls `mainLoop` with a step in
 * seconds, which makes the number of callbacks and the elapsed times exact. A node's schedules run
 * while it hangs under the running scene, so tests attach nodes before they step frames.
 */
#include "engine/base/Node.h"
#include "engine/base/Action.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Node;
using engine::Scene;
using engine::Vec2;

class NodeTest : public ::testing::Test {
  protected:
    // The reset comes before the scene is made and run, so nothing a former test left in the
    // Director reaches this one.
    void SetUp() override {
        Director::get().reset();
        scene = Scene::create();
        Director::get().runWithScene(scene);
    }
    void TearDown() override { Director::get().reset(); }

    std::shared_ptr<Scene> scene;
};

TEST_F(NodeTest, WorldConversionGoesThroughEveryAncestor) {
    auto outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    auto inner = Node::create();
    inner->setContentSize({10, 10});
    // With a 10 by 10 size the anchor lies 5 in from each edge, so a position of (5,5) puts the
    // lower-left corner at the parent's origin and keeps the expected numbers simple.
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(5, 5);
    outer->addChild(inner);
    scene->addChild(outer);

    // inner's lower-left corner is at (0,0) in outer, scaled by 2 and moved by (100,50).
    EXPECT_EQ(inner->convertToWorldSpace({0, 0}), Vec2(100, 50));
    EXPECT_EQ(inner->convertToWorldSpace({10, 10}), Vec2(120, 70));
    // The way back undoes the move and then the scale: (110,60) less (100,50) is (10,10), halved
    // is (5,5).
    const Vec2 back = inner->convertToNodeSpace({110, 60});
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    EXPECT_EQ(inner->getWorldBoundingBox(), engine::Rect(100, 50, 20, 20));

    inner->setRotation(90);  // clockwise: +x goes to -y
    // The AR form measures from the anchor, which lies at (110,60) in the world. Turned clockwise,
    // (5,0) becomes (0,-5), doubled (0,-10), which gives (110,50).
    const Vec2 rotated = inner->convertToWorldSpaceAR({5, 0});
    EXPECT_NEAR(rotated.x, 110, 1e-3);
    EXPECT_NEAR(rotated.y, 50, 1e-3);
}

TEST_F(NodeTest, DrawOrderIsZOrderThenArrival) {
    auto parent = Node::create();
    std::vector<std::string> names = {"a", "b", "c", "d"};
    // "a" and "c" tie at 1, so only their order of arrival separates them; "d" comes last but
    // draws first with -1.
    const int zOrders[] = {1, 0, 1, -1};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto child = Node::create();
        child->setName(names[i]);
        parent->addChild(child, zOrders[i]);
    }
    std::vector<std::string> order;
    for (const auto& child : parent->sortedChildren()) {
        order.push_back(child->getName());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST_F(NodeTest, NodeRemovingItselfInsideItsOwnCallbackIsSafe) {
    auto self = std::make_shared<Node>();
    std::weak_ptr<Node> watch = self;
    int ran = 0;
    // The callback holds a raw pointer on purpose: a shared one would make the node own itself
    // through its schedule, and `watch` would never expire.
    self->scheduleUpdate([raw = self.get(), &ran](double) {
        ++ran;
        raw->removeFromParent();
        // Still alive here: the engine holds it through the callback.
        raw->setName("still here");
    });
    scene->addChild(self);
    // Drops the test's own reference, so that removal inside the callback takes the node from its
    // last owner outside the engine's hold for the call.
    self.reset();
    Director::get().mainLoop(0.1);
    // A second frame shows that the removed node's schedule does not fire again.
    Director::get().mainLoop(0.1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(watch.expired()) << "a removed node must be freed once its callback returns";
}

TEST_F(NodeTest, SchedulesPauseOffSceneAndDieWithCleanup) {
    auto node = Node::create();
    int ran = 0;
    node->scheduleUpdate([&](double) { ++ran; });
    Director::get().mainLoop(0.1);
    EXPECT_EQ(ran, 0) << "not on a running scene";
    scene->addChild(node);
    Director::get().mainLoop(0.1);
    EXPECT_EQ(ran, 1);
    // Passing false skips the cleanup, so the schedule survives and goes on when the node is added
    // again; the true further down drops it.
    node->removeFromParent(false);
    Director::get().mainLoop(0.1);
    EXPECT_EQ(ran, 1) << "paused while off the scene";
    scene->addChild(node);
    Director::get().mainLoop(0.1);
    EXPECT_EQ(ran, 2) << "resumed";
    node->removeFromParent(true);
    scene->addChild(node);
    Director::get().mainLoop(0.1);
    EXPECT_EQ(ran, 2) << "cleanup drops the schedule";
}

// Counts the time it was stepped; done after `duration`.
class Ticker : public engine::ActionInterval {
  public:
    explicit Ticker(double duration) : engine::ActionInterval(duration) {}
    void update(double) override {}
    // Only the duration goes into the copy, so a clone starts with no time elapsed.
    std::shared_ptr<engine::Action> clone() const override { return std::make_shared<Ticker>(duration_); }
};

TEST_F(NodeTest, PauseHoldsTheNodesOwnActionsAndSchedulesUntilResumed) {
    auto node = Node::create();
    auto child = Node::create();
    node->addChild(child);
    scene->addChild(node);
    int ran = 0;
    int childRan = 0;
    int delayed = 0;
    node->scheduleUpdate([&](double) { ++ran; });
    node->scheduleOnce([&] { ++delayed; }, 0.25);
    child->scheduleUpdate([&](double) { ++childRan; });
    // The cast relies on `runAction` handing back the action it was given. The raw pointers stay
    // good because the test steps 0.8 s in all, less than the 1.0 s duration, so neither action
    // ends before its last check.
    auto* ticker = static_cast<Ticker*>(node->runAction(std::make_shared<Ticker>(1.0)));
    auto* childTicker = static_cast<Ticker*>(child->runAction(std::make_shared<Ticker>(1.0)));
    Director::get().mainLoop(0.1);

    node->pause();
    // Five frames make 0.5 s, twice the 0.25 s wait, so a wait that ran on during the pause would
    // show in `delayed`.
    for (int i = 0; i < 5; ++i) {
        Director::get().mainLoop(0.1);
    }
    EXPECT_DOUBLE_EQ(ticker->getElapsed(), 0.1) << "the action keeps its time while paused";
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(delayed, 0) << "a paused wait does not run out";
    EXPECT_NEAR(childTicker->getElapsed(), 0.6, 1e-9) << "the children run on";
    EXPECT_EQ(childRan, 6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    node->resume();
    Director::get().mainLoop(0.1);
    EXPECT_NEAR(ticker->getElapsed(), 0.2, 1e-9);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(delayed, 0) << "0.2 s of the 0.25 s wait have passed";
    // The third unpaused frame brings the wait to 0.3 s, past 0.25 s, and it fires.
    Director::get().mainLoop(0.1);
    EXPECT_EQ(delayed, 1);
}

TEST_F(NodeTest, APausedNodeTakesNewActionsPausedAndStopStillDropsThem) {
    auto node = Node::create();
    scene->addChild(node);
    node->pause();
    node->runAction(std::make_shared<Ticker>(0.1));
    // One step of 0.5 s is five times the action's duration, so it would be finished here if the
    // pause did not hold it.
    Director::get().mainLoop(0.5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "run while paused, held until resumed";
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->runAction(std::make_shared<Ticker>(0.1));
    node->resume();
    Director::get().mainLoop(0.5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "resumed, the action runs to its end";
}

TEST_F(NodeTest, CloneKeepsNamesGeometryAndTree) {
    auto root = Node::create();
    root->setName("root");
    root->setPosition(3, 4);
    auto child = Node::create();
    child->setName("child");
    child->setTag(7);
    child->setVisible(false);
    root->addChild(child, 2);
    int cleanedUp = 0;
    root->addCleanupHook([&] { ++cleanedUp; });

    auto copy = root->clone();
    EXPECT_EQ(copy->getName(), "root");
    EXPECT_EQ(copy->getPosition(), Vec2(3, 4));
    Node* copiedChild = copy->getChildByName("child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_EQ(copiedChild->getTag(), 7);
    EXPECT_FALSE(copiedChild->isVisible());
    EXPECT_EQ(copiedChild->getLocalZOrder(), 2);
    // Cleanup runs on the copy alone: a hook carried over by `clone` would raise the count, while
    // the root's own hook has no reason to run.
    copy->cleanup();
    EXPECT_EQ(cleanedUp, 0) << "hooks are not copied";
}

TEST_F(NodeTest, LookupAndVisibilityInTree) {
    auto a = Node::create();
    auto b = Node::create();
    auto c = Node::create();
    a->setName("a");
    b->setName("b");
    c->setName("c");
    a->addChild(b);
    b->addChild(c);
    // `getChildByName` looks at direct children only, and "c" is a grandchild; `findDescendant`
    // goes deeper.
    EXPECT_EQ(a->getChildByName("c"), nullptr);
    EXPECT_EQ(a->findDescendant("c"), c.get());
    b->setVisible(false);
    // `isVisible` tells the node's own flag, which hiding the parent leaves alone;
    // `isVisibleInTree` takes the ancestors into account.
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isVisibleInTree());
    EXPECT_TRUE(a->isAncestorOf(c.get()));
}

TEST_F(NodeTest, CascadeOpacityAndColour) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascade by default";
    parent->setCascadeOpacityEnabled(true);
    // The opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 128}));
}

TEST(SceneSwitch, NewSceneEntersBeforeOldSceneExits) {
    Director::get().reset();
    std::vector<std::string> order;
    auto first = Scene::create();
    auto second = Scene::create();
    // `name` is captured by value because the parameter is gone once `watch` returns, while
    // `order` is shared by both listeners and so records one common sequence.
    auto watch = [&order](const std::string& name) {
        return [&order, name](engine::NodeEvent event) {
            if (event == engine::NodeEvent::Enter) {
                order.push_back(name + " enter");
            } else if (event == engine::NodeEvent::Exit) {
                order.push_back(name + " exit");
            }
        };
    };
    first->addNodeEventListener(watch("first"));
    second->addNodeEventListener(watch("second"));
    Director::get().runWithScene(first);
    Director::get().replaceScene(second);
    EXPECT_EQ(order, (std::vector<std::string>{"first enter", "second enter", "first exit"}));
    EXPECT_EQ(Director::get().getRunningScene(), second.get());
    // Comes after the checks, so that no event from the reset can alter the compared list, and
    // while `order` still lives, since the listeners write to it.
    Director::get().reset();
}

TEST(EventDispatch, PriorityOrderRemovalDuringDispatchAndNodeBinding) {
    Director::get().reset();
    auto& dispatcher = Director::get().eventDispatcher();
    std::vector<std::string> seen;
    // Declared ahead of the first listener, which captures it by reference; the real id is
    // assigned before the dispatch that reads it.
    engine::EventDispatcher::ListenerId late = 0;
    dispatcher.addCustomEventListener(engine::kAppEnterBackgroundEvent, [&](const std::any&) {
        seen.push_back("p1");
        dispatcher.removeListener(late);
    });
    dispatcher.addCustomEventListener(
        engine::kAppEnterBackgroundEvent, [&](const std::any&) { seen.push_back("p0"); }, 0);
    // Priority 2 puts this listener after the one that removes it, so the removal must take effect
    // within the dispatch already under way.
    late = dispatcher.addCustomEventListener(
        engine::kAppEnterBackgroundEvent, [&](const std::any&) { seen.push_back("late"); }, 2);
    dispatcher.dispatchCustomEvent(engine::kAppEnterBackgroundEvent);
    EXPECT_EQ(seen, (std::vector<std::string>{"p0", "p1"}));

    auto scene = Scene::create();
    Director::get().runWithScene(scene);
    auto owner = Node::create();
    int backKeys = 0;
    // Binding the listener to `owner` ties delivery to that node: no key arrives before it joins
    // the running scene, nor after it is removed and released.
    dispatcher.addKeyboardListener([&](engine::KeyCode key) { backKeys += key == engine::KeyCode::Back; },
                                   owner);
    dispatcher.dispatchKey(engine::KeyCode::Back);
    EXPECT_EQ(backKeys, 0) << "owner not on the running scene";
    scene->addChild(owner);
    dispatcher.dispatchKey(engine::KeyCode::Back);
    EXPECT_EQ(backKeys, 1);
    owner->removeFromParent();
    owner.reset();
    dispatcher.dispatchKey(engine::KeyCode::Back);
    EXPECT_EQ(backKeys, 1);
    Director::get().reset();
}

}  // namespace
