/*
 * Plays armatures, mostly from the data in the resource folder, and checks the stream of movement
 * and frame events they send. The fixture resets three singletons (the director, the armature data
 * and the file lookup), loads the data and starts a scene; its listeners turn each event into a
 * short string such as "start:play" or "ChuXian@15/15:Layer1", so a test compares whole lists.
 * Events are delivered while frames run, so a test starts a movement, steps frames and then reads
 * the list. Later tests load small JSON texts of their own to cover bad data, sizes and movement
 * indexes.
 */
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using Events = std::vector<std::string>;

// One frame at 30 fps. The movement "play" lasts 1.5 s, which makes 45 of these.
constexpr double kFrame = 1.0 / 30;

// The words that start the recorded movement events. The expected lists are spelled with them, so
// changing one here means changing the tables too.
const char* typeName(MovementEventType type) {
    switch (type) {
        case MovementEventType::START:
            return "start";
        case MovementEventType::COMPLETE:
            return "complete";
        case MovementEventType::LOOP_COMPLETE:
            return "loop";
    }
    return "?";
}

// Holds the running scene and the recorded events. The list is not cleared between the cases of a
// test, which is why the loops below do it themselves.
class ArmatureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::get().reset();
        ArmatureDataManager::get().reset();
        FileUtils::get().reset();
        // HG_SOURCE_ROOT is set at build time, so the tests find their data whatever the working
        // directory is. The search path has to be in place before the relative file name on the
        // next line can be resolved.
        FileUtils::get().addSearchPath(std::string(HG_SOURCE_ROOT) + "/res/");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so missing data shows up
        // once and clearly instead of as wrong events everywhere.
        ASSERT_TRUE(ArmatureDataManager::get().addArmatureFileInfo("animation/armatures.json"));
        scene = Scene::create();
        Director::get().runWithScene(scene);
    }
    void TearDown() override {
        Director::get().reset();
        ArmatureDataManager::get().reset();
        FileUtils::get().reset();
    }

    // An armature on the scene whose events are written to `events`; the scene is its only owner.
    Armature* make(const std::string& name) {
        // The raw pointer returned is good for as long as the armature stays on the scene. After
        // removeFromParent() the armature is gone and the pointer must not be used again.
        auto armature = Armature::create(name);
        scene->addChild(armature);
        listen(*armature);
        return armature.get();
    }
    // Replaces both callbacks of the armature. They capture the fixture, and armatures that share
    // it write into one list, which is how the order across several armatures can be checked.
    void listen(Armature& armature) {
        armature.getAnimation().setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) {
                events.push_back(fmt::format("{}:{}", typeName(type), id));
            });
        // `origin` is the frame the event is placed on, `current` the frame playback had reached
        // when it was delivered. They differ when one long step jumps past the event. An event
        // without a bone is written as "-".
        armature.getAnimation().setFrameEventCallFunc([this](Bone* bone, const std::string& name, int origin,
                                                             int current) {
            events.push_back(fmt::format("{}@{}/{}:{}", name, origin, current, bone ? bone->getName() : "-"));
        });
    }
    static void frames(int count, double dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            Director::get().mainLoop(dt);
        }
    }
    // Runs frames until an event arrives; the seconds it took, or -1.
    double secondsUntilEvents(std::size_t count, double limit = 10) {
        // `count` is the size the whole list must reach, not a number of new events, so clear the
        // list first. The -1 for a timeout fails both kinds of check that callers make, near a
        // positive time and greater than 0.
        const double begin = Director::get().totalSeconds();
        if (!Director::get().runUntil([&] { return events.size() >= count; }, limit)) {
            return -1;
        }
        return Director::get().totalSeconds() - begin;
    }

    std::shared_ptr<Scene> scene;
    Events events;
};

