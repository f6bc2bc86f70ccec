/*
 * Runs the GlobalFun node effects on a live scene and checks position, scale and visibility at
 * chosen moments. Each test starts an effect on nodes in the client's scene, then moves time on
 * itself with step or runFor. An expectation right after a call, with no step between, therefore
 * checks what the call sets at once, and a later one checks what the animation has done by then.
 */
#include "app/ui/helper/GlobalFunEffects.h"
#include "engine/armature/Armature.h"
#include "game/windows/LoginStage.h"
#include "support/TestClient.h"

namespace {

class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override { enterLoginStage(client_); }

    engine::Node::Ptr node() {
        auto made = engine::Node::create();
        client_.scene().addCCNode(made);
        return made;
    }

    // Googletest builds a new fixture for each test, so each has its own client, already in the
    // login stage through SetUp.
    TestClient client_;
};

TEST_F(EffectsTest, BobbingAlwaysStartsFromTheHomeOfTheFirstCall) {
    auto target = node();
    target->setPosition(100, 200);
    GlobalFun::UpAndDownAni(target.get());
    client_.runFor(0.5);
    EXPECT_GT(target->getPositionY(), 200);
    GlobalFun::UpAndDownAni(target.get());
    EXPECT_EQ(target->getPosition(), engine::Vec2(100, 200)) << "back on the home of the first call";
    // Had the second call taken the raised position as home, y would now be above 205, since the
    // node stood above 200 when it was called.
    client_.step(0.8);
    EXPECT_NEAR(target->getPositionY(), 205, 1e-3);
}

TEST_F(EffectsTest, BreathingKeepsItsBaseScale) {
    auto target = node();
    GlobalFun::breatheAni(target.get());
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f) << "it starts at the node's own scale";
    client_.step(1.0);
    // Nearly all of the shrink falls in the first second: 0.19, then 0.01 in the next.
    EXPECT_NEAR(target->getScale(), 0.81f, 1e-4);
    client_.step(1.0);
    EXPECT_NEAR(target->getScale(), 0.80f, 1e-4);
    target->setScale(3);
    GlobalFun::breatheAni(target.get());
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f) << "the remembered scale, not the current one";
}

TEST_F(EffectsTest, SpeechBubbleEndsHidden) {
    auto target = node();
    GlobalFun::popDialogBoxAni(target.get());
    EXPECT_TRUE(target->isVisible());
    client_.runFor(2.7);
    EXPECT_FALSE(target->isVisible());
}

TEST_F(EffectsTest, ChestAnimationExistsFromPurpleToMulticolour) {
    EXPECT_EQ(GlobalFun::showUseBaoXiangAni(3), nullptr);
    EXPECT_EQ(GlobalFun::showUseBaoXiangAni(9), nullptr);
    auto chest = GlobalFun::showUseBaoXiangAni(8);
    // ASSERT ends the test here on null, before the loop below reads the children.
    ASSERT_NE(chest, nullptr);
    std::vector<std::string> effects;
    for (const auto& child : chest->getChildren()) {
        if (const auto* effect = dynamic_cast<engine::Armature*>(child.get())) {
            effects.push_back(effect->getArmatureName());
        }
    }
    // Sorting makes the check independent of the order in which the children were added.
    std::sort(effects.begin(), effects.end());
    EXPECT_EQ(effects, (std::vector<std::string>{"effect_smbx_cs_baozha", "effect_smbx_cs_xunhuan"}));
    client_.scene().addCCNode(chest);
    client_.runFor(2.2);
    EXPECT_EQ(chest->getParent(), nullptr) << "the container removes itself at the end";
}

TEST_F(EffectsTest, EffectsPlayWhenToldAndReportCompletion) {
    auto paused = GlobalFun::createUiEffect("effect_missing", 0, {}, false);
    EXPECT_FALSE(paused->getAnimation().isPlaying());
    int completions = 0;
    auto playing = GlobalFun::createUiEffect("effect_missing", 0, [&](engine::Armature*) { ++completions; });
    client_.scene().addCCNode(playing);
    EXPECT_TRUE(playing->getAnimation().isPlaying());
    client_.runFor(3);
    // Exactly one: a callback that never came or that repeated within the three seconds would
    // fail.
    EXPECT_EQ(completions, 1) << "an effect without data still completes";
}

TEST_F(EffectsTest, CardTurnShowsTheFaceAfterOneSecond) {
    auto face = node();
    auto back = node();
    bool ended = false;
    GlobalFun::cardTurnAni(face.get(), back.get(), [&] { ended = true; });
    EXPECT_FALSE(face->isVisible());
    client_.step(0.5);
    // The turn has two halves: the back is gone by 0.5 s, and the face is at full width by 1.0 s.
    EXPECT_FALSE(back->isVisible());
    client_.step(0.5);
    EXPECT_TRUE(face->isVisible());
    EXPECT_FLOAT_EQ(face->getScaleX(), 1.0f);
    EXPECT_TRUE(ended);
}

}  // namespace
