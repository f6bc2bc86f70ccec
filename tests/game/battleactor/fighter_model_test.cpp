/*
 * Exercises fighter models together with their figures, buffs and looks, and the two pools that
 * lend out models and figures. A test builds a model through the fixture, changes its hit points,
 * buffs or type, and then reads what reached the recording driver, the pools or the model itself.
 * The driver gathers totals and play lists across calls, so tests that loop clear the parts they
 * compare before each pass. Falls happen only when checkDead() runs; changing hit points alone
 * does not bring one about.
 */
#include "BattleActorFixture.h"

#include "app/ui/battle/Battle.h"
#include "app/ui/battle/words/BossActor.h"

#include "engine/ui/Controls.h"

namespace battleactortest {
namespace {

// The key tells buffs apart and the effect id names the look they show, so two records may differ
// in key yet share a look. An effect id of 0 stands for a record without a look.
TargetRecord buffRecord(std::uint32_t key, std::uint32_t effectId, std::uint32_t type = kCanNotMove) {
    TargetRecord record;
    record.pos = 8;
    record.defineId = key;
    record.effectid = effectId;
    record.type = type;
    return record;
}

// The percentage is held at zero from below but not at 100 from above: -50 hit points give 0,
// while 150 give 150.
TEST_F(BattleActorTest, LeftHpPercentIsZeroBelowNothingAndUncappedAbove) {
    struct Case {
        double hp;
        double expected;
    };
    for (const Case c : {Case{-50, 0}, Case{0, 0}, Case{25, 25}, Case{150, 150}}) {
        auto hero = fighter(2, 21001, FighterType::FT_Player, c.hp);
        EXPECT_DOUBLE_EQ(hero->getLeftHpPercent(), c.expected) << "hp " << c.hp;
        HeroPoll::freeHero(hero.get());
    }
}

// The side comes from the position, since every case uses FT_Player: 9 counts as an enemy and
// feeds damage, 2 as a friend and feeds lost. Only the amount a fighter still had is counted, so
// -100 on 30 reports 30. The stored value differs by side, though: the enemy stops at 0 and the
// friend goes to -70. Healing a friend lowers lost (20 gained gives -20), while healing an enemy
// reports nothing.
TEST_F(BattleActorTest, HitPointChangesFeedTheDriverTotalsBySide) {
    struct Case {
        const char* name;
        int pos;
        double startHp;
        bool set;  // setHp instead of changeHp
        double value;
        double damage;
        double lost;
        double endHp;
    };
    const Case cases[] = {
        {"enemy loses more than it has", 9, 30, false, -100, 30, 0, 0},
        {"enemy gains", 9, 30, false, 20, 0, 0, 50},
        {"friend loses more than it has", 2, 30, false, -100, 0, 30, -70},
        {"friend gains", 2, 30, false, 20, 0, -20, 50},
        {"fallen friend is not changed", 2, 0, false, -10, 0, 0, 0},
        {"setHp raises a friend", 2, 100, true, 150, 0, -50, 150},
        {"setHp below zero counts what was left", 2, 40, true, -10, 0, 40, -10},
        {"setHp lowers an enemy", 9, 100, true, 60, 40, 0, 60},
        {"setHp raising an enemy reports nothing", 9, 60, true, 100, 0, 0, 100},
    };
    for (const Case& c : cases) {
        // The driver outlives each case, so totals left from the one before would add to this
        // one's.
        driver.damage = 0;
        driver.lost = 0;
        auto hero = fighter(c.pos, 21001, FighterType::FT_Player, c.startHp);
        if (c.set) {
            hero->setHp(c.value);
        } else {
            hero->changeHp(c.value);
        }
        EXPECT_DOUBLE_EQ(driver.damage, c.damage) << c.name;
        EXPECT_DOUBLE_EQ(driver.lost, c.lost) << c.name;
        EXPECT_DOUBLE_EQ(hero->hp, c.endHp) << c.name;
        HeroPoll::freeHero(hero.get());
    }
}

TEST_F(BattleActorTest, HitPointBarFollowsTheModel) {
    auto hero = fighter(2);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    hero->changeHp(-40);
    // The bar is found by its place among the info node's children; reordering them makes the cast
    // give null and the assertion stop the test.
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(actor->getInfoNode()->getChildren()[2].get());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 60);
}

TEST_F(BattleActorTest, AFighterFallsOnceWithItsDrop) {
    auto hero = fighter(9, 50001, FighterType::FT_Monster, 100);
    auto actor = placed(hero);
    ASSERT_NE(actor, nullptr);
    hero->dropReward = pkt::OneReward{};
    hero->dropReward->defineid = 7;
    int drops = 0;
    // The reward travels as the event's second argument, index 1. The handler counts calls so that
    // a fall announcing its drop twice would show.
    EventManager::registEvent(EVT::SHOW_DROP_CARD, EventHandler([&drops](const EventArgs& args) {
                                  EXPECT_EQ(args.get<pkt::OneReward>(1).defineid, 7U);
                                  ++drops;
                              }));
    int afterCalls = 0;
    hero->checkDead([&afterCalls] { ++afterCalls; });
    EXPECT_TRUE(fallenPositions.empty()) << "full hit points: no fall";
    EXPECT_EQ(afterCalls, 1) << "the callback runs whether or not the fighter fell";

    // Still above zero, yet it must count as fallen: the check allows for rounding remnants
    // instead of comparing with exactly 0.
    hero->hp = 0.000005;
    hero->checkDead([&afterCalls] { ++afterCalls; });
    // Runs without a callback, so afterCalls stays at 2, and the drop and the removal must not be
    // repeated.
    hero->checkDead();
    EXPECT_EQ(fallenPositions, std::vector<int>{9}) << "a second check after the fall is not another fall";
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(hero->dropReward);
    EXPECT_EQ(hero->getActor(), nullptr);
    EXPECT_EQ(driver.removed, std::vector<int>{9});
    EXPECT_EQ(afterCalls, 2);
}

TEST_F(BattleActorTest, BuffsSharingALookShowItOnceUntilTheLastGoes) {
    auto hero = fighter(9, 50001, FighterType::FT_Monster);
    BuffManager& buffs = hero->buffs();
    EXPECT_TRUE(buffs.addBuff(buffRecord(1, 500)));
    // False means that no new look was started, not that the buff was refused: it is kept and
    // holds the look after buff 1 goes.
    EXPECT_FALSE(buffs.addBuff(buffRecord(2, 500))) << "the look is already shown";
    EXPECT_EQ(driver.buffPlays.size(), 1U);
    ASSERT_EQ(driver.host->getChildrenCount(), 1U);

    buffs.removeOneBuff(buffRecord(1, 500));
    EXPECT_EQ(driver.host->getChildrenCount(), 1U) << "the second buff still uses the look";
    EXPECT_FALSE(buffs.isExistBuff(1));
    buffs.removeOneBuff(buffRecord(2, 500));
    EXPECT_EQ(driver.host->getChildrenCount(), 0U);
    EXPECT_FALSE(hero->effects().isExistEffect(500));
    buffs.removeOneBuff(buffRecord(3, 500));
    EXPECT_FALSE(hero->effects().removeEffect(500)) << "unknown buffs and looks are ignored";
}

// Applying the same key again raises a count on the one buff. Two applications give a buffRef of
// 2; each counted removal takes one off and the look goes with the last, whereas a direct removal
// drops the buff whatever the count.
TEST_F(BattleActorTest, ABuffAppliedTwiceNeedsTwoRemovalsOrOneDirect) {
    auto hero = fighter(9, 50001, FighterType::FT_Monster);
    BuffManager& buffs = hero->buffs();
    for (const bool direct : {false, true}) {
        // The second pass reuses the same fighter, so it also shows that a fully removed buff can
        // start its look afresh.
        driver.buffPlays.clear();
        EXPECT_TRUE(buffs.addBuff(buffRecord(4, 600)));
        EXPECT_FALSE(buffs.addBuff(buffRecord(4, 600))) << "a second application neither restarts the look";
        EXPECT_EQ(driver.buffPlays.size(), 1U);
        EXPECT_EQ(buffs.findBuff(4)->buffRef(), 2);
        if (direct) {
            buffs.removeOneBuffDirectly(buffRecord(4, 600));
        } else {
            buffs.removeOneBuff(buffRecord(4, 600));
            EXPECT_TRUE(buffs.isExistBuff(4)) << "one application is left";
            EXPECT_EQ(driver.host->getChildrenCount(), 1U);
            buffs.removeOneBuff(buffRecord(4, 600));
        }
        EXPECT_FALSE(buffs.isExistBuff(4)) << (direct ? "direct" : "counted");
        EXPECT_EQ(driver.host->getChildrenCount(), 0U) << (direct ? "direct" : "counted");
    }
}

// With effect id 0 the result tells whether a number was played: true for the burn, false for the
// other type. Neither record is stored.
TEST_F(BattleActorTest, RecordsWithoutALookShowNumbersOnlyForDamageOverTime) {
    auto hero = fighter(9, 50001, FighterType::FT_Monster);
    EXPECT_TRUE(hero->buffs().addBuff(buffRecord(5, 0, kBurn)));
    EXPECT_EQ(driver.buffPlays.size(), 1U) << "the burn number is shown";
    EXPECT_FALSE(hero->buffs().addBuff(buffRecord(6, 0, kCanNotMove)));
    EXPECT_EQ(driver.buffPlays.size(), 1U);
    EXPECT_EQ(hero->buffs().buffCount(), 0U) << "no buff is kept without a look";
}

TEST_F(BattleActorTest, AFallRemovesEveryBuffAndItsLooks) {
    auto hero = fighter(9, 50001, FighterType::FT_Monster);
    hero->buffs().addBuff(buffRecord(1, 500));
    hero->buffs().addBuff(buffRecord(2, 501));
    // Brings this buff's count to 2, so the fall has to clear it outright and not just take one
    // application off.
    hero->buffs().addBuff(buffRecord(2, 501));
    hero->hp = 0;
    hero->checkDead();
    EXPECT_EQ(hero->buffs().buffCount(), 0U);
    EXPECT_EQ(driver.host->getChildrenCount(), 0U);
    EXPECT_FALSE(hero->effects().isExistEffect(501));
}

// Freed figures come back in reverse order: a then b are freed, so b is handed out before a.
// size() counts every figure the pool made, lent or free, hence 3 with c still out, and freeAll()
// takes back the lent ones too.
TEST_F(BattleActorTest, PoolsHandOutTheLastFreedFirstAndIgnoreStrangers) {
    auto a = ActorPoll::getActor();
    auto b = ActorPoll::getActor();
    auto c = ActorPoll::getActor();
    ActorPoll::freeActor(a.get());
    ActorPoll::freeActor(b.get());
    ActorPoll::freeActor(b.get());
    auto stranger = Actor::create();
    ActorPoll::freeActor(stranger.get());
    EXPECT_EQ(ActorPoll::pool().freeCount(), 2U) << "a second free and a stranger change nothing";
    EXPECT_EQ(ActorPoll::getActor(), b);
    EXPECT_EQ(ActorPoll::getActor(), a);
    EXPECT_EQ(ActorPoll::pool().size(), 3U);
    ActorPoll::freeAll();
    EXPECT_EQ(ActorPoll::pool().freeCount(), 3U);

    auto hero = HeroPoll::getHero();
    hero->dropReward = pkt::OneReward{};
    HeroPoll::freeHero(hero.get());
    auto again = HeroPoll::getHero();
    EXPECT_EQ(again, hero);
    EXPECT_FALSE(again->dropReward) << "a reused model carries no drop";
    EXPECT_EQ(&again->buffs(), &hero->buffs()) << "its buff manager is kept";
}

TEST_F(BattleActorTest, BossFiguresAreNotPooled) {
    auto boss = std::make_shared<Actor>(AT_Boss);
    boss->init(nullptr);
    // Overrides isBoss() so that freeActor() receives a figure that reports itself as a boss; the
    // pool must neither list it as free nor adopt it.
    struct BossActorStub final : Actor {
        BossActorStub() : Actor(AT_Boss) {}
        bool isBoss() const override { return true; }
    };
    auto stub = std::make_shared<BossActorStub>();
    stub->init(nullptr);
    ActorPoll::freeActor(stub.get());
    EXPECT_EQ(ActorPoll::pool().freeCount(), 0U);
    EXPECT_EQ(ActorPoll::pool().size(), 0U);
}

TEST_F(BattleActorTest, FighterTypesChooseTheirFigure) {
    int bossesMade = 0;
    // Replaces the boss maker with one that counts its calls, which proves that the boss row goes
    // through the maker while the pool stays empty.
    setBossActorMaker([&bossesMade](Hero*) {
        ++bossesMade;
        auto boss = std::make_shared<Actor>(AT_Boss);
        boss->init(nullptr);
        return boss;
    });
    auto boss = fighter(9, 50003, FighterType::FT_Monster);
    EXPECT_NE(boss->createActor(), nullptr);
    EXPECT_EQ(bossesMade, 1) << "row 50003 is a boss";
    EXPECT_EQ(ActorPoll::pool().size(), 0U);

    auto monster = fighter(10, 50001, FighterType::FT_Monster);
    EXPECT_NE(monster->createActor(), nullptr);
    EXPECT_EQ(ActorPoll::pool().size(), 1U) << "a plain monster takes a pooled figure";

    // The game library installs the hidden-weapon maker when it loads.
    auto weapon = fighter(7, 70001, FighterType::FT_Weapon);
    const auto pet = weapon->createActor();
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->isPet());
    EXPECT_EQ(weapon->getActor(), pet);
    EXPECT_EQ(pet->getRootNode()->getLocalZOrder(), 1000000);
    EXPECT_EQ(ActorPoll::pool().size(), 1U) << "a hidden weapon is made new, not pooled";

