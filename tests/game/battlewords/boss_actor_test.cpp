// The boss and hidden-weapon figures: which fighters get them, the boss's entry, hit and dodge, and the
// weapon's immediate entry and strike point. Movements without animation data complete after the engine's
// default time, which stands in for the boss armature here.

#include "support/TestClient.h"

#include "app/ui/battle/actor/ActorDriver.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/battle/words/BossActor.h"

#include "engine/armature/ArmatureData.h"

#include <gtest/gtest.h>

namespace battlewordstest {
namespace {

// Counts what the figures report to the driver.
class CountingDriver : public ActorDriver {
  public:
    void incDamage(double) override {}
    void decHp(double) override {}
    // Adds the reported count rather than counting calls, so a single report of 2 and two reports
    // of 1 give the same total.
    void playHitedEffectFinish(int count) override { hitsFinished += count; }
    std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord&) override { return nullptr; }
    bool isDamageOverTime(std::uint32_t) const override { return false; }
    void afterSkillNameHide() override { ++skillNamesHidden; }
    void shootBulletOrPlaySkillEffect() override { ++shots; }
    void attackFinish() override { ++attacksFinished; }
    engine::Vec2 getHeroPosition(int) const override { return {}; }
    double calcScale(engine::Vec2) const override { return 1; }
    // Positions up to 7 are the own side. The tests use 7 for an own weapon, and 8, 9 and 14 for
    // enemies.
    bool isFriendPos(int pos) const override { return pos <= 7; }
    void removeHero(int) override {}

    int hitsFinished = 0;
    int skillNamesHidden = 0;
    int shots = 0;
    int attacksFinished = 0;
};

class BossActorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.enterMainScene();
        // The driver is registered as a bare pointer to a fixture member and reached globally, so
        // TearDown must take it back before the fixture is destroyed; otherwise the next test
        // could call into a dead object.
        setActorDriver(&driver_);
        battleLayer_ = engine::Node::create();
        client_.scene().addChild(battleLayer_);
    }
    void TearDown() override { setActorDriver(nullptr); }

    // The figures are created from a bare pointer to this hero. Tests keep the returned pointer in
    // a local declared before the figure, so the hero is destroyed after it.
    std::shared_ptr<Hero> fighter(std::uint8_t type, std::uint32_t defineid, int pos) {
        auto hero = Hero::create();
        hero->fightertype = type;
        hero->defineid = defineid;
        hero->battlePos = pos;
        hero->hp = hero->maxhp = 1000;
        return hero;
    }
    // Puts the figure's root at (200, 300) in the running scene. The strike point expected of the
    // weapon below is measured from this position.
    void place(Actor& figure) {
        figure.getRootNode()->setPosition(200, 300);
        battleLayer_->addChild(figure.getRootPtr());
    }

    TestClient client_;
    CountingDriver driver_;
    engine::Node::Ptr battleLayer_;
};

constexpr std::uint32_t kBossMonster = 50003;  // "黑风寨主", isboss 1, model 30003
constexpr std::uint32_t kWeapon = 70001;

TEST_F(BossActorTest, BossMonstersAndHiddenWeaponsGetTheirOwnFigures) {
    auto boss = fighter(FighterType::FT_Monster, kBossMonster, 8);
    auto weapon = fighter(FighterType::FT_Weapon, kWeapon, 14);
    const auto bossFigure = std::dynamic_pointer_cast<BossActor>(boss->createActor());
    const auto weaponFigure = std::dynamic_pointer_cast<PetActor>(weapon->createActor());
    ASSERT_TRUE(bossFigure);
    ASSERT_TRUE(weaponFigure);
    EXPECT_TRUE(bossFigure->isBoss());
    EXPECT_TRUE(weaponFigure->isPet());
    EXPECT_EQ(bossFigure->modalId, 30003);
    EXPECT_GT(bossFigure->getBodyNode()->getScaleX(), 0) << "an enemy boss is not mirrored";
    EXPECT_FLOAT_EQ(bossFigure->getInfoNode()->getPositionY(), 300);
    EXPECT_EQ(weaponFigure->getRootNode()->getLocalZOrder(), 1000000);
    // The weapon stays hidden while it waits; its body becomes visible only when playAttackAnim
    // runs, as the strike test checks.
    EXPECT_FALSE(weaponFigure->getBodyNode()->isVisible());
}

