/*
 * Drives fighter models and their figures through casts, hits, deaths, buffs and labels, and
 * compares what RecordingDriver counted after set stretches of time. A typical test makes a model
 * with fighter(), gives it a figure with placed(), starts an action and then steps the client. The
 * driver starts nothing itself, so a test calls skillEffectFinish() when the effects of a cast
 * should be over. Its counters run on through a whole test, so later numbers include earlier ones.
 * The stretches of time add up too, and changing one moves the moment of each check after it.
 */
#include "BattleActorFixture.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/NightFairPacket.h"
#include "app/public/config/BattleModelTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/NightMarket/NightFairDataPool.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/skill/BattleSkillPlayer.h"

#include "engine/armature/Bone.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>

namespace battleactortest {
namespace {

// A skill with neither ready effect nor attack animation, the shortest way through a cast. Tests
// that need one of them set it on the returned copy.
battleactor::SkillRow plainSkill() {
    battleactor::SkillRow skill;
    skill.defineid = 10001;
    skill.SkillType = 1;
    return skill;
}

// A cast with an attack point, 0.12 s on: the actor is walking there.
void startWalkingCast(Actor& actor, TestClient& client) {
    // The attack point has to be set before the cast, because it makes the figure walk. The cast
    // waits 0.1 s, so 0.12 s later the walk is about 0.02 s old.
    actor.setAttackPostion({600, 250});
    actor.castSkill(plainSkill());
    client.runFor(0.12);
}

// Finds the direct children of the info panel by type name, in child order. Callers cast the
// results on the strength of that name. The pointers do not own the nodes and hold only while the
// panel keeps them.
std::vector<engine::Node*> infoChildren(const Actor& actor, const std::string& type) {
    std::vector<engine::Node*> found;
    for (const auto& child : actor.getInfoNode()->getChildren()) {
        if (child->typeName() == type) {
            found.push_back(child.get());
        }
    }
    return found;
}

// Follows one cast from idle to the attack point and home again, checking the status between the
// steps.
TEST_F(BattleActorTest, AWalkingCastRunsTheWholeStatusMachine) {
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    const engine::Vec2 home = actor->getPositionInScreen();
    actor->setAttackPostion({600, 250});
    actor->castSkill(plainSkill());
    EXPECT_EQ(actor->getStatus(), AS_Idle) << "the cast waits 0.1 s first";
    // Just past the 0.1 s wait, so the walk has begun but not ended.
    client.runFor(0.12);
    EXPECT_EQ(actor->getStatus(), AS_MoveToAttackPos);
    EXPECT_TRUE(actor->isMoving());
    EXPECT_FALSE(actor->getInfoNode()->isVisible()) << "the info panel hides while attacking";
    client.runFor(0.2);
    EXPECT_EQ(actor->getRootNode()->getPosition(), engine::Vec2(600, 250));
    EXPECT_FALSE(actor->isMoving());
    EXPECT_EQ(actor->getStatus(), AS_AttackAnimReady) << "no ready effect: straight on";
    EXPECT_EQ(driver.shots, 0);
    // Covers the 0.2 s wait that replaces the attack animation, with a little to spare.
    client.runFor(0.25);
    EXPECT_EQ(driver.shots, 1) << "no attack animation: the effects start after the 0.2 s wait";

    // Stands for the moment when the skill's effects have ended, which this driver would not
    // report by itself.
    actor->skillEffectFinish();
    client.runFor(0.1);
    EXPECT_EQ(actor->getStatus(), AS_Back);
    EXPECT_EQ(driver.attackFinishes, 0) << "the walk back comes first";
    // Long enough for the walk home, after which the figure is idle and the attack is reported as
    // finished.
    client.runFor(0.45);
    EXPECT_EQ(actor->getStatus(), AS_Idle);
    EXPECT_EQ(actor->getRootNode()->getPosition(), home);
    EXPECT_EQ(driver.attackFinishes, 1);
    EXPECT_EQ(driver.shots, 1);
    EXPECT_FALSE(actor->attackPos) << "the attack point is cleared on the way back";
}

// Pauses a figure in the middle of its walk and checks that resuming goes on from the same point,
// without a new start or a jump.
TEST_F(BattleActorTest, PausedActionsHoldTheCastWhereItStandsUntilResumed) {
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    startWalkingCast(*actor, client);
    ASSERT_EQ(actor->getStatus(), AS_MoveToAttackPos);
    const engine::Vec2 halfway = actor->getRootNode()->getPosition();

    actor->pauseAllActions();
    // One second is longer than the rest of the walk and the wait after it, so a cast that was not
    // held would already have shot.
    client.runFor(1);
    EXPECT_EQ(actor->getStatus(), AS_MoveToAttackPos) << "the walk holds";
    EXPECT_EQ(actor->getRootNode()->getPosition(), halfway);
    EXPECT_EQ(driver.shots, 0);

    actor->resumeAllActions();
    // The same 0.2 s that finishes an undisturbed walk is enough here, so the pause has added
    // nothing to it.
    client.runFor(0.2);
    EXPECT_EQ(actor->getRootNode()->getPosition(), engine::Vec2(600, 250)) << "the walk goes on";
    EXPECT_EQ(actor->getStatus(), AS_AttackAnimReady);
    client.runFor(0.25);
    EXPECT_EQ(driver.shots, 1);
}

// Shows how far a pause reaches: it holds the figure's own nodes, but neither the children of its
// info panel nor another figure.
TEST_F(BattleActorTest, PausingHoldsOnlyThisActorsOwnNodesNotTheirChildrenNorOtherActors) {
    auto hero = fighter(2);
    auto other = fighter(3);
    auto actor = placed(hero);
    auto second = placed(other);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(second, nullptr);
    // The glow overlays pulse from anger 4 on, which gives the panel a child with a running action
    // to watch.
    hero->setAnger(4);
    engine::Node* glow = nullptr;
    for (auto* node : infoChildren(*actor, "ImageView")) {
        if (static_cast<engine::ui::ImageView*>(node)->getRenderFile() == "common/huoyan_faguan.png") {
            glow = node;
        }
    }
    ASSERT_NE(glow, nullptr);
    int ownWaits = 0;
    int otherWaits = 0;
    actor->pauseAllActions();
    // The wait is started after the pause, so this also shows that an action added to a paused
    // node is held.
    actor->burthIn([&] { ++ownWaits; });
    second->burthIn([&] { ++otherWaits; });
    const int before = glow->getOpacity();
    // Ample time for the wait, as the other figure shows by finishing it.
    client.runFor(0.45);
    EXPECT_EQ(otherWaits, 1) << "another actor's wait runs on";
    EXPECT_EQ(ownWaits, 0) << "this actor's root waits";
    EXPECT_NE(glow->getOpacity(), before) << "the glow overlays, children of the info panel, keep pulsing";
    actor->resumeAllActions();
    // The held wait has not been lost: within 0.1 s of resuming it ends, and its callback runs
    // once.
    client.runFor(0.1);
    EXPECT_EQ(ownWaits, 1);
}

// Casts the same skill from both sides. Position 3 plays the movement ending in _u, and position 9
// plays the one ending in _d with its nodes mirrored.
TEST_F(BattleActorTest, AnAttackAnimationPlaysTheMovementOfTheCastersSide) {
    struct Case {
        int pos;
        const char* movement;
        float scaleSign;
    };
    for (const Case c : {Case{3, "skill_sample_u", 1}, Case{9, "skill_sample_d", -1}}) {
        auto hero = fighter(c.pos, c.pos > 7 ? 50001 : 21001,
                            c.pos > 7 ? FighterType::FT_Monster : FighterType::FT_Player);
        auto actor = placed(hero);
        ASSERT_NE(actor, nullptr);
        auto skill = plainSkill();
        skill.atkanim = "skill_sample";
        actor->castSkill(skill);
        // Past the 0.1 s wait of the cast and into the animation, but before its attack frame,
        // which comes 0.2 s after the movement starts.
        client.runFor(0.35);
        ASSERT_EQ(actor->getStatus(), AS_PlayAttackAnim) << c.pos;
        ASSERT_NE(actor->attackAnim, nullptr);
        EXPECT_EQ(actor->attackAnim->getAnimation().getCurrentMovementID(), c.movement);
        EXPECT_FALSE(actor->getRootNode()->isVisible()) << "the animation stands in for the figure";
        EXPECT_EQ(actor->attackAnimNode->getParent(), layer.get());
        // Multiplying by the expected sign lets one check serve both sides: a mirrored scale of -1
        // times -1 is positive, and so is 1 times 1.
        EXPECT_GT(actor->attackAnimNode->getScaleX() * c.scaleSign, 0) << "enemies are mirrored";
        EXPECT_GT(actor->getBodyNode()->getScaleX() * c.scaleSign, 0) << "so is the enemy's body";
        // The driver serves both cases, so the shot is measured as a difference and not as a
        // total.
        const int shotsBefore = driver.shots;
        client.runFor(0.3);
        EXPECT_EQ(driver.shots, shotsBefore + 1) << "the attack frame starts the effects";
        actor->skillEffectFinish();
        client.runFor(0.1);
        EXPECT_EQ(actor->attackAnimNode, nullptr);
        EXPECT_TRUE(actor->getRootNode()->isVisible());
        EXPECT_EQ(actor->getStatus(), AS_Idle) << "no walk: back to idle at once";
    }
    // One finish for each of the two casts.
    EXPECT_EQ(driver.attackFinishes, 2);
}

// Starts long and short hit effects, lets the short ones end by themselves and kills the fighter
// while two long ones are still running. Their two reports must then come as a single call with
// the number 2.
TEST_F(BattleActorTest, ADeathReportsStillPendingHitsInOneCall) {
    auto hero = fighter(9, 50001, FighterType::FT_Monster);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    // Effect 102 lasts 2 s on the pedestal; effect 101 ends with its movement on the body (0.4 s of the
    // packaged "shouji").
    hero->playHitedEffect(102, false);
    hero->playHitedEffect(101, false);
    hero->playHitedEffect(101, false);
    EXPECT_EQ(hero->hitedEffectNum, 3);
    // Past the 0.4 s of the short effects but within the 2 s of the long one, so one hit stays
    // pending.
    client.runFor(1.1);
    EXPECT_EQ(driver.finishedCalls, (std::vector<int>{1, 1})) << "the two short hits ended on their own";
    EXPECT_EQ(hero->hitedEffectNum, 1);

    hero->playHitedEffect(102, false);
    // The death effect goes to the battle window, to stand among the fighters.
    std::vector<int> deathHosts;
    // Records the host of the death effect and passes over other nodes. It writes to a local list,
    // so it is unregistered further down, before that list goes away.
    const EventHandler effects([&deathHosts](const EventArgs& args) {
        const auto* armature = dynamic_cast<const engine::Armature*>(args.get<engine::Node::Ptr>(0).get());
        if (armature != nullptr && armature->getArmatureName() == "effect_death") {
            deathHosts.push_back(args.getOr<int>(2, 0));
        }
    });
    EventManager::registEvent(EVT::ADD_EFFECT_TO_BATTLE, effects);
    // The model does not react to the field alone; checkDead() has to be called to start the
    // death.
    hero->hp = 0;
    hero->checkDead();
    EXPECT_EQ(driver.attackFinishes, 0) << "an idle figure does not end an attack";
    // Stops shortly before the fade ends. The first long effect is then 1.75 s old and has not
    // ended either, so no further report may have come.
    client.runFor(0.65);
    EventManager::unregistEvent(EVT::ADD_EFFECT_TO_BATTLE, effects);
    EXPECT_EQ(deathHosts, std::vector<int>{eHostType::HT_BattleLayer});
    EXPECT_EQ(driver.finishedCalls.size(), 2U) << "nothing before the end of the fade";
    // Brings that first long effect to 1.85 s, still short of its 2 s. The report of 2 can
    // therefore come only from the death.
    client.runFor(0.1);
    EXPECT_EQ(driver.finishedCalls, (std::vector<int>{1, 1, 2})) << "both pending hits at once";
    EXPECT_EQ(hero->hitedEffectNum, 0);
    EXPECT_EQ(actor->getRootNode()->getParent(), nullptr);
    EXPECT_TRUE(ActorPoll::pool().isFree(actor.get()));
    // Runs beyond the natural end of both long effects, which would report again if the death had
    // left them active.
    client.runFor(3);
    EXPECT_EQ(driver.finishedCalls.size(), 3U) << "no hit is reported twice";
}

// Kills the caster on its way to the target. The death itself has to end the attack, because the
// steps that would normally do so are dropped.
TEST_F(BattleActorTest, DyingWhileAttackingEndsTheAttackOnce) {
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    startWalkingCast(*actor, client);
    ASSERT_EQ(actor->getStatus(), AS_MoveToAttackPos);
    // Hit points below zero count as dead in the same way as exactly zero.
    hero->hp = -5;
    hero->checkDead();
    EXPECT_EQ(driver.attackFinishes, 1);
    // Longer than the rest of the cast would have taken, so a walk that was still going would show
    // up as a second finish or a shot.
    client.runFor(2);
    EXPECT_EQ(driver.attackFinishes, 1) << "the dropped walk never ends a second time";
    EXPECT_EQ(driver.shots, 0);
}

// The skill is over here, but its end is reported only on arriving home, and this caster never
// arrives.
TEST_F(BattleActorTest, DyingOnTheWayBackStillEndsTheAttack) {
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    actor->setAttackPostion({600, 250});
    actor->castSkill(plainSkill());
    // Enough for the 0.1 s wait, the walk and the 0.2 s before the effects, so the skill has been
    // shot.
    client.runFor(0.6);
    ASSERT_EQ(driver.shots, 1);
    actor->skillEffectFinish();
    client.runFor(0.1);
    ASSERT_EQ(actor->getStatus(), AS_Back);
    ASSERT_EQ(driver.attackFinishes, 0);
    // A hit landing on the caster as it walks home (a reflect, a late group) fells it there.
    hero->hp = -5;
    hero->checkDead();
    client.runFor(2);
    // Exactly one: the death makes the report, and the dropped walk home must not add another.
    EXPECT_EQ(driver.attackFinishes, 1) << "the driver would wait for this attacker for ever";
}

// A hit effect played as a buff look returns its node, stays on the figure and takes no part in
// the count of pending hits.
TEST_F(BattleActorTest, BuffLooksStayAndAreNotCounted) {
    auto hero = fighter(9, 50001, FighterType::FT_Monster);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    auto look = hero->playHitedEffect(101, true);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(hero->hitedEffectNum, 0);
    // Effect 101 as a plain hit ends after 0.4 s, so 2 s would show a look that was wrongly
    // treated as one.
    client.runFor(2);
    EXPECT_TRUE(driver.finishedCalls.empty());
    EXPECT_NE(look->getParent(), nullptr) << "only the buff's cache removes a look";
    EXPECT_EQ(look->getTag(), kHitedEffectTag);

    // Rebinding the pooled figure clears looks left on it.
    ActorPoll::freeActor(actor.get());
    // The second fighter takes the freed figure from the pool, so anything left on it would be
    // seen on the wrong fighter.
    auto again = fighter(10, 50001, FighterType::FT_Monster);
    auto reused = again->createActor();
    // Makes sure the figure really was reused; with a new one the next check would say nothing.
    EXPECT_EQ(reused, actor);
    // The look hangs on the body as a bone of its own name, so a missing bone means it was
    // removed. The test still holds the node, which keeps the name readable.
    EXPECT_EQ(actor->getBodyNode()->getBone(look->getName()), nullptr);
}

// Raises the anger step by step on one figure. Each point up to 4 lights a flame, 4 also makes the
// flames glow, and from 5 the label gives the number.
TEST_F(BattleActorTest, AngerFlamesAndLabel) {
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    struct Case {
        float anger;
        int lit;
        bool glow;
        bool label;
    };
    for (const Case c : {Case{0, 0, false, false}, Case{2, 2, false, false}, Case{4, 4, true, false},
                         Case{5, 4, true, true}}) {
        hero->setAnger(c.anger);
        int lit = 0;
        int glowing = 0;
        for (auto* node : infoChildren(*actor, "ImageView")) {
            auto* image = static_cast<engine::ui::ImageView*>(node);
            // Lit flames and glow overlays are both images in the panel and are told apart by
            // their file. Overlays exist even when dark, so they count only while visible.
            if (image->getRenderFile() == "common/huoyan.png") {
                ++lit;
            }
            if (image->getRenderFile() == "common/huoyan_faguan.png" && image->isVisible()) {
                ++glowing;
                // The figure is the same in each case, so a pulse started again on top of the old
                // one would show as a second action.
                EXPECT_EQ(image->getNumberOfRunningActions(), 1U) << "the glow pulses";
            }
        }
        EXPECT_EQ(lit, c.lit) << "anger " << c.anger;
        EXPECT_EQ(glowing, c.glow ? 4 : 0) << "anger " << c.anger;
        const auto texts = infoChildren(*actor, "Text");
        ASSERT_EQ(texts.size(), 2U);
        // The panel holds two texts: the fighter's name first and the anger label second.
        auto* label = static_cast<engine::ui::Text*>(texts[1]);
        EXPECT_EQ(label->isVisible(), c.label) << "anger " << c.anger;
        if (c.label) {
            EXPECT_EQ(label->getString(), "x5");
        }
    }
}

// Checks the name and its colour for several models. The colour starts from the quality; the cases
// then add one step for fslevel 12 and one more for the promotion: 5, 6, 7.
TEST_F(BattleActorTest, NameColours) {
    // Set before a figure is made, because the case with the main hero as a monster shows the
    // player's name and not one from the tables.
    PlayerData::get().name = "测试玩家";
    struct Case {
        const char* what;
        int pos;
        std::uint32_t defineid;
        std::uint8_t type;
        std::uint8_t quality;
        std::uint8_t fslevel;
        std::uint8_t jinjiang;
        std::string name;
        std::size_t colour;
    };
    // The last two cases leave the plain rule: quality 0 gives colour 1, and the main hero as a
    // monster gets colour 3 despite quality 5.
    const Case cases[] = {
        {"quality 5", 2, 21001, FighterType::FT_Player, 5, 0, 0, "青云剑客", 5},
        {"quality 5 at fslevel 12", 2, 21001, FighterType::FT_Player, 5, 12, 0, "青云剑客", 6},
        {"and gold-promoted", 2, 21001, FighterType::FT_Player, 5, 12, 1, "青云剑客", 7},
        {"no quality", 2, 21001, FighterType::FT_Player, 0, 0, 0, "青云剑客", 1},
        {"the main hero as a monster", 9, 60001, FighterType::FT_Monster, 5, 0, 0, "测试玩家", 3},
    };
    for (const Case& c : cases) {
        auto hero = fighter(c.pos, c.defineid, c.type);
        // fighter() fills in quality 3, so the values of the case are written to the model before
        // placed() builds the label from it.
        hero->quality = c.quality;
        hero->fslevel = c.fslevel;
        hero->jinjiang = c.jinjiang;
        auto actor = placed(hero);
        ASSERT_NE(actor, nullptr) << c.what;
        auto* label = static_cast<engine::ui::Text*>(infoChildren(*actor, "Text")[0]);
        // Looks for the name within the label, which may hold more than the name.
        EXPECT_NE(label->getString().find(c.name), std::string::npos) << c.what << ": " << label->getString();
        // Colours in the cases count from 1 and the array from 0, so colour 5 is entry 4.
        const auto expected = GlobaVar::COLOR_ARRAY[c.colour - 1];
        EXPECT_EQ(label->getTextColor().r, expected.r) << c.what;
        EXPECT_EQ(label->getTextColor().g, expected.g) << c.what;
        EXPECT_EQ(label->getTextColor().b, expected.b) << c.what;
    }
}

// Checks two things about placing figures: which one covers another, and that placing a figure
// again does not disturb its movement.
TEST_F(BattleActorTest, DepthOrderAndRepeatedStatus) {
    auto left = fighter(3);   // (100, 300)
    auto right = fighter(1);  // (300, 300)
    auto lower = fighter(4);  // (300, 200)
    auto a = placed(left);
    auto b = placed(right);
    auto c = placed(lower);
    ASSERT_TRUE(a && b && c);
    EXPECT_GT(a->getRootNode()->getLocalZOrder(), b->getRootNode()->getLocalZOrder()) << "left is in front";
    EXPECT_GT(c->getRootNode()->getLocalZOrder(), b->getRootNode()->getLocalZOrder()) << "lower is in front";

    // Placing an idle figure again does not restart its idle movement.
    client.runFor(0.3);
    // The frame must be past 0 first, or a restart could not be told from a movement that went on.
    const int frame = a->getBodyNode()->getAnimation().getCurrentFrameIndex();
    EXPECT_GT(frame, 0);
    a->bindToBattlePos(3);
    EXPECT_EQ(a->getBodyNode()->getAnimation().getCurrentFrameIndex(), frame);
}

// The driver must hear of the end of each skill name, whether or not a banner is shown for it.
TEST_F(BattleActorTest, SkillNamesReportWhenTheirBannerHasGone) {
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    actor->ShowSkillName(10001);
    EXPECT_EQ(driver.namesHidden, 1) << "a normal attack reports at once";
    actor->ShowSkillName(10002);
    // The banner lasts between 0.9 and 1.1 s, and the two checks stand on either side of its end.
    client.runFor(0.9);
    EXPECT_EQ(driver.namesHidden, 1) << "the ultimate's banner is still up";
    client.runFor(0.2);
    EXPECT_EQ(driver.namesHidden, 2);
}

// A voice needs two things: the skill is in the fighter's own list, and it is not the normal
// attack. Each of the last two calls but one is missing from this rule in turn.
TEST_F(BattleActorTest, ASkillOfTheFightersOwnListCallsItsVoice) {
    auto monster = fighter(9, 60002, FighterType::FT_Monster);  // skillsound 9003, skills 12001 and 12002
    auto actor = placed(monster);
    ASSERT_NE(actor, nullptr);
    // Counts the calls for this fighter's sound file since the log began. The number never goes
    // back, so the last check expects 1 again and not 0.
    auto voices = [] {
        int count = 0;
        for (const auto& call : engine::Audio::get().calls()) {
            count += call.path == "sound/9003.mp3" ? 1 : 0;
        }
        return count;
    };
    actor->ShowSkillName(12001);
    EXPECT_EQ(voices(), 0) << "a normal attack calls nothing";
    actor->ShowSkillName(12002);
    EXPECT_EQ(voices(), 1) << "the ultimate of its own list";
    actor->ShowSkillName(10002);
    EXPECT_EQ(voices(), 1) << "a skill outside its list";
}

// The number of active buffs decides which of the three icons are used: one takes the middle, two
// take the outer ones and three take all. Four show none, and neither does the enemy side.
TEST_F(BattleActorTest, FoodBuffIconsByCountOnThePlayersSideOnly) {
    struct Case {
        int pos;
        std::vector<std::int64_t> active;
        std::vector<std::string> shown;  // icon 1, 2, 3; "" hidden
    };
    const Case cases[] = {
        {2, {}, {"", "", ""}},
        {2, {4}, {"", "nightFair/food4.png", ""}},
        {2, {4, 5}, {"nightFair/food4.png", "", "nightFair/food5.png"}},
        {2, {4, 5, 6}, {"nightFair/food4.png", "nightFair/food5.png", "nightFair/food6.png"}},
        {2, {1, 2, 3, 4}, {"", "", ""}},
        {9, {4}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        std::vector<pkt::FairBuff> buffs;
        for (const std::int64_t id : c.active) {
            // Each buff ends 600 after the current server time, so it is still active when the
            // figure reads it.
            buffs.push_back({static_cast<std::uint32_t>(id),
                             static_cast<std::uint32_t>(GlobalFun::getServerTime() + 600)});
        }
        // The pool is filled before the figure is made, and each case replaces the buffs of the
        // one before.
        NightFairDataPool::get().setBuffData(buffs);
        auto hero = fighter(c.pos, c.pos > 7 ? 50001 : 21001,
                            c.pos > 7 ? FighterType::FT_Monster : FighterType::FT_Player);
        auto actor = placed(hero);
        ASSERT_NE(actor, nullptr);
        std::vector<std::string> shown;
        for (auto* node : infoChildren(*actor, "ImageView")) {
            // The food icons are recognised by their height in the panel, which sets them apart
            // from the anger flames. Hidden ones are kept as empty entries, so the positions stay
            // comparable.
            if (node->getPositionY() == -255) {
                auto* image = static_cast<engine::ui::ImageView*>(node);
                shown.push_back(image->isVisible() ? image->getRenderFile() : "");
            }
        }
        EXPECT_EQ(shown, c.shown) << "position " << c.pos << ", " << c.active.size() << " buffs";
        // Returns the figure to the pool, so the next case binds it anew and also shows that icons
        // of the last case do not stay.
        ActorPoll::freeActor(actor.get());
    }
}

// Gives the tables names that contain "..", for a body image, a ready effect, an attack animation
// and a hit effect. The files they lead to do exist, so a refusal cannot be mistaken for a missing
// file.
TEST_F(BattleActorTest, TableNamesThatLeaveTheSearchPathsAreSkippedAndTheFigureGoesOn) {
    // Files that the bad names below would reach by stepping back out of a folder.
    client.writeResource("battle/hero/21001.png", "png");
    client.writeResource("battle/effect/effect_x/effect_x.ExportJson",
                         R"({"armatures": [{"name": "effect_x", "fps": 60, "bones": ["Layer1"],
                             "movements": [{"name": "play", "frames": 30}]}]})");
    // These small files make the "up" folders exist, so that a path through "up/.." can be
    // resolved on disk.
    client.writeResource("battle/effect/up/keep", "");
    client.writeResource("battle/effect/effect_x/up/keep", "");
    client.writeResource("battle/animation/up/keep", "");
    client.writeResource("battle/animation/skill_sample.json", std::string(kArmatures));
    const std::filesystem::path update = client.tempDir() / "update_data";
    std::filesystem::create_directories(update);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the tables are reloaded.
    std::ofstream(update / "modal.json") << R"({"21001": {"defineid": 21001, "name": "青云剑客",
        "resName": "../hero/21001.png", "anchorX": 2, "anchorY": 12, "scale": 100, "hitedEffectPosX": 0,
        "hitedEffectPosY": 82}})";
    std::ofstream(update / "effect.json") << R"({"901": {"defineid": 901, "described": "受击",
        "effectType": "hited", "effectRes": "up/../effect_x", "needTexture": 1, "parent": "herobase",
        "positionX": 0, "positionY": 0, "offsetX": 0, "offsetY": 0, "flipType": 0, "rank": 0, "needmove": 0,
        "targetX": 0, "targetY": 0, "speed": 0, "IsLoop": 0, "duration": 0, "soundId": 0, "order": 1}})";
    // The folder has to be set before the two reloads, which then pick up the rows written above.
    gamedata::loader().setUpdateDataFolder(update.string() + "/");
    gamedata::loader().reloadConfig("modal");
    gamedata::loader().reloadConfig("effect");
    // Tells whether an armature file has been taken in, which separates a file that was refused
    // from one that was read but not used.
    const auto registered = [](const std::string& file) {
        return engine::ArmatureDataManager::get().isFileRegistered(file);
    };

    // Returns the texture shown on the body bone, or a short phrase naming what was missing. A
    // failed comparison then says which step went wrong.
    const auto pictureOn = [](engine::Armature& armature) -> std::string {
        const engine::Bone* bone = armature.getBone("renwu1");
        const engine::Node* shown = bone != nullptr ? bone->getDisplayRenderNode() : nullptr;
        if (shown == nullptr || shown->getChildren().size() != 1) {
            return "no picture";
        }
        const auto* picture = dynamic_cast<const engine::ui::Sprite*>(shown->getChildren().front().get());
        return picture != nullptr ? picture->getTexture() : "no sprite";
    };
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(pictureOn(*actor->getBodyNode()), gamedata::kMissingModelImage)
        << "the stand-in picture, not the step out";
    EXPECT_TRUE(client.log().containsError("body image 'battle/hero/../hero/21001.png'"));
    // The same name dressing a combined skill's effect.
    auto dressed = engine::Armature::create("skill_sample");
    battleskill::replaceSkin(*dressed, {21001}, true, {});
    EXPECT_EQ(pictureOn(*dressed), gamedata::kMissingModelImage);

    auto skill = plainSkill();
    skill.readyEffect = "up/../effect_x";
    skill.atkanim = "up/../skill_sample";
    actor->castSkill(skill);
    // One second covers the whole cast without animation, so the shot must have come although both
    // names were refused.
    client.runFor(1);
    EXPECT_EQ(driver.shots, 1) << "without its ready effect and attack animation the cast still shoots";
    EXPECT_EQ(actor->attackAnim, nullptr);
    // Confirms that the path does reach a file; without that, the next check would hold for any
    // wrong name.
    ASSERT_TRUE(engine::FileUtils::get().isFileExist("battle/animation/up/../skill_sample.json"));
    EXPECT_FALSE(registered("battle/animation/up/../skill_sample.json"));
    EXPECT_TRUE(client.log().containsError("attack animation 'battle/animation/up/../skill_sample.json'"));

    hero->playHitedEffect(901, false);
    client.runFor(0.1);
    // A hit that cannot show its effect must still report, or its count would stay above zero.
    EXPECT_EQ(driver.finishedCalls, std::vector<int>{1}) << "the hit without its effect ends once";
    EXPECT_EQ(hero->hitedEffectNum, 0);
    // The effect name appears twice in the path, once as folder and once as file name, so
    // "up/../effect_x" steps back two times.
    const std::string stepOut = "battle/effect/up/../effect_x/up/../effect_x.ExportJson";
    ASSERT_TRUE(engine::FileUtils::get().isFileExist(stepOut)) << "the step out would reach the file";
    EXPECT_FALSE(registered(stepOut)) << "neither the ready effect nor the hit effect read it";
    EXPECT_TRUE(client.log().containsError("effect '" + stepOut + "'"));
}

}  // namespace
}  // namespace battleactortest