// The events lie at frame 15 (0.5 s) and frame 24 (0.8 s), the end at frame 45 (1.5 s). The cases
// stop just before and exactly on these marks, then cross them with longer frames.
TEST_F(ArmatureTest, FrameEventsAndCompletionArriveInOrderWhateverTheFrameLength) {
    struct Case {
        double frameSeconds;
        int frameCount;
        Events expected;
    };
    // With steps of 0.25 s, frame 24 is passed during the step that ends at 1.0 s, hence "24/30".
    // A single step of 5 s delivers everything at once, with the current frame held at the last
    // one, 45. Running on for 200 frames adds nothing after the completion.
    const std::vector<Case> cases = {
        {kFrame, 14, {"start:play"}},
        {kFrame, 15, {"start:play", "ChuXian@15/15:Layer1"}},
        {kFrame, 44, {"start:play", "ChuXian@15/15:Layer1", "shake@24/24:Layer1"}},
        {kFrame, 45, {"start:play", "ChuXian@15/15:Layer1", "shake@24/24:Layer1", "complete:play"}},
        {kFrame, 200, {"start:play", "ChuXian@15/15:Layer1", "shake@24/24:Layer1", "complete:play"}},
        {0.25, 2, {"start:play", "ChuXian@15/15:Layer1"}},
        {0.25, 10, {"start:play", "ChuXian@15/15:Layer1", "shake@24/30:Layer1", "complete:play"}},
        {5.0, 1, {"start:play", "ChuXian@15/45:Layer1", "shake@24/45:Layer1", "complete:play"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Armature* armature = make("effect_kaichang_wu");
        armature->getAnimation().play("play");
        EXPECT_TRUE(events.empty()) << "nothing is delivered from inside play()";
        frames(c.frameCount, c.frameSeconds);
        EXPECT_EQ(events, c.expected) << c.frameCount << " frames of " << c.frameSeconds << " s";
        // Completion is expected exactly when the list ends with it, so the flag and the event
        // cannot drift apart.
        EXPECT_EQ(armature->getAnimation().isComplete(), c.expected.back() == "complete:play");
        armature->removeFromParent();
    }
}

// The third argument of play() overrides the looping given in the data: -1 keeps it, 0 plays once,
// 1 loops. In the data battle_idle loops and dodge does not, so each is tested against its own
// nature as well.
TEST_F(ArmatureTest, LoopSettingDecidesBetweenLoopCompleteAndOneComplete) {
    struct Case {
        const char* movement;
        int loop;
        Events expected;  // after 2 s
    };
    const std::vector<Case> cases = {
        {"battle_idle", -1, {"start:battle_idle", "loop:battle_idle", "loop:battle_idle"}},
        {"battle_idle", 0, {"start:battle_idle", "complete:battle_idle"}},
        {"dodge", -1, {"start:dodge", "complete:dodge"}},
        {"dodge", 1, {"start:dodge", "loop:dodge", "loop:dodge", "loop:dodge", "loop:dodge", "loop:dodge"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Armature* armature = make("gongyong");
        armature->getAnimation().play(c.movement, -1, c.loop);
        // 60 frames are 2 s. A loop reports each lap but starts once, so "start" is not repeated.
        frames(60);
        EXPECT_EQ(events, c.expected) << c.movement << " loop " << c.loop;
        armature->removeFromParent();
    }
}

// Game code may wait for a completion that missing data could never send. Playback therefore
// stands in with a movement of the default length, sends start and complete, and logs what was
// missing.
TEST_F(ArmatureTest, UnknownArmatureOrMovementCompletesAfterTheDefaultTime) {
    struct Case {
        const char* armature;
        std::function<void(ArmatureAnimation&)> play;
        // The id sent is the name that was asked for. When it was asked for by index there is no
        // name to give, so it is empty.
        const char* expectedId;
        const char* logged;
        // An armature without any data is merely logged, while a movement missing from an armature
        // that does have data counts as an error.
        bool loggedAsError;
    };
    const std::vector<Case> cases = {
        {"no_such_effect", [](ArmatureAnimation& a) { a.play("in"); }, "in", "no data loaded", false},
        {"no_such_effect", [](ArmatureAnimation& a) { a.playWithIndex(2); }, "", "no data loaded", false},
        {"gongyong", [](ArmatureAnimation& a) { a.play("fly"); }, "fly", "no movement 'fly'", true},
        {"gongyong", [](ArmatureAnimation& a) { a.playWithIndex(7); }, "", "no movement 7", true},
    };
    for (const Case& c : cases) {
        events.clear();
        // Set up before the armature is made, so that it catches messages from creation as well as
        // from play().
        LogCapture capture;
        Armature* armature = make(c.armature);
        c.play(armature->getAnimation());
        // Waits for the second event: the start comes first, the completion after it.
        const double seconds = secondsUntilEvents(2);
        EXPECT_NEAR(seconds, kDefaultMovementSeconds, 1e-9) << c.armature << " " << c.expectedId;
        EXPECT_EQ(events.back(), fmt::format("complete:{}", c.expectedId));
        EXPECT_TRUE(c.loggedAsError ? capture.containsError(c.logged) : capture.contains(c.logged))
            << c.logged;
        armature->removeFromParent();
    }
    // Even without data the armature answers queries: no movements, and a null bone instead of a
    // failure.
    Armature* unknown = make("no_such_effect");
    EXPECT_EQ(unknown->getAnimation().getMovementCount(), 0);
    EXPECT_EQ(unknown->getBone("Layer1"), nullptr);
}

// A reaction may change or destroy the very armature that is delivering events. What was still due
// in that step belongs to the old state and must be dropped.
TEST_F(ArmatureTest, CallbacksMayRemoveReplayOrStopWithoutStaleEvents) {
    struct Case {
        const char* name;
        const char* armature;
        const char* movement;
        // What the callbacks do on one event.
        std::function<void(Armature&, const std::string&)> react;
        // Long frames deliver many events in one step: what follows the reaction must not come.
        double frameSeconds;
        int frameCount;
        Events expected;
        // Whether the armature must be gone at the end. Removal frees it, while stop and pause
        // leave it on the scene.
        bool freed;
    };
    const std::vector<Case> cases = {
        {"remove at completion",
         "effect_kaichang_wu",
         "play",
         [](Armature& a, const std::string& e) {
             if (e == "complete:play") {
                 a.removeFromParent();
             }
         },
         kFrame,
         90,
         {"start:play", "ChuXian@15/15:Layer1", "shake@24/24:Layer1", "complete:play"},
         true},
        {"remove at a frame event",
         "effect_kaichang_wu",
         "play",
         [](Armature& a, const std::string& e) {
             // Matches by prefix because the recorded string goes on with frame numbers. The 5 s
             // step would also deliver "shake" and the completion, but the list has to end here.
             if (e.starts_with("ChuXian")) {
                 a.removeFromParent();
             }
         },
         5.0,
         2,
         {"start:play", "ChuXian@15/45:Layer1"},
         true},
        {"stop at a frame event",
         "effect_kaichang_wu",
         "play",
         [](Armature& a, const std::string& e) {
             // Same step as in the removal case, but the armature survives: stopping alone has to
             // discard the rest.
             if (e.starts_with("ChuXian")) {
                 a.getAnimation().stop();
             }
         },
         5.0,
         2,
         {"start:play", "ChuXian@15/45:Layer1"},
         false},
        {"pause at a loop end",
         "gongyong",
         "battle_idle",
         [](Armature& a, const std::string& e) {
             // Five seconds cover several laps of battle_idle, yet pausing in the first report
             // lets no further one through.
             if (e.starts_with("loop")) {
                 a.getAnimation().pause();
             }
         },
         5.0,
         2,
         {"start:battle_idle", "loop:battle_idle"},
         false},
        {"dodge at a loop end, then idle again",
         "gongyong",
         "battle_idle",
         [](Armature& a, const std::string& e) {
             // Starts a movement from inside a callback, twice in a row. The remaining laps of the
             // first idle vanish, dodge runs from start to completion, and the last idle ends with
             // "complete" because loop 0 overrides its looping.
             if (e == "loop:battle_idle") {
                 a.getAnimation().play("dodge");
             } else if (e == "complete:dodge") {
                 a.getAnimation().play("battle_idle", -1, 0);
             }
         },
         5.0,
         4,
         {"start:battle_idle", "loop:battle_idle", "start:dodge", "complete:dodge", "start:battle_idle",
          "complete:battle_idle"},
         false},
    };
    for (const Case& c : cases) {
        events.clear();
        std::weak_ptr<Node> weak;
        {
            // The owning pointer ends with this block, which leaves the scene as the owner and
            // makes the weak pointer a true test for the removal.
            auto armature = Armature::create(c.armature);
            scene->addChild(armature);
            weak = armature;
        }
        // The temporary lock is released at once. The callbacks below capture this raw pointer on
        // purpose: a shared one would make the armature own itself, and it would never be freed.
        auto* armature = static_cast<Armature*>(weak.lock().get());
        // The event is stored before the reaction runs, so the list shows what triggered it. The
        // reaction reads the stored string, which belongs to the fixture and outlives an armature
        // removed in the process.
        const auto reactTo = [this, &c, armature](std::string event) {
            events.push_back(std::move(event));
            c.react(*armature, events.back());
        };
        armature->getAnimation().setMovementEventCallFunc(
            [reactTo](Armature*, MovementEventType type, const std::string& id) {
                reactTo(fmt::format("{}:{}", typeName(type), id));
            });
        armature->getAnimation().setFrameEventCallFunc(
            [reactTo](Bone* bone, const std::string& name, int o, int n) {
                reactTo(fmt::format("{}@{}/{}:{}", name, o, n, bone ? bone->getName() : "-"));
            });
        armature->getAnimation().play(c.movement);
        frames(c.frameCount, c.frameSeconds);
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_EQ(weak.expired(), c.freed) << c.name;
        // Takes the survivors off the scene; a paused or playing one would otherwise still be
        // there, ready to write into the next case's list.
        if (!weak.expired()) {
            weak.lock()->removeFromParent();
        }
    }
}

// Setting a new callback destroys the old one, which is still executing at that moment. The one
// being called has to be kept alive until it returns.
TEST_F(ArmatureTest, CallbackReplacingItselfWhileRunningIsSafe) {
    Armature* armature = make("effect_kaichang_wu");
    int later = 0;
    auto big = std::make_shared<std::string>("state captured by the first callback");
    armature->getAnimation().setMovementEventCallFunc(
        [armature, big, &later](Armature*, MovementEventType, const std::string&) {
            // Runs on the start event. From then on the inner callback gets the events, and it
            // counts completions alone, so the total must be 1.
            armature->getAnimation().setMovementEventCallFunc(
                [&later](Armature*, MovementEventType type, const std::string&) {
                    later += type == MovementEventType::COMPLETE;
                });
            EXPECT_EQ(*big, "state captured by the first callback");
        });
    // Leaves the callback as the only owner of the string. If it were destroyed while running, the
    // comparison after the replacement would read freed memory.
    big.reset();
    armature->getAnimation().play("play");
    frames(60);
    EXPECT_EQ(later, 1);
}

TEST_F(ArmatureTest, TimeScaleAndSpeedScaleShortenTheMovement) {
    struct Case {
        double timeScale;
        double speedScale;
        int framesToComplete;  // "play" lasts 1.5 s
    };
    for (const Case c : {Case{1, 1, 45}, Case{2, 1, 23}, Case{1, 2, 23}, Case{0.5, 1, 90}, Case{2, 2, 12}}) {
        events.clear();
        Director::get().scheduler().setTimeScale(c.timeScale);
        Armature* armature = make("effect_kaichang_wu");
        armature->getAnimation().setSpeedScale(c.speedScale);
        armature->getAnimation().play("play");
        // One frame short of the end, so that the next one has to be the frame that completes.
        frames(c.framesToComplete - 1);
        EXPECT_FALSE(armature->getAnimation().isComplete()) << c.timeScale << " x " << c.speedScale;
        frames(1);
        EXPECT_TRUE(armature->getAnimation().isComplete()) << c.timeScale << " x " << c.speedScale;
        armature->removeFromParent();
    }
}

TEST_F(ArmatureTest, PlayWithNamesPlaysEachOnceInOrder) {
    Armature* armature = make("skill_sample");
    EXPECT_EQ(armature->getAnimation().getMovementCount(), 2);
    // With false as the last argument the list is played once. Each entry sends its own start,
    // frame event and completion, and the next one starts after the completion before it.
    armature->getAnimation().playWithNames({"skill_sample_u", "skill_sample_d"}, -1, false);
    frames(120);
    EXPECT_EQ(events, (Events{"start:skill_sample_u", "attack@12/12:bullet1", "complete:skill_sample_u",
                              "start:skill_sample_d", "attack@12/12:bullet1", "complete:skill_sample_d"}));
    EXPECT_FALSE(armature->getAnimation().isPlaying());

    events.clear();
    // With true the list starts over at its end. Index 1 is skill_sample_d and index 0 is
    // skill_sample_u, so the order is d, u, d and then u, which has just begun in frame 46.
    armature->getAnimation().playWithIndexes({1, 0}, -1, true);
    frames(46);  // three movements of 0.5 s, the next one started
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete:skill_sample_d"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete:skill_sample_u"), 1);
    EXPECT_EQ(armature->getAnimation().getCurrentMovementID(), "skill_sample_u");
}

TEST_F(ArmatureTest, PlaysOnlyOnTheSceneAndHoldsWhenPaused) {
    auto offstage = Armature::create("effect_kaichang_wu");
    listen(*offstage);
    // Playing off the scene is allowed and remembered. Not even the start event is sent until the
    // armature is on the scene and advancing.
    offstage->getAnimation().play("play");
    frames(90);
    EXPECT_TRUE(events.empty()) << "an armature off the scene does not advance";
    scene->addChild(offstage);
    // Pausing at frame 0 comes before any frame has run, so the start event stays pending through
    // the 90 frames that follow.
    offstage->getAnimation().gotoAndPause(0);
    frames(90);
    EXPECT_TRUE(events.empty()) << "held on its first frame";
    offstage->getAnimation().resume();
    // Counts start, two frame events and completion. The full 1.5 s shows that the time spent
    // waiting was not charged to the movement.
    EXPECT_NEAR(secondsUntilEvents(4), 1.5, 1e-9);

    events.clear();
    // From frame 20 the event at 15 lies behind and the one at 24 ahead. 25 frames are left until
    // 45, so 30 are enough to reach the completion.
    offstage->getAnimation().gotoAndPlay(20);
    frames(30);
    EXPECT_EQ(events, (Events{"shake@24/24:Layer1", "complete:play"}))
        << "no second start; events before the frame jumped to are skipped";
}

// Walks through the life of displays and bones on one armature. The steps build on each other, so
// their order matters.
TEST_F(ArmatureTest, BonesTakeDisplaysAndNewBones) {
    Armature* body = make("gongyong");
    body->setPosition(100, 100);
    Bone* renwu = body->getBone("renwu1");
    ASSERT_NE(renwu, nullptr);
    EXPECT_EQ(body->getBone("renwu1_xuying3"), nullptr)
        << "probing past the last after-image bone finds nothing";
    ASSERT_NE(body->getBone("renwu1_xuying1"), nullptr);
    EXPECT_EQ(body->getBone("renwu1_xuying1")->getParentBone(), renwu);
    EXPECT_EQ(body->getBone("bullet1")->getPosition(), Vec2(0, 80));

    auto picture = Node::create();
    auto standBy = Node::create();
    renwu->addDisplay(picture, 0);
    EXPECT_EQ(renwu->getDisplayRenderNode(), picture.get()) << "display 0 of a data bone shows at once";
    EXPECT_EQ(picture->getParent(), renwu);
    EXPECT_TRUE(picture->isRunning());
    // Filling another slot does not switch to it; the shown display changes through
    // changeDisplayWithIndex.
    renwu->addDisplay(standBy, 1);
    EXPECT_EQ(renwu->getDisplayRenderNode(), picture.get());
    renwu->changeDisplayWithIndex(1, true);
    EXPECT_EQ(renwu->getDisplayRenderNode(), standBy.get());
    EXPECT_EQ(picture->getParent(), nullptr) << "the hidden display waits in its slot";
    {
        LogCapture capture;
        // A slot that was never filled is reported, and the display already shown stays.
        renwu->changeDisplayWithIndex(5, true);
        EXPECT_TRUE(capture.containsError("no display in slot 5"));
        EXPECT_EQ(renwu->getDisplayRenderNode(), standBy.get());
    }
    // Index -1 shows nothing; the node that was on display is taken off the bone.
    renwu->changeDisplayWithIndex(-1, true);
    EXPECT_EQ(renwu->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(standBy->getParent(), nullptr);

    // A wing: a new bone under "renwu1", its display an effect that plays.
    auto wing = Bone::create("wing");
    wing->setTag(99999);
    wing->setPosition(120, 0);
    wing->setIgnoreMovementBoneData(true);
    // Moves the parent before the wing is attached, so the transforms below have to include an
    // offset at every level.
    renwu->setPosition(10, 5);
    body->addBone(wing, "renwu1");
    EXPECT_EQ(body->getBone("wing"), wing.get());
    EXPECT_EQ(wing->getParentBone(), renwu);
    // Bone offsets add up along the chain: (10, 5) + (120, 0) = (130, 5). The armature stands at
    // (100, 100), which gives (230, 105) in the world.
    const Vec2 inArmature = wing->getNodeToArmatureTransform().apply({0, 0});
    EXPECT_EQ(inArmature, Vec2(130, 5));
    EXPECT_EQ(wing->convertToWorldSpace({0, 0}), Vec2(230, 105));

    auto effect = Armature::create("effect_kaichang_wu");
    listen(*effect);
    wing->addDisplay(effect, 0);
    wing->changeDisplayWithIndex(0, true);
    effect->getAnimation().play("play");
    // Nobody put the effect on the scene directly. It advances because its bone hangs below an
    // armature that is running.
    frames(15);
    EXPECT_EQ(events, (Events{"start:play", "ChuXian@15/15:Layer1"})) << "an effect shown on a bone plays";

    {
        LogCapture capture;
        // Names are the keys by which bones are found, so a second "wing" is refused instead of
        // replacing the first.
        body->addBone(Bone::create("wing"), "");
        EXPECT_TRUE(capture.containsError("exists already"));
    }
    body->removeBone(wing.get(), true);
    EXPECT_EQ(body->getBone("wing"), nullptr);
    EXPECT_FALSE(effect->isRunning());
    // 60 frames would carry the effect past "shake" and its completion if it were still running.
    frames(60);
    EXPECT_EQ(events.size(), 2u) << "a removed bone's effect stops with it";

    // Effect bones tagged 77777, removed until none is left.
    for (int i = 1; i <= 3; ++i) {
        auto temp = Bone::create(fmt::format("temp{}", i));
        temp->setTag(77777);
        // temp1 and temp2 hang on renwu1, temp3 on temp1, so one removal has to take a child along
        // and the other has none.
        body->addBone(temp, i == 3 ? "temp1" : "renwu1");
    }
    const std::size_t before = body->getBoneDic().size();
    body->removeBone(body->getBone("temp1"), true);
    EXPECT_EQ(body->getBoneDic().size(), before - 2) << "temp3 lived under temp1";
    // temp2 has no bones below it, so passing false for the children makes no difference to the
    // result.
    body->removeBone(body->getBone("temp2"), false);
    for (const auto& [name, bone] : body->getBoneDic()) {
        EXPECT_NE(bone->getTag(), 77777) << name;
    }
}

// Bones are both children of the armature and entries in its lookup table. Comparing both counts
// with the original shows that the clone neither lost bones nor added them twice.
TEST_F(ArmatureTest, CloneKeepsBonesAndShownDisplaysWithoutDuplicates) {
    Armature* original = make("gongyong");
    auto picture = Node::create();
    picture->setName("picture");
    original->getBone("renwu1")->addDisplay(picture, 0);
    // clone() returns a base pointer and a static cast does not check anything, so the next line
    // confirms the real type.
    auto copy = std::static_pointer_cast<Armature>(original->clone());
    ASSERT_EQ(copy->typeName(), "Armature");
    EXPECT_EQ(copy->getBoneDic().size(), original->getBoneDic().size());
    EXPECT_EQ(copy->getChildrenCount(), original->getChildrenCount());
    Bone* copiedBone = copy->getBone("renwu1");
    ASSERT_NE(copiedBone, nullptr);
    // A copied bone has to point to its new armature; a pointer left on the original would dangle
    // once that is gone.
    EXPECT_EQ(copiedBone->getArmature(), copy.get());
    ASSERT_NE(copiedBone->getDisplayRenderNode(), nullptr);
    // The display is copied as well: a different node with the same name, since one node cannot
    // have two parents.
    EXPECT_NE(copiedBone->getDisplayRenderNode(), picture.get());
    EXPECT_EQ(copiedBone->getDisplayRenderNode()->getName(), "picture");

    scene->addChild(copy);
    listen(*copy);
    // Plays the copy by itself. Events arrive once each, which shows that it has its own animation
    // with a single set of listeners.
    copy->getAnimation().play("dodge");
    frames(12);
    EXPECT_EQ(events, (Events{"start:dodge", "complete:dodge"}));
}

TEST_F(ArmatureTest, BadDataIsLoggedAndNeverBreaksPlayback) {
    struct Case {
        const char* name;
        const char* json;
        // Text that cannot be read as a list of armatures is refused as a whole. A fault inside
        // one armature is logged, and the rest of the text is still taken.
        bool accepted;
        const char* error;
    };
    // Several values are chosen to slip past simple checks. 3e9 is above the largest 32-bit int,
    // 2147483647. 1e-320 is greater than zero, so a test for a positive rate would let it through,
    // and 1e300 is finite but far beyond any frame count.
    const std::vector<Case> cases = {
        {"not JSON", "{\"armatures\": [", false, "is not JSON"},
        {"no list", "{\"movements\": []}", false, "no \"armatures\" list"},
        {"no duration",
         R"({"armatures": [{"name": "broken", "movements": [{"name": "a"}, {"name": "b", "frames": 6}]}]})",
         true, "movement 'a' has no valid"},
        {"bone cycle",
         R"({"armatures": [{"name": "broken", "bones": [{"name": "x", "parent": "y"}, {"name": "y", "parent": "x"}]}]})",
         true, "is its own ancestor"},
        {"unknown parent", R"({"armatures": [{"name": "broken", "bones": [{"name": "x", "parent": "q"}]}]})",
         true, "has no parent bone 'q'"},
        {"event past the end",
         R"({"armatures": [{"name": "broken", "movements": [{"name": "a", "frames": 6, "events": [{"name": "e", "frame": 9}]}]}]})",
         true, "lies past the end"},
        {"size not a pair",
         R"({"armatures": [{"name": "broken", "size": [40], "movements": [{"name": "a", "frames": 6}]}]})",
         true, "\"size\" is not [width, height]"},
        // A length past an int's frames once read as a negative one; a rate near zero as one for ever.
        {"frames past an int",
         R"({"armatures": [{"name": "broken", "movements": [{"name": "a", "frames": 3e9, "events": [{"name": "e", "frame": 3e9}]}]}]})",
         true, "movement 'a' has no valid"},
        {"duration past an int's frames",
         R"({"armatures": [{"name": "broken", "movements": [{"name": "a", "duration": 1e300, "events": [{"name": "e", "time": 100}]}]}]})",
         true, "movement 'a' has no valid"},
        {"rate near zero",
         R"({"armatures": [{"name": "broken", "fps": 1e-320, "movements": [{"name": "a", "frames": 3}]}]})",
         true, "fps 1e-320 refused"},
        {"movement rate too high",
         R"({"armatures": [{"name": "broken", "movements": [{"name": "a", "fps": 1e300, "frames": 3}]}]})",
         true, "fps 1e+300 refused"},
        {"negative size",
         R"({"armatures": [{"name": "broken", "size": [40, -1], "movements": [{"name": "a", "frames": 6}]}]})",
         true, "\"size\" is not [width, height]"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_EQ(ArmatureDataManager::get().loadFromJsonText("inline.json", c.json), c.accepted) << c.name;
        EXPECT_TRUE(capture.containsError(c.error))
            << c.name << ": expected an error with \"" << c.error << "\"";
        // Refused text defines no armature, so there is nothing to play.
        if (!c.accepted) {
            continue;
        }
        events.clear();
        Armature* armature = make("broken");
        armature->getAnimation().playWithIndex(0);
        // A time above 0 means that start and completion both came within the 10 s limit. Where
        // the armature has no movement at all, index 0 is unknown and the default length applies.
        EXPECT_GT(secondsUntilEvents(2), 0) << c.name << ": playback still completes";
        armature->removeFromParent();
    }
    // The movement without a duration kept its index and the default length.
    ArmatureDataManager::get().loadFromJsonText(
        "inline.json",
        R"({"armatures": [{"name": "broken", "movements": [{"name": "a"}, {"name": "b", "frames": 6}]}]})");
    // If the faulty "a" had been dropped, "b" would have moved up to index 0 and its 6 frames
    // would have set the time.
    events.clear();
    make("broken")->getAnimation().playWithIndex(0);
    EXPECT_NEAR(secondsUntilEvents(2), kDefaultMovementSeconds, 1e-9);
}

// Covers two things read from the data: the size with the anchor that follows from it, and the
// index of the current movement.
TEST_F(ArmatureTest, SizeComesFromTheDataAndTheIndexTellsWhatPlays) {
    ASSERT_TRUE(ArmatureDataManager::get().loadFromJsonText(
        "inline.json", R"({"armatures": [{"name": "sized", "size": [40, 30], "movements": [
            {"name": "a", "frames": 6}, {"name": "b", "frames": 6}]},
            {"name": "unsized", "movements": [{"name": "a", "frames": 6}]}]})"));
    Armature* sized = make("sized");
    EXPECT_EQ(sized->getContentSize(), Size(40, 30));
    EXPECT_EQ(sized->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "a sized armature is centred on its position";
    EXPECT_EQ(sized->clone()->getContentSize(), Size(40, 30));
    Armature* unsized = make("unsized");
    // Without a size in the data, both the size and the anchor stay at zero.
    EXPECT_EQ(unsized->getContentSize(), Size(0, 0));
    EXPECT_EQ(unsized->getAnchorPoint(), Vec2(0, 0));

    ArmatureAnimation& animation = sized->getAnimation();
    EXPECT_EQ(animation.getCurrentMovementIndex(), -1) << "nothing played yet";
    // The cases run on one animation in this order. Unknown movements follow known ones, so the -1
    // shows that the index is cleared and not left over from the movement before.
    const struct {
        std::function<void(ArmatureAnimation&)> play;
        int index;
    } cases[] = {
        {[](ArmatureAnimation& a) { a.playWithIndex(1); }, 1},
        {[](ArmatureAnimation& a) { a.play("a"); }, 0},
        {[](ArmatureAnimation& a) { a.play("b"); }, 1},
        {[](ArmatureAnimation& a) { a.playWithIndex(5); }, -1},
        {[](ArmatureAnimation& a) { a.play("zz"); }, -1},
    };
    for (const auto& c : cases) {
        c.play(animation);
        EXPECT_EQ(animation.getCurrentMovementIndex(), c.index) << animation.getCurrentMovementID();
    }
}

// A file is added by its short name but kept under its resolved path, and that path is what the
// query and the removal take.
TEST_F(ArmatureTest, FilesRegisterOnceAndDropByPath) {
    ArmatureDataManager& cache = ArmatureDataManager::get();
    const std::string fullPath = FileUtils::get().fullPathForFilename("animation/armatures.json");
    EXPECT_TRUE(cache.isFileRegistered(fullPath)) << "registered by its resolved path";
    {
        LogCapture capture;
        EXPECT_FALSE(cache.addArmatureFileInfo("uieffect/effect_missing/effect_missing.ExportJson"));
        EXPECT_TRUE(capture.contains("not found"));
    }
    // Starts before the data is dropped, to show that the armature holds on to its data by itself.
    // A lookup in the cache during playback would fail halfway.
    Armature* playing = make("effect_kaichang_wu");
    playing->getAnimation().play("play");
    frames(5);
    cache.removeArmatureFileInfo(fullPath);
    EXPECT_EQ(cache.getArmatureData("effect_kaichang_wu"), nullptr);
    // Creation still succeeds after the removal, but the new armature has no movements.
    EXPECT_EQ(Armature::create("effect_kaichang_wu")->getAnimation().getMovementCount(), 0);
    // 5 + 40 = 45 frames, exactly the 1.5 s that "play" lasts.
    frames(40);
    EXPECT_EQ(events.back(), "complete:play") << "an armature made before the removal keeps its data";

    // Dropping a file also forgets that it was registered, so adding it again loads the data anew.
    EXPECT_TRUE(cache.addArmatureFileInfo("animation/armatures.json"));
    EXPECT_NE(cache.getArmatureData("gongyong"), nullptr);
}

}  // namespace