TEST_F(BossActorTest, EntryCallbackRunsOnceWhenTheEntryMovementCompletes) {
    auto boss = fighter(FighterType::FT_Monster, kBossMonster, 8);
    const auto figure = BossActor::create(boss.get());
    place(*figure);
    int entered = 0;
    figure->burthIn([&entered] { ++entered; });
    // Stops halfway through the entry, so a callback run at the start would show up as 1 here. The
    // next step brings the total to one and a half movements, safely past the end.
    client_.runFor(engine::kDefaultMovementSeconds / 2);
    EXPECT_EQ(entered, 0) << "a boss answers only when \"in\" has completed";
    client_.runFor(engine::kDefaultMovementSeconds);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(figure->getBodyNode()->getAnimation().getCurrentMovementID(), "idle");
    // The second entry passes no callback. If the first one were still stored after its use, the
    // count would rise to 2 when this movement completes.
    figure->burthIn(nullptr);
    client_.runFor(engine::kDefaultMovementSeconds * 1.5);
    EXPECT_EQ(entered, 1) << "a later entry without a waiting callback calls nothing";
}

TEST_F(BossActorTest, BossHurtsWhateverIsAskedAndDodgesWithoutAMovement) {
    auto boss = fighter(FighterType::FT_Monster, kBossMonster, 8);
    const auto figure = BossActor::create(boss.get());
    place(*figure);
    // The requested movement name is ignored: a boss asked for "battle_hited" plays "hurt". No
    // time passes before the dodge, so "hurt" is still current unless the dodge replaces it.
    figure->playHitedAnim("battle_hited");
    EXPECT_EQ(figure->getBodyNode()->getAnimation().getCurrentMovementID(), "hurt");
    figure->playShanbiAnim();
    EXPECT_EQ(figure->getBodyNode()->getAnimation().getCurrentMovementID(), "hurt") << "no dodge movement";
}

TEST_F(BossActorTest, EveryHitOnABossReportsItsEndOnce) {
    auto boss = fighter(FighterType::FT_Monster, kBossMonster, 8);
    const auto figure = BossActor::create(boss.get());
    place(*figure);
    figure->playHitedEffect(101, false);
    figure->playHitedEffect(101, false);
    // The flag true marks a buff look, which must not report. Two hits with the same effect id
    // come before it, so reports merged by id would give 1 instead of 2.
    figure->playHitedEffect(102, true);
    client_.runFor(engine::kDefaultMovementSeconds + 0.1);
    EXPECT_EQ(driver_.hitsFinished, 2) << "each hit reports itself; the buff look reports nothing";
    // Runs well past the end of the movements to catch a second, late report of the same hit.
    client_.runFor(3);
    EXPECT_EQ(driver_.hitsFinished, 2);
}

TEST_F(BossActorTest, BossFallingMidAttackReleasesTheDriverThenLeaves) {
    auto boss = fighter(FighterType::FT_Monster, kBossMonster, 8);
    const auto figure = BossActor::create(boss.get());
    place(*figure);
    // Sets the status directly instead of playing an attack. Falling cuts off the movement that
    // would have reported the end, so dead() itself must report it, before any time passes.
    figure->curStatus = AS_PlayAttackAnim;
    figure->dead();
    EXPECT_EQ(driver_.attacksFinished, 1);
    EXPECT_EQ(figure->getBodyNode()->getAnimation().getCurrentMovementID(), "dead");
    client_.runFor(engine::kDefaultMovementSeconds + 0.1);
    EXPECT_EQ(figure->getRootNode()->getParent(), nullptr) << "the boss leaves when \"dead\" completes";
}

