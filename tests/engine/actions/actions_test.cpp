/*
 * Drives the action system through Director::mainLoop with hand-picked frame lengths and checks
 * what a node looks like after each batch of frames. The fixture puts one node on a running scene;
 * callbacks placed between the steps of an action append strings to a shared log, so one vector
 * comparison proves both which steps ran and in what order. Interruption cases and property cases
 * are tables fed to parameterized tests, while the easing curves are also checked as plain
 * functions. Actions advance only when frames are run, so each test first calls runAction, then
 * steps time, then looks at the log and the node.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Shared base of the tests here: one running scene, one node on it, and the log that the callbacks
// write to. The parameterized fixtures derive from it to get the same set-up.
class ActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Director is a singleton that outlives a test, so it is reset on both sides of each one.
        // Otherwise actions or a time scale set by one test could reach into the next.
        Director::get().reset();
        scene = Scene::create();
        Director::get().runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override {
        // The test of the throwing callback installs a handler that refers to a local vector.
        // Replacing it here keeps a later report from writing to a vector that no longer exists.
        setCrashHandler({});
        Director::get().reset();
    }

    // Each call to mainLoop is one frame of dt seconds. How time is cut up matters: frames(1, 0.9)
    // must cross several steps at once, while frames(27, 1.0 / 30) would reach them one after
    // another.
    static void frames(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            Director::get().mainLoop(dt);
        }
    }

    // Records its name and where the node stood when it fired.
    std::shared_ptr<CallFunc> mark(std::string name) {
        // The name is captured by value because the callback fires long after mark() has returned.
        // Position is read at firing time, so "a@100" proves that the move before the call had
        // already made its last update. A null target would be logged as -1.
        return CallFunc::create([this, name](Node* target) {
            calls.push_back(fmt::format("{}@{}", name, target ? target->getPositionX() : -1.0f));
        });
    }
    // Like mark(), but without the position, for tests that care about order and count alone.
    std::shared_ptr<CallFunc> record(std::string name) {
        return CallFunc::create([this, name] { calls.push_back(name); });
    }

    // The fixture keeps its own references to the scene and the node, so a test may take the node
    // off the scene and put it back without losing it.
    std::shared_ptr<Scene> scene;
    Node::Ptr node;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// The steps end at 0.5 s and 0.75 s, which are exact multiples of the 0.25 s frame. Frame 1 leaves
// the move half done at x = 50, frame 2 ends it and fires the first call, frame 3 ends the delay
// and fires the second.
TEST_F(ActionsTest, SequenceRunsStepsInOrderFrameByFrame) {
    node->runAction(Sequence::create(MoveTo::create(0.5, {100, 0}), mark("moved"), DelayTime::create(0.25),
                                     mark("done")));
    frames(1, 0.25);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_TRUE(calls.empty());
    frames(1, 0.25);
    EXPECT_EQ(calls, Calls{"moved@100"}) << "the move ends with its final update before the call fires";
    frames(1, 0.25);
    EXPECT_EQ(calls, (Calls{"moved@100", "done@100"}))
        << "a delay of 0.25 s ends in the frame that reaches it";
    // The finished action leaves the node's list within the same frame, not one frame later.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The nested sequence shares the outer timeline: "a" is due at 0.5 s, "b" at 0.7 s, "c" at 1.0 s
// and "d" at 6.0 s.
TEST_F(ActionsTest, LongFrameFinishesEveryCrossedStepInOrder) {
    node->runAction(
        Sequence::create(MoveTo::create(0.5, {100, 0}), mark("a"),
                         Sequence::create(DelayTime::create(0.2), mark("b"), MoveBy::create(0.3, {10, 0})),
                         mark("c"), DelayTime::create(5), mark("d")));
    // 0.9 s crosses "a" and "b" and gets 0.2 s into the MoveBy. "b" still reads 100, because the
    // calls fire in step order and the MoveBy has not touched the node by then.
    frames(1, 0.9);
    EXPECT_EQ(calls, (Calls{"a@100", "b@100"}));
    // The total is now 1.2 s, past the end of the MoveBy at 1.0 s, so "c" sees the full 110 and
    // the other 0.2 s goes to the long delay.
    frames(1, 0.3);
    EXPECT_EQ(calls, (Calls{"a@100", "b@100", "c@110"}));
    frames(1, 30);
    EXPECT_EQ(calls, (Calls{"a@100", "b@100", "c@110", "d@110"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Instant steps take no time, so a run of them must not cost a frame per step. A delay of zero
// counts as instant too: "5" fires in the same frame as "3" and "4".
TEST_F(ActionsTest, InstantStepsAllFireInTheFrameTheyAreReached) {
    node->runAction(Sequence::create(record("1"), record("2"), DelayTime::create(0.1), record("3"),
                                     record("4"), DelayTime::create(0), record("5")));
    EXPECT_TRUE(calls.empty()) << "nothing runs inside runAction";
    frames(1, 0.05);
    EXPECT_EQ(calls, (Calls{"1", "2"}));
    // The second frame brings the total to 0.1 s, the end of the delay, which releases everything
    // behind it.
    frames(1, 0.05);
    EXPECT_EQ(calls, (Calls{"1", "2", "3", "4", "5"}));
}

// One plain interval and one sequence of two halves run side by side, because the sequence also
// has to carry rounding over its inner boundary at 0.5 s.
TEST_F(ActionsTest, DurationEndsInItsLastFrameDespiteRounding) {
    // 30 frames of 1/30 s add up to a hair under 1 s, 24 frames of 1/24 s likewise.
    for (const int fps : {30, 24, 60}) {
        calls.clear();
        node->runAction(MoveTo::create(1, {100, 0}));
        node->runAction(Sequence::create(DelayTime::create(0.5), DelayTime::create(0.5), record("end")));
        // Stops one frame short: at 30 fps this is 29/30 s, about 0.967 s. Together with the
        // single frame below it pins the end to exactly one frame, neither early nor late.
        frames(fps - 1, 1.0 / fps);
        EXPECT_TRUE(calls.empty()) << fps << " fps: fired a frame early";
        frames(1, 1.0 / fps);
        EXPECT_EQ(calls, Calls{"end"}) << fps << " fps: must end in frame " << fps;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << fps << " fps";
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
        // Puts the node back at the start. Left at 100, the next round's MoveTo would pass its
        // position check without moving anything.
        node->setPosition(0, 0);
    }
}

// One way to cut a sequence short from within. The action is built by a factory, so a test makes
// its own instance when it runs instead of sharing one held in the table.
struct Interruption {
    const char* name;
    std::function<FiniteTimeActionPtr()> make;
    // Selects the expected outcome: true means the node must be freed, false means it lives on
    // with no actions and unmoved.
    bool removesNode;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages; without it the struct would appear as raw bytes.
void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

// ActionsTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class InterruptionTest : public ActionsTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptionTest, NothingAfterTheInterruptionRuns) {
    std::weak_ptr<Node> weak;
    {
        // The local shared pointer ends with this block, which leaves the scene as the owner. Only
        // then does an expired weak pointer show that the removal freed the node.
        auto victim = Node::create();
        scene->addChild(victim);
        weak = victim;
        Action* running = victim->runAction(Sequence::create(
            record("before"), GetParam().make(), record("after"), MoveBy::create(1, {10, 0}), record("end")));
        // The tag belongs to the whole sequence, so the stopActionByTag(7) case stops the very
        // action it is being called from.
        running->setTag(7);
    }
    // Two seconds are enough for every case to reach "after" if the interruption failed to hold:
    // the longest inserted action, the Spawn with its 2 s delay, ends at that point.
    frames(60, 1.0 / 30);
    EXPECT_EQ(calls, Calls{"before"});
    if (GetParam().removesNode) {
        EXPECT_TRUE(weak.expired()) << "the removed node must be freed once the frame is over";
    } else {
        ASSERT_FALSE(weak.expired());
        // The MoveBy behind the interruption would have shifted x, so 0 shows that it never made
        // progress.
        EXPECT_FLOAT_EQ(weak.lock()->getPositionX(), 0);
        EXPECT_EQ(weak.lock()->getNumberOfRunningActions(), 0u);
    }
}

// The last argument turns the case name into the test name, giving
// Sequence/InterruptionTest.NothingAfterTheInterruptionRuns/RemoveSelf. GoogleTest needs these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequence, InterruptionTest,
    ::testing::Values(
        Interruption{"CallFuncRemovesNode",
                     [] { return CallFunc::create([](Node* n) { n->removeFromParent(); }); }, true},
        Interruption{"RemoveSelf", [] { return RemoveSelf::create(); }, true},
        Interruption{"CallFuncStopsAllActions",
                     [] { return CallFunc::create([](Node* n) { n->stopAllActions(); }); }, false},
        Interruption{"CallFuncStopsByTag",
                     [] { return CallFunc::create([](Node* n) { n->stopActionByTag(7); }); }, false},
        Interruption{"RemovalDeepInsideNestedActions",
                     [] {
                         // The removal happens at 0.1 s, three levels down. It has to end the two
                         // repeats still to come, the 2 s delay running beside them and the outer
                         // sequence, not just the innermost one.
                         return Spawn::create(
                             DelayTime::create(2),
                             Repeat::create(
                                 Sequence::create(DelayTime::create(0.1),
                                                  CallFunc::create([](Node* n) { n->removeFromParent(); })),
                                 3));
                     },
                     true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Covers the two ways of leaving the scene: without cleanup the actions keep their progress and
// wait, with cleanup they are dropped for good.
TEST_F(ActionsTest, ActionsDieWithTheirNodeAndPauseWhileItIsDetached) {
    node->runAction(Sequence::create(DelayTime::create(1), record("paused one")));
    frames(15, 1.0 / 30);
    // Passing false skips the cleanup. 15 frames, or 0.5 s, of the delay have been used up, and
    // that progress must survive the 2 s spent off the scene.
    node->removeFromParent(false);
    frames(60, 1.0 / 30);
    EXPECT_TRUE(calls.empty()) << "a detached node's actions wait";
    scene->addChild(node);
    // 15 + 14 = 29 frames on the scene, one short of the full second; the next frame completes it.
    frames(14, 1.0 / 30);
    EXPECT_TRUE(calls.empty());
    frames(1, 1.0 / 30);
    EXPECT_EQ(calls, Calls{"paused one"}) << "half a second before, half after";

    node->runAction(Sequence::create(DelayTime::create(1), record("cancelled")));
    frames(10, 1.0 / 30);
    // The default argument cleans up. The fixture's own pointer keeps the node alive, so it can go
    // back on the scene and show that the action does not resume.
    node->removeFromParent();
    scene->addChild(node);
    frames(60, 1.0 / 30);
    EXPECT_EQ(calls, Calls{"paused one"}) << "cleanup cancels: the call never fires";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, AnActionThatHoldsTheLastReferenceToItsNodeCanEndAndDropIt) {
    // The node lives only in the actions' captures: once they are done and dropped, the node dies, and its
    // destructor comes back to the action list while the finished actions are being cleared. Two nodes, so
    // that the list still holds an entry when that happens.
    for (int k = 0; k < 2; ++k) {
        Node::Ptr held = Node::create();
        scene->addChild(held);
        // The callback owns the node it acts on. Since removeFromParent(false) leaves the actions
        // in place, the capture is released when the finished action is dropped, and not by the
        // removal itself.
        held->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([held, this] {
                                             calls.push_back("done");
                                             held->removeFromParent(false);
                                         })));
    }
    node->runAction(Sequence::create(DelayTime::create(1), record("later")));
    // The delay ends in frame 3 of 6; the frames after that run on a list from which the two
    // actions have just been cleared.
    frames(6, 1.0 / 30);
    EXPECT_EQ(calls, (Calls{"done", "done"}));
    frames(30, 1.0 / 30);
    EXPECT_EQ(calls, (Calls{"done", "done", "later"})) << "the other node's action still runs";
}

// Each case counts how often a callback fires in a given number of frames. Time left over when a
// round ends must go into the next round, or long frames would lose rounds.
TEST_F(ActionsTest, RepeatCountsAndCarriesLongFramesOver) {
    struct Case {
        const char* name;
        // Takes the callback to count with and returns a new action around it, so a case does not
        // need to know about the counter.
        std::function<std::shared_ptr<Action>(std::function<void()>)> make;
        double frameSeconds;
        int frameCount;
        int expected;
    };
    // One round that lasts the given time and then ticks. Most cases repeat this.
    const auto delayThen = [](double seconds, std::function<void()> tick) {
        return Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(tick)));
    };
    // For example, rounds of 0.3 s in five frames of 0.25 s end at 0.3, 0.6, 0.9 and 1.2 s, so 4
    // fit into 1.25 s; starting each round afresh at a frame border would give only 2. As the tail
    // of a sequence, 1.0 s minus the 0.5 s delay leaves five rounds of 0.1 s. An instant repeated
    // for ever has no length to use up the frame, so it is held to one run per frame.
    const std::vector<Case> cases = {
        {"Repeat 3 frame by frame", [&](auto tick) { return Repeat::create(delayThen(0.1, tick), 3); },
         1.0 / 30, 30, 3},
        {"Repeat 3 in one long frame", [&](auto tick) { return Repeat::create(delayThen(0.1, tick), 3); }, 10,
         1, 3},
        {"Repeat of an instant", [](auto tick) { return Repeat::create(CallFunc::create(tick), 4); }, 0.01, 3,
         4},
        {"Repeat 0 times", [](auto tick) { return Repeat::create(CallFunc::create(tick), 0); }, 0.1, 3, 0},
        {"RepeatForever keeps the remainder",
         [&](auto tick) { return RepeatForever::create(delayThen(0.3, tick)); }, 0.25, 5, 4},
        {"RepeatForever in one long frame",
         [&](auto tick) { return RepeatForever::create(delayThen(0.1, tick)); }, 1.0, 1, 10},
        {"RepeatForever of an instant: once a frame",
         [](auto tick) { return RepeatForever::create(CallFunc::create(tick)); }, 0.1, 5, 5},
        {"RepeatForever as the tail of a Sequence",
         [&](auto tick) {
             return Sequence::create(DelayTime::create(0.5), RepeatForever::create(delayThen(0.1, tick)));
         },
         0.1, 10, 5},
    };
    for (const Case& c : cases) {
        int count = 0;
        auto target = Node::create();
        scene->addChild(target);
        target->runAction(c.make([&count] { ++count; }));
        frames(c.frameCount, c.frameSeconds);
        EXPECT_EQ(count, c.expected) << c.name;
        // The endless cases are still running here. Removing the node cancels them before `count`,
        // which the callback holds by reference, goes out of scope.
        target->removeFromParent();
    }
}

// The two factors multiply, so an action of 1 s needs 30 / (timeScale * speed) frames, rounded up.
TEST_F(ActionsTest, TimeScaleAndSpeedShortenTheWait) {
    struct Case {
        double timeScale;
        double speed;
        int framesToEnd;  // at 30 fps, for an action of 1 s
    };
    // With speed 4 the result is 7.5, hence 8 frames: after 7 frames 0.933 s of action time have
    // passed, after 8 frames 1.067 s.
    for (const Case c : {Case{1, 1, 30}, Case{2, 1, 15}, Case{0.5, 1, 60}, Case{1, 4, 8}, Case{2, 2, 8}}) {
        Director::get().scheduler().setTimeScale(c.timeScale);
        calls.clear();
        // Speed wraps the whole sequence, so the call at its end has to come earlier along with
        // the move.
        node->runAction(Speed::create(Sequence::create(MoveTo::create(1, {90, 0}), record("end")), c.speed));
        frames(c.framesToEnd - 1, 1.0 / 30);
        EXPECT_TRUE(calls.empty()) << "scale " << c.timeScale << " speed " << c.speed;
        frames(1, 1.0 / 30);
        EXPECT_EQ(calls, Calls{"end"}) << "scale " << c.timeScale << " speed " << c.speed;
        EXPECT_FLOAT_EQ(node->getPositionX(), 90);
        node->setPosition(0, 0);
    }
}

// A Spawn lasts as long as its longest part. The parts end at 0.2, 0.4 and 0.5 s, so the step
// behind it fires at 0.5 s, in the same frame as "long".
TEST_F(ActionsTest, SpawnEndsEachPartOnItsOwnTime) {
    node->runAction(Sequence::create(
        Spawn::create(Sequence::create(DelayTime::create(0.2), record("short")),
                      Sequence::create(DelayTime::create(0.5), record("long")), FadeOut::create(0.4)),
        record("spawn done")));
    frames(2, 0.1);
    EXPECT_EQ(calls, Calls{"short"});
    // At 0.4 s the fade is complete although the Spawn is still running, so a short part reaches
    // its final value without waiting for the others.
    frames(2, 0.1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(calls, Calls{"short"});
    frames(1, 0.1);
    EXPECT_EQ(calls, (Calls{"short", "long", "spawn done"}));
}

// The MoveBy is relative, so the two results show that each copy took its start from its own node:
// 0 + 10 and 100 + 10. The cloned call also receives the clone's node as its target.
TEST_F(ActionsTest, CloneRunsIndependently) {
    auto original = Sequence::create(MoveBy::create(0.5, {10, 0}), mark("x"));
    auto other = Node::create();
    other->setPosition(100, 0);
    scene->addChild(other);
    node->runAction(original);
    other->runAction(original->clone());
    frames(20, 1.0 / 30);
    EXPECT_EQ(calls, (Calls{"x@10", "x@110"}));
}

// An exception from a script callback must not escape from the frame loop or stall the sequence.
// It reaches the crash handler once, and the step counts as done.
TEST_F(ActionsTest, ThrowingCallFuncIsReportedAndTheSequenceGoesOn) {
    std::vector<std::string> crashes;
    setCrashHandler([&](const std::string& message, const std::string&) { crashes.push_back(message); });
    node->runAction(
        Sequence::create(CallFunc::create([] { throw ScriptError("bad handler"); }), record("after")));
    // The first frame already runs both steps. The other two would expose a throwing step that is
    // tried again, or an "after" that fires twice.
    frames(3, 0.1);
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_NE(crashes[0].find("bad handler"), std::string::npos);
    EXPECT_EQ(calls, Calls{"after"}) << "the rest runs exactly once";
}

// Property checks at half time and at the end; frames of 0.05 s.
struct PropertyCase {
    const char* name;
    // Runs on the node before the action starts, so the action picks up its start values from
    // here.
    std::function<void(Node&)> setup;
    std::function<FiniteTimeActionPtr()> make;
    // Reads the property under test as a list of floats, which lets one comparison serve
    // positions, colours and flags alike.
    std::function<std::vector<float>(const Node&)> probe;
    std::vector<float> atHalf;
    std::vector<float> atEnd;
};
void PrintTo(const PropertyCase& propertyCase, std::ostream* out) {
    *out << propertyCase.name;
}

std::vector<float> position(const Node& n) {
    return {n.getPositionX(), n.getPositionY()};
}
std::vector<float> scale(const Node& n) {
    return {n.getScaleX(), n.getScaleY()};
}
std::vector<float> opacity(const Node& n) {
    return {static_cast<float>(n.getOpacity())};
}
std::vector<float> color(const Node& n) {
    return {static_cast<float>(n.getColor().r), static_cast<float>(n.getColor().g),
            static_cast<float>(n.getColor().b)};
}
std::vector<float> visible(const Node& n) {
    return {n.isVisible() ? 1.0f : 0.0f};
}
// Reduces equivalent angles to one value. Adding 360 first lifts small negative angles, as fmod
// keeps the sign of its argument: -10 becomes 350, and 360 becomes 0.
std::vector<float> rotation360(const Node& n) {
    const float wrapped = std::fmod(n.getRotation() + 360.0f, 360.0f);
    return {wrapped};
}

class PropertyTest : public ActionsTest, public ::testing::WithParamInterface<PropertyCase> {};

// The actions in the table last at most 1 s, so 10 frames of 0.05 s reach the middle and 10 more
// the end.
TEST_P(PropertyTest, HalfwayAndEnd) {
    const PropertyCase& c = GetParam();
    c.setup(*node);
    node->runAction(c.make());
    // ASSERT_EQ returns from this lambda alone. That is enough to keep the loop from reading past
    // the end of `actual` when the sizes differ.
    const auto expectNear = [&](const std::vector<float>& expected, const char* when) {
        const std::vector<float> actual = c.probe(*node);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], 1e-3) << when << ", value " << i;
        }
    };
    frames(10, 0.05);
    expectNear(c.atHalf, "at half time");
    frames(10, 0.05);
    expectNear(c.atEnd, "at the end");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// For cases that start from a new node: at the origin, scale 1, opaque, white and visible.
const auto noSetup = [](Node&) {};

// Expected values are worked out by hand. ScaleBy multiplies, so 2 goes to 4 by way of 3. RotateTo
// from 350 to 10 covers 20 degrees upwards and stands at 0 halfway, not at 180. Opacity and colour
// are whole numbers: half of 255 is 127.5 and is expected as 128. FadeIn starts from the opacity
// it finds, so 55 to 255 passes 155.
INSTANTIATE_TEST_SUITE_P(
    Intervals, PropertyTest,
    ::testing::Values(
        PropertyCase{"MoveBy",
                     [](Node& n) { n.setPosition(5, 5); },
                     [] {
                         return MoveBy::create(1, {10, 20});
                     },
                     position,
                     {10, 15},
                     {15, 25}},
        PropertyCase{"JumpByHopsAndLands",
                     noSetup,
                     [] {
                         // A single hop of height 50 is at its peak at half time, over the middle
                         // of the 100 covered, and is back on the ground at the end.
                         return JumpBy::create(1, {100, 0}, 50, 1);
                     },
                     position,
                     {50, 50},
                     {100, 0}},
        PropertyCase{"JumpToThreeHops",
                     noSetup,
                     [] {
                         // Half time falls in the middle of the second of three hops, so the full
                         // height adds to half the climb: 35 + 50 = 85.
                         return JumpTo::create(1, {0, 70}, 50, 3);
                     },
                     position,
                     {0, 85},
                     {0, 70}},
        PropertyCase{"MoveAndJumpStack",
                     noSetup,
                     [] {
                         // Both actions write to the position. Each has to add its own share
                         // instead of storing an absolute value, or the later one would wipe out
                         // the x or the y of the other.
                         return Spawn::create(MoveBy::create(1, {100, 0}), JumpBy::create(1, {0, 0}, 50, 1));
                     },
                     position,
                     {50, 50},
                     {100, 0}},
        PropertyCase{"BezierBy",
                     noSetup,
                     [] {
                         // A cubic curve weighs its four points 1/8, 3/8, 3/8 and 1/8 at half
                         // time: x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75. The points are
                         // relative to the start.
                         return BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}});
                     },
                     position,
                     {50, 75},
                     {100, 0}},
        PropertyCase{"BezierToFromElsewhere",
                     [](Node& n) { n.setPosition(100, 0); },
                     [] {
                         // The same arch mirrored, with absolute points. Taken as relative, they
                         // would end at (100, 0) instead of the origin.
                         return BezierTo::create(1, {{100, 100}, {0, 100}, {0, 0}});
                     },
                     position,
                     {50, 75},
                     {0, 0}},
        PropertyCase{
            "ScaleToUniform", noSetup, [] { return ScaleTo::create(1, 2); }, scale, {1.5, 1.5}, {2, 2}},
        PropertyCase{
            "ScaleToXY", noSetup, [] { return ScaleTo::create(1, 2, 0); }, scale, {1.5, 0.5}, {2, 0}},
        PropertyCase{"ScaleByMultiplies",
                     [](Node& n) { n.setScale(2); },
                     [] { return ScaleBy::create(1, 2); },
                     scale,
                     {3, 3},
                     {4, 4}},
        PropertyCase{"RotateToTakesTheShortWay",
                     [](Node& n) { n.setRotation(350); },
                     [] { return RotateTo::create(1, 10); },
                     rotation360,
                     {0},
                     {10}},
        PropertyCase{"RotateBy",
                     [](Node& n) { n.setRotation(30); },
                     [] { return RotateBy::create(1, 90); },
                     [](const Node& n) { return std::vector<float>{n.getRotation()}; },
                     {75},
                     {120}},
        PropertyCase{"FadeOut", noSetup, [] { return FadeOut::create(1); }, opacity, {128}, {0}},
        PropertyCase{"FadeInFromCallerStart",
                     [](Node& n) { n.setOpacity(55); },
                     [] { return FadeIn::create(1); },
                     opacity,
                     {155},
                     {255}},
        PropertyCase{"FadeTo", noSetup, [] { return FadeTo::create(1, 55); }, opacity, {155}, {55}},
        PropertyCase{"TintTo",
                     noSetup,
                     [] { return TintTo::create(1, 0, 100, 255); },
                     color,
                     {128, 178, 255},
                     {0, 100, 255}},
        PropertyCase{"TintByClamps",
                     [](Node& n) {
                         // Blue would be 275 at half time and 300 at the end, and is held at 255
                         // instead of wrapping round. Red falls from 200 by way of 150 to 100.
                         n.setColor({200, 100, 250});
                     },
                     [] { return TintBy::create(1, -100, 0, 50); },
                     color,
                     {150, 100, 255},
                     {100, 100, 255}},
        PropertyCase{"RepeatedMoveByKeepsGoing",
                     noSetup,
                     [] {
                         // The second round starts where the first ended, so the moves add up to
                         // 20 instead of replaying the first 10.
                         return Repeat::create(MoveBy::create(0.5, {10, 0}), 2);
                     },
                     position,
                     {10, 0},
                     {20, 0}},
        PropertyCase{"Hide",
                     noSetup,
                     [] { return Sequence::create(DelayTime::create(0.75), Hide::create()); },
                     visible,
                     {1},
                     {0}},
        PropertyCase{"Show",
                     [](Node& n) { n.setVisible(false); },
                     [] { return Sequence::create(DelayTime::create(0.75), Show::create()); },
                     visible,
                     {0},
                     {1}},
        PropertyCase{"ToggleVisibility",
                     noSetup,
                     [] {
                         // The first toggle hides the node in the first frame. The delay of 0.75 s
                         // puts the second one between the two checks, as in the Hide and Show
                         // cases.
                         return Sequence::create(ToggleVisibility::create(), DelayTime::create(0.75),
                                                 ToggleVisibility::create());
                     },
                     visible,
                     {0},
                     {1}},
        PropertyCase{"Place",
                     noSetup,
                     [] {
                         return Sequence::create(Place::create({3, 4}), DelayTime::create(0.75),
                                                 Place::create({7, 8}));
                     },
                     position,
                     {3, 4},
                     {7, 8}},
        PropertyCase{"EaseBackOutEndsOnTarget",
                     noSetup,
                     [] {
                         // The curve is at 1.0876975 at half time, so the node overshoots to
                         // 108.770 and then comes back to the target.
                         return EaseBackOut::create(MoveTo::create(1, {100, 0}));
                     },
                     position,
                     {108.770f, 0},
                     {100, 0}},
        PropertyCase{"EaseOverASequence",
                     noSetup,
                     [] {
                         // The curve bends the time of the whole sequence: at rate 2 half time
                         // maps to 0.25, which is the middle of the first move, so x is 50 and y
                         // has not begun to change.
                         return EaseIn::create(
                             Sequence::create(MoveTo::create(0.5, {100, 0}), MoveTo::create(0.5, {100, 100})),
                             2);
                     },
                     position,
                     {50, 0},
                     {100, 100}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A plain TEST, since the curves are pure functions and need neither a scene nor frames.
TEST(EasingCurves, EndpointsAreExactAndMidpointsMatchTheCurve) {
    struct Curve {
        const char* name;
        std::function<double(double)> curve;
        double atQuarter;
        double atHalf;
    };
    using namespace engine::easing;
    // Most Out curves mirror their In partner, 1 - in(1 - t): backOut at half is 1 + 0.0876975.
    // The curves with a rate are powers instead: easeOut with rate 2 is the square root, so 0.25
    // gives 0.5.
    const std::vector<Curve> curves = {
        {"linear", linear, 0.25, 0.5},
        {"easeIn rate 2", [](double t) { return easeIn(t, 2); }, 0.0625, 0.25},
        {"easeOut rate 2", [](double t) { return easeOut(t, 2); }, 0.5, 0.7071067811865476},
        {"easeInOut rate 2", [](double t) { return easeInOut(t, 2); }, 0.125, 0.5},
        {"sineIn", sineEaseIn, 0.07612046748871326, 0.2928932188134524},
        {"sineOut", sineEaseOut, 0.3826834323650898, 0.7071067811865476},
        {"sineInOut", sineEaseInOut, 0.1464466094067262, 0.5},
        {"quadIn", quadEaseIn, 0.0625, 0.25},
        {"quadOut", quadEaseOut, 0.4375, 0.75},
        {"quadInOut", quadEaseInOut, 0.125, 0.5},
        {"expoIn", expoEaseIn, 0.005524271728019903, 0.03125},
        {"expoOut", expoEaseOut, 0.8232233047033631, 0.96875},
        {"expoInOut", expoEaseInOut, 0.015625, 0.5},
        {"backIn", backEaseIn, -0.0641365625, -0.0876975},
        {"backOut", backEaseOut, 0.8174096875, 1.0876975},
        {"backInOut", backEaseInOut, -0.09968184375, 0.5},
        {"elasticIn", [](double t) { return elasticEaseIn(t, 0.3); }, -0.005524271728019903, -0.015625},
        {"elasticOut", [](double t) { return elasticEaseOut(t, 0.3); }, 0.9116116523516815, 1.015625},
        {"elasticInOut", [](double t) { return elasticEaseInOut(t, 0.3); }, -0.0078125, 0.5},
        {"bounceIn", bounceEaseIn, 0.02734375, 0.234375},
        {"bounceOut", bounceEaseOut, 0.47265625, 0.765625},
        {"bounceInOut", bounceEaseInOut, 0.1171875, 0.5},
    };
    for (const Curve& c : curves) {
        EXPECT_EQ(c.curve(0), 0.0) << c.name;
        EXPECT_EQ(c.curve(1), 1.0) << c.name << ": an eased action must land exactly on its target";
        // Time outside 0..1 is clamped, but the result is not: the back and elastic curves go
        // below 0 or above 1 on the way.
        EXPECT_EQ(c.curve(-0.5), 0.0) << c.name;
        EXPECT_EQ(c.curve(1.5), 1.0) << c.name;
        EXPECT_NEAR(c.curve(0.25), c.atQuarter, 1e-9) << c.name;
        EXPECT_NEAR(c.curve(0.5), c.atHalf, 1e-9) << c.name;
    }
}

// Puts a sequence with a call at its end inside each ease. Curves such as EaseBackOut pass 1 well
// before the time is up, and that must not fire the call early.
TEST_F(ActionsTest, EveryEaseActionLandsOnTheTargetAndFiresItsCallOnce) {
    using Factory = std::function<FiniteTimeActionPtr(std::shared_ptr<ActionInterval>)>;
    const std::vector<std::pair<const char*, Factory>> eases = {
        {"EaseIn", [](auto a) { return EaseIn::create(a, 3); }},
        {"EaseOut", [](auto a) { return EaseOut::create(a, 3); }},
        {"EaseInOut", [](auto a) { return EaseInOut::create(a, 3); }},
        {"EaseSineIn", [](auto a) { return EaseSineIn::create(a); }},
        {"EaseSineOut", [](auto a) { return EaseSineOut::create(a); }},
        {"EaseSineInOut", [](auto a) { return EaseSineInOut::create(a); }},
        {"EaseExponentialIn", [](auto a) { return EaseExponentialIn::create(a); }},
        {"EaseExponentialOut", [](auto a) { return EaseExponentialOut::create(a); }},
        {"EaseExponentialInOut", [](auto a) { return EaseExponentialInOut::create(a); }},
        {"EaseBackIn", [](auto a) { return EaseBackIn::create(a); }},
        {"EaseBackOut", [](auto a) { return EaseBackOut::create(a); }},
        {"EaseBackInOut", [](auto a) { return EaseBackInOut::create(a); }},
        {"EaseElasticIn", [](auto a) { return EaseElasticIn::create(a); }},
        {"EaseElasticOut", [](auto a) { return EaseElasticOut::create(a, 0.45); }},
        {"EaseElasticInOut", [](auto a) { return EaseElasticInOut::create(a); }},
        {"EaseBounceIn", [](auto a) { return EaseBounceIn::create(a); }},
        {"EaseBounceOut", [](auto a) { return EaseBounceOut::create(a); }},
        {"EaseBounceInOut", [](auto a) { return EaseBounceInOut::create(a); }},
        {"EaseQuadraticActionIn", [](auto a) { return EaseQuadraticActionIn::create(a); }},
        {"EaseQuadraticActionOut", [](auto a) { return EaseQuadraticActionOut::create(a); }},
        {"EaseQuadraticActionInOut", [](auto a) { return EaseQuadraticActionInOut::create(a); }},
    };
    for (const auto& [name, make] : eases) {
        calls.clear();
        node->setPosition(0, 0);
        // 0.6 s is 18 frames at 30 fps, so the checks below stand on frames 17 and 18.
        auto eased = make(Sequence::create(MoveTo::create(0.6, {100, 0}), record("end")));
        ASSERT_DOUBLE_EQ(eased->getDuration(), 0.6) << name;
        // Runs a clone instead of the original, so each ease type also has to copy its inner
        // action and its parameters.
        node->runAction(eased->clone());
        frames(17, 1.0 / 30);
        EXPECT_TRUE(calls.empty()) << name;
        frames(1, 1.0 / 30);
        EXPECT_EQ(calls, Calls{"end"}) << name;
        EXPECT_FLOAT_EQ(node->getPositionX(), 100) << name;
        // Extra frames after the end would reveal a call that fires a second time.
        frames(5, 1.0 / 30);
        EXPECT_EQ(calls, Calls{"end"}) << name << ": called once";
    }
}

}  // namespace