    // A weapon without its "anqimentbase" row is a logged data error, not a crash.
    auto unknown = fighter(14, 1, FighterType::FT_Weapon);
    EXPECT_NE(unknown->createActor(), nullptr);
    EXPECT_TRUE(client.log().containsError("'anqimentbase' has no row 1"));

    // Without a maker the weapon gets no figure at all; falling back to the pool would give it an
    // ordinary one and could raise the size above 1.
    setPetActorMaker(nullptr);
    auto unmade = fighter(7, 70001, FighterType::FT_Weapon);
    EXPECT_EQ(unmade->createActor(), nullptr) << "no hidden-weapon maker registered";
    EXPECT_EQ(ActorPoll::pool().size(), 1U) << "nor a pooled figure in its place";
    auto odd = fighter(3, 21001, 9);
    EXPECT_EQ(odd->createActor(), nullptr);
    EXPECT_EQ(odd->getActor(), nullptr);
    // Still a live target: a hit on it must end, though no figure plays it.
    odd->playHitedEffect(101, false);
    EXPECT_EQ(driver.finishedCalls, std::vector<int>{1});
    EXPECT_EQ(odd->hitedEffectNum, 0);
    // Both makers were changed above, and the boss one holds a reference to a local counter, so it
    // must not stay registered once this test returns.
    installSpecialActorMakers();
}

}  // namespace
}  // namespace battleactortest