TEST_F(BossActorTest, ABossLeavingBeforeItsWalkHomeEndsStillEndsTheAttack) {
    auto boss = fighter(FighterType::FT_Monster, kBossMonster, 8);
    const auto figure = BossActor::create(boss.get());
    place(*figure);
    // Still on its way home (a walk longer than its "dead" movement) when it falls.
    figure->curStatus = AS_Back;
    // In AS_Back the report is not made here but when the figure leaves the layer, and once only.
    // Reporting in both places would end the same attack twice if the walk finished first.
    figure->dead();
    EXPECT_EQ(driver_.attacksFinished, 0) << "the walk may yet end it";
    client_.runFor(engine::kDefaultMovementSeconds + 0.1);
    ASSERT_EQ(figure->getRootNode()->getParent(), nullptr);
    EXPECT_EQ(driver_.attacksFinished, 1) << "leaving drops the walk, and its report with it";
}

TEST_F(BossActorTest, HiddenWeaponEntersAtOnceAndStrikesFromAboveItsRoot) {
    auto weapon = fighter(FighterType::FT_Weapon, kWeapon, 7);
    const auto figure = PetActor::create(weapon.get());
    place(*figure);
    bool entered = false;
    figure->burthIn([&entered] { entered = true; });
    EXPECT_TRUE(entered) << "the callback runs before burthIn returns";
    const engine::Vec2 strike = figure->getBulletBonePosInScreen();
    // The strike point is the root's position raised by 60: (200, 300) becomes (200, 360).
    EXPECT_FLOAT_EQ(strike.x, 200);
    EXPECT_FLOAT_EQ(strike.y, 360);
    figure->ShowSkillName(8001);
    // No time has passed since the call, so the weapon reports its skill name as hidden at once
    // and does not hold up the attack.
    EXPECT_EQ(driver_.skillNamesHidden, 1);
    figure->playAttackAnim();
    EXPECT_TRUE(figure->getBodyNode()->isVisible());
    // The strike chains two movements, the second starting when the first completes, so the wait
    // covers both plus a small margin.
    client_.runFor(engine::kDefaultMovementSeconds * 2 + 0.1);
    EXPECT_EQ(driver_.shots, 1) << "\"Animation1\" then \"fx\", then the skill's effects";
    EXPECT_EQ(figure->getRootNode()->getLocalZOrder(), 1000000);
}

TEST_F(BossActorTest, HiddenWeaponFallingMidStrikeReleasesTheDriver) {
    auto weapon = fighter(FighterType::FT_Weapon, kWeapon, 7);
    const auto figure = PetActor::create(weapon.get());
    place(*figure);
    figure->curStatus = AS_PlayAttackAnim;
    figure->dead();
    EXPECT_EQ(driver_.attacksFinished, 1) << "its removal drops the strike that would end the attack";
    // Unlike the boss, which first plays "dead", the weapon leaves within dead() itself, and so
    // its report has to come in the same call.
    EXPECT_EQ(figure->getRootNode()->getParent(), nullptr);

    auto idle = fighter(FighterType::FT_Weapon, kWeapon, 14);
    const auto resting = PetActor::create(idle.get());
    place(*resting);
    resting->curStatus = AS_Idle;
    resting->dead();
    // The counter is not reset between the two weapons, so a value still at 1 means that the idle
    // one added nothing.
    EXPECT_EQ(driver_.attacksFinished, 1) << "an idle weapon ends no attack";
}

TEST_F(BossActorTest, WeaponWithAnotherOwnerIsADataError) {
    auto monster = fighter(FighterType::FT_Monster, 50001, 9);
    const auto figure = PetActor::create(monster.get());
    EXPECT_TRUE(client_.log().contains("PetActor 类型错误"));
    // The wrong owner type is logged, but create still returns a figure with a body, so a data
    // error does not leave the caller with null.
    ASSERT_TRUE(figure->getBodyNode());
}

}  // namespace
}  // namespace battlewordstest
