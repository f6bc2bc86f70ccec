/*
 * Runs a battle step sequencer against a fake stage that records what it is told to do. A case
 * puts fighters and skill rows on the stage, feeds one step through parseBattleQueue, then starts
 * the buff phase or the skill phase and compares the recorded strings, lists and counters. Parsing
 * must come first, since both phases play the step it leaves behind. The balance that recurs is
 * reported equal to added with pending back at 0: a record that is never reported leaves the step
 * unfinished.
 */
#include "SkillFixture.h"

#include "app/ui/battle/Battle.h"
#include "app/ui/battle/words/ActorWords.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace battleskill::test {
namespace {

using namespace eEffectType;

// Sizes both trigger columns to hurtTime, so each hit starts out with a TT_ALL trigger and a delay
// of 100. Cases that need a hit without a trigger shorten triggertype afterwards. hurtTime must
// not be negative, because the cast to size_t would turn it into a huge length.
SkillCfg makeSkill(std::int64_t id, std::int64_t type, int hurtTime) {
    SkillCfg cfg;
    cfg.defineid = id;
    cfg.SkillType = type;
    cfg.hurtTime = hurtTime;
    cfg.triggertype.assign(static_cast<std::size_t>(hurtTime), eTriggerType::TT_ALL);
    cfg.triggerdelay.assign(static_cast<std::size_t>(hurtTime), 100);
    cfg.beateffect = 55;
    cfg.beatanim = "hit";
    return cfg;
}

// Matches a whole event string, not a part of one, so the amount and the type at its end must both
// be right.
bool contains(const std::vector<std::string>& events, const std::string& what) {
    return std::find(events.begin(), events.end(), what) != events.end();
}

// A string that is absent gives events.size(), which no other result exceeds. An event missing
// from the left side of an EXPECT_LT therefore fails the check instead of counting as first.
std::ptrdiff_t indexOf(const std::vector<std::string>& events, const std::string& what) {
    return std::find(events.begin(), events.end(), what) - events.begin();
}

TEST(SplitAmount, PartsAddUpAndStayNearTheMean) {
    EXPECT_EQ(splitAmount(9, 3), (std::vector<double>{3, 3, 3}));
    EXPECT_EQ(splitAmount(5, 1), (std::vector<double>{5}));
    // Repeated because the parts may differ from call to call. What is fixed is their sum, 300,
    // and a distance of at most 9 from the mean of 100.
    for (int round = 0; round < 20; ++round) {
        const auto parts = splitAmount(300, 3);
        ASSERT_EQ(parts.size(), 3U);
        EXPECT_DOUBLE_EQ(std::accumulate(parts.begin(), parts.end(), 0.0), 300);
        for (double part : parts) {
            EXPECT_GE(part, 91);
            EXPECT_LE(part, 109);
        }
    }
}

// For the enemy, columns 1 and 3 change places and 2 stays. TT_LMR runs 1, 2, 3 for the player's
// side and 3, 2, 1 for the enemy; TT_MLR runs 2, 1, 3 and becomes 2, 3, 1.
TEST(TriggerColumns, OrderMirrorsForTheEnemy) {
    struct Case {
        int trigger;
        bool enemy;
        // The outer list holds the groups in the order they are struck, the inner one the columns
        // struck together: TT_ALL is one group of three, the other triggers are three groups of
        // one.
        std::vector<std::vector<int>> order;
    };
    using namespace eTriggerType;
    const Case cases[] = {
        {TT_ALL, false, {{1, 2, 3}}},    {TT_ALL, true, {{1, 2, 3}}},     {TT_LMR, false, {{1}, {2}, {3}}},
        {TT_LMR, true, {{3}, {2}, {1}}}, {TT_RML, true, {{1}, {2}, {3}}}, {TT_MLR, false, {{2}, {1}, {3}}},
        {TT_MLR, true, {{2}, {3}, {1}}}, {TT_MRL, true, {{2}, {1}, {3}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(triggerColumns(c.trigger, c.enemy), c.order) << c.trigger << " " << c.enemy;
    }
}

TEST(ParseStep, MergesRepeatedTicksOfOneTypeAndPosition) {
    FakeStage stage;
    stage.add(9);
    // No sources and skill id 0 make a step of buff entries only. Four entries go in and three
    // come out, because the two poison ticks at position 9 merge while the fire at the same
    // position keeps its own entry.
    ASSERT_TRUE(stage.seq.parseBattleQueue({}, 0,
                                           {entry(9, ET_Poison, -30, 30, 0), entry(2, ET_IncAnger, 0, 0, 0),
                                            entry(9, ET_Poison, -20, 20, 0), entry(9, ET_Fire, -5, 5, 0)}));
    const auto& buffs = stage.seq.current().buffList;
    ASSERT_EQ(buffs.size(), 3U);
    // The anger entry was second in the input and must now be first, so the list is not in arrival
    // order. Only this place is pinned down; the poison is looked up by type.
    EXPECT_EQ(buffs[0].type, static_cast<std::uint32_t>(ET_IncAnger));
    const auto poison =
        std::find_if(buffs.begin(), buffs.end(), [](const auto& e) { return e.type == ET_Poison; });
    ASSERT_NE(poison, buffs.end());
    // Both amounts are summed in the merge: -30 and -20 give -50, and 30 and 20 give 50.
    EXPECT_DOUBLE_EQ(poison->hp, -50);
    EXPECT_DOUBLE_EQ(poison->param1, 50);
    EXPECT_FALSE(stage.seq.current().skill.has_value());
}

TEST(ParseStep, SourceCountMustFitTheSkillType) {
    FakeStage stage;
    stage.skills[1] = makeSkill(1, SkillType::PuGong, 1);
    stage.skills[3] = makeSkill(3, SkillType::HeJi, 1);
    engine::LogCapture capture;
    EXPECT_FALSE(stage.seq.parseBattleQueue({1, 2}, 1, {}));
    EXPECT_TRUE(capture.containsError("普通攻击和大招攻击方只能有1个英雄, skillId:1"));
    EXPECT_FALSE(stage.seq.parseBattleQueue({1}, 3, {}));
    EXPECT_TRUE(capture.containsError("合击英雄数不能少于2个, skillId:3"));
    // The same combined skill that was refused with one source is accepted with two. No fighter
    // has been added to the stage, so the check counts the source ids and not live fighters.
    EXPECT_TRUE(stage.seq.parseBattleQueue({1, 2}, 3, {}));
    // Nothing to play: the walk is told to go on.
    stage.seq.clearStep();
    stage.seq.playEffectBySkill();
    EXPECT_EQ(stage.stepEnds, 1);
}

TEST(ParseStep, SplitsHurtOverTheHitsAndSumsTheTotal) {
    FakeStage stage;
    stage.add(1);
    stage.add(9);
    stage.skills[7] = makeSkill(7, SkillType::DaZhao, 3);
    ASSERT_TRUE(
        stage.seq.parseBattleQueue({1}, 7,
                                   {entry(9, ET_DecHp, -9, 9), entry(10, ET_DecHp, -40, 40),
                                    entry(9, ET_IncAnger, 0, 0, 1), entry(2, ET_RecoverHp, 20, 20, 0)}));
    const auto& step = stage.seq.current();
    ASSERT_TRUE(step.skill);
    ASSERT_EQ(step.skill->dst.at(9).size(), 3U);
    // The loss of 9 over three hits is 3 for each, and hp and param1 are split alike. With so
    // small a mean the parts do not vary, which is why exact values can be expected here.
    for (const auto& hit : step.skill->dst.at(9)) {
        ASSERT_EQ(hit.size(), 1U);
        EXPECT_DOUBLE_EQ(hit[0].hp, -3);
        EXPECT_DOUBLE_EQ(hit[0].param1, 3);
    }
    // The entry given 1 as its last argument goes to other and the one given 0 goes to buffList.
    // Neither is split over the hits.
    EXPECT_EQ(step.skill->other.size(), 1U);
    EXPECT_EQ(step.buffList.size(), 1U);
    // Position 10 holds no live fighter: its damage is not in the total.
    EXPECT_DOUBLE_EQ(step.skill->totalHurt, 9);
    EXPECT_EQ(stage.seq.getEffectNum(), 6);
}

TEST(BuffPhase, GainsPlayBeforeLossesAndEveryRecordEndsOnce) {
    FakeStage stage;
    stage.add(2);
    stage.add(9);
    ASSERT_TRUE(stage.seq.parseBattleQueue(
        {}, 0,
        {entry(9, ET_DecHp, -30, 30, 0), entry(2, ET_RecoverHp, 50, 50, 0), entry(9, ET_Fire, 0, 0, 0, 301),
         entry(2, ET_Fire, -12, 12, 0), entry(2, ET_RemoveDebuff, 0, 0, 0), entry(5, ET_DecHp, -1, 1, 0),
         entry(9, ET_GodModeByAtk, 0, 0, 0)}));
    stage.seq.playEffectByBuff();
    EXPECT_EQ(stage.stage, eStage::ES_Buff);
    // Seven entries are added and seven reported, including the one for position 5, where no
    // fighter stands. An entry that cannot be shown must still be reported, or pending would stay
    // above 0.
    EXPECT_EQ(stage.added, 7);
    EXPECT_EQ(stage.reported, 7);
    EXPECT_EQ(stage.pending, 0);
    const auto& ev = stage.events;
    // The loss at position 9 is listed first in the input, yet the gain at position 2 has to play
    // before it. The last number of a word event is the effect type.
    EXPECT_LT(indexOf(ev, "2: word 50 4"), indexOf(ev, "9: word -30 1"));
    // A burn put on with its look shows only the icon and changes no hit points ...
    EXPECT_TRUE(contains(ev, "9: word 0 24"));
    EXPECT_TRUE(contains(ev, "9: effect 301 buff"));
    // ... a tick without one shows its amount and costs the hit points.
    EXPECT_TRUE(contains(ev, "2: word -12 24"));
    EXPECT_TRUE(contains(ev, "2: hp -12"));
    EXPECT_TRUE(contains(ev, "2: removeAll"));
    EXPECT_TRUE(contains(ev, "9: wudi"));
}

TEST(BuffPhase, ZeroAmountStillShowsZero) {
    FakeStage stage;
    stage.add(3);
    stage.seq.parseBattleQueue({}, 0, {entry(3, ET_DecHp, 0, 0, 0)});
    stage.seq.playEffectByBuff();
    // The whole list is compared, so a loss of 0 shows its word and causes no other event. The
    // skill phase differs: there a zero hit shows no word.
    EXPECT_EQ(stage.events, (std::vector<std::string>{"3: word 0 1"}));
}

// Plays a whole skill phase on the fake: names, cast, attack frame, effects, hits.
// `frames`: the attack frames of each caster's animation.
void playSkill(FakeStage& stage, int frames = 1) {
    stage.seq.playEffectBySkill();
    // The count is read after the phase has started and serves both loops below, so each caster
    // gets one name callback and one call per attack frame. Three casters with one frame make
    // three calls, one caster with two frames makes two.
    const int casters = stage.attackers;
    for (int i = 0; i < casters; ++i) {
        stage.seq.afterSkillNameHide();
    }
    for (int frame = 0; frame < frames; ++frame) {
        for (int i = 0; i < casters; ++i) {
            stage.seq.shootBulletOrPlaySkillEffect();
        }
    }
    // The scheduled steps run first, then the attack effects are ended, then the hit effects.
    // BulletsLandBeforeTheHit makes these calls by hand because it has to stop in between.
    stage.runAll();
    stage.endEffects();
    stage.endHitEffects();
}

TEST(SkillPhase, NormalAttackPlaysHitsAndReportsEveryRecord) {
    FakeStage stage;
    // The reference is held while a second fighter is added, so the fixture must not move its
    // fighters when it grows.
    auto& caster = stage.add(1, {100, 100});
    stage.add(9, {200, 400});
    auto skill = makeSkill(10, SkillType::PuGong, 2);
    skill.atkeffect = {5};
    skill.atkdelay = {50};
    stage.skills[10] = skill;
    gamedata::EffectRow row;
    row.defineid = 5;
    row.effectType = "skill";
    row.parent = "effectlayer";
    row.positionX = 10;
    stage.effects[5] = row;
    ASSERT_TRUE(
        stage.seq.parseBattleQueue({1}, 10, {entry(9, ET_DecHp, -100, 100), entry(9, ET_IncAnger, 0, 0)}));
    playSkill(stage, 2);
    EXPECT_EQ(stage.shakes, 0);
    // The damage is split over the two hits and makes two records; the anger entry makes the
    // third.
    EXPECT_EQ(stage.added, 3);
    EXPECT_EQ(stage.reported, 3);
    EXPECT_EQ(stage.pending, 0);
    EXPECT_EQ(stage.finishedCasters, 1);
    ASSERT_TRUE(caster.attackPos);
    // No offset and not combined: the caster attacks from where it stands.
    EXPECT_FLOAT_EQ(caster.attackPos->x, 100);
    // Each attack frame plays the attack effects; the caster ends only after the last one's.
    ASSERT_EQ(stage.effectPlays.size(), 2U);
    // One target: the attack point is the target, the effect shifted by its row for the player's side.
    EXPECT_FLOAT_EQ(stage.effectPlays[0].position.x, 210);
    EXPECT_TRUE(contains(stage.events, "9: anim hit"));
    EXPECT_TRUE(contains(stage.events, "9: anger+"));
    // Two counted hit effects: the total-damage panel shows once.
    EXPECT_EQ(stage.combos, (std::vector<int>{1, 2}));
    // The panel shows the whole damage of the step, 100, whichever way it was divided between the
    // two hits.
    EXPECT_EQ(stage.totals, (std::vector<double>{100}));
}

TEST(SkillPhase, UltimateShakesAndOneEffectShowsNoTotal) {
    FakeStage stage;
    stage.add(1);
    stage.add(9);
    stage.skills[11] = makeSkill(11, SkillType::DaZhao, 1);
    ASSERT_TRUE(stage.seq.parseBattleQueue({1}, 11, {entry(9, ET_DecHp, -100, 100)}));
    playSkill(stage);
    // The only difference in type from the normal attack above, which must not shake the stage.
    EXPECT_EQ(stage.shakes, 1);
    EXPECT_EQ(stage.combos, (std::vector<int>{1}));
    // One target and one hit give a single counted hit effect, and the panel needs more than one.
    // The normal attack above reaches two and does show it.
    EXPECT_TRUE(stage.totals.empty());
    EXPECT_EQ(stage.reported, stage.added);
    // Without attack effects the caster still ends its attack.
    EXPECT_EQ(stage.finishedCasters, 1);
}

TEST(SkillPhase, HitAmountsRoundAndZeroShowsNothing) {
    FakeStage stage;
    stage.add(1);
    stage.add(9);
    stage.add(10);
    auto skill = makeSkill(12, SkillType::PuGong, 1);
    // Replaces the 55 from makeSkill. The words and the reports must come through with this value
    // too.
    skill.beateffect = 0;
    stage.skills[12] = skill;
    ASSERT_TRUE(stage.seq.parseBattleQueue(
        {1}, 12, {entry(9, ET_DecHp, -0.4, 0.4), entry(10, ET_DecHp, 0, 0), entry(12, ET_DecHp, -5, 5)}));
    playSkill(stage);
    // A loss of 0.4 shows as -1, so a small hit that did cost something never reads as 0.
    EXPECT_TRUE(contains(stage.events, "9: word -1 1"));
    // Searches by prefix because a word with any amount at position 10 would be wrong, not just
    // one showing 0.
    EXPECT_FALSE(std::any_of(stage.events.begin(), stage.events.end(),
                             [](const std::string& e) { return e.rfind("10: word", 0) == 0; }));
    // Position 12 is empty: its record ends at once.
    EXPECT_EQ(stage.reported, 3);
    EXPECT_EQ(stage.pending, 0);
}

TEST(SkillPhase, EachHitThatOnlyTipsRaisesItsTipAndShowsTheAmountWhereItShould) {
    struct Case {
        std::uint32_t type;
        int tip;
        bool amount;
    };
    const Case cases[] = {
        {ET_QuSan, TT_Qusan, false},
        {ET_BeAttackRecoverHp, TT_SMZG, true},
        {ET_AttackDouble, TT_Double, true},
        {ET_BePhysicsAttack, TT_Fantan, true},
        {ET_BeMagicAttack, TT_Fantan, true},
        {ET_AttackRecoverHpInc, TT_RecoverHp, true},
        {ET_LethalEffect, TT_ZhiSi, false},
        {ET_GodModeByPhysicsAttack, TT_WLMY, false},
        {ET_GodModeByMagicAttack, TT_FSMY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh stage for each type, so that an event left by an earlier case cannot satisfy the
        // checks.
        FakeStage stage;
        stage.add(1);
        stage.add(9);
        stage.skills[12] = makeSkill(12, SkillType::PuGong, 1);
        ASSERT_TRUE(stage.seq.parseBattleQueue({1}, 12, {entry(9, c.type, -30, 30)}));
        playSkill(stage);
        EXPECT_TRUE(contains(stage.events, fmt::format("9: tip {}", c.tip)));
        // Compared with c.amount in both directions: where it is false the word must be absent.
        // The skill has one hit, so the -30 arrives undivided.
        EXPECT_EQ(contains(stage.events, fmt::format("9: word -30 {}", c.type)), c.amount);
        EXPECT_EQ(stage.reported, stage.added);
    }
}

TEST(SkillPhase, EnemyLeftToRightReachesColumnsRightToLeft) {
    FakeStage stage;
    stage.add(8);
    for (int pos : {1, 2, 3}) {
        stage.add(pos);
    }
    auto skill = makeSkill(13, SkillType::PuGong, 1);
    skill.triggertype = {eTriggerType::TT_LMR};
    // The increasing delays follow the mirrored order: column 3 is struck at once, then column 2,
    // then column 1. Each target loses a different amount, so the words can be told apart.
    skill.beatdelay = {0, 100, 200};
    stage.skills[13] = skill;
    ASSERT_TRUE(stage.seq.parseBattleQueue(
        {8}, 13, {entry(1, ET_DecHp, -1, 1), entry(2, ET_DecHp, -2, 2), entry(3, ET_DecHp, -3, 3)}));
    playSkill(stage);
    const auto& ev = stage.events;
    EXPECT_LT(indexOf(ev, "3: word -3 1"), indexOf(ev, "2: word -2 1"));
    EXPECT_LT(indexOf(ev, "2: word -2 1"), indexOf(ev, "1: word -1 1"));
}

TEST(SkillPhase, CombinedCastersSpreadAroundTheAttackPoint) {
    FakeStage stage;
    auto& a = stage.add(1, {0, 0});
    auto& b = stage.add(2, {0, 0});
    auto& c = stage.add(3, {0, 0});
    stage.add(9);
    // The points belong to positions and are set apart from the fighters.
    // TargetPointOfACombinedColumnAttack sets one for a position where no fighter has been added.
    stage.points[9] = {300, 500};
    auto skill = makeSkill(30, SkillType::HeJi, 1);
    skill.composeid = {11, 12, 13};
    stage.skills[30] = skill;
    ASSERT_TRUE(stage.seq.parseBattleQueue({1, 2, 3}, 30, {entry(9, ET_DecHp, -10, 10)}));
    playSkill(stage);
    ASSERT_TRUE(a.attackPos && b.attackPos && c.attackPos);
    // The middle caster stands on the point's x of 300 and the outer two 192 to either side, at
    // 108 and 492. All share the height 350, which is the point's 500 less 150.
    EXPECT_FLOAT_EQ(a.attackPos->x, 108);
    EXPECT_FLOAT_EQ(b.attackPos->x, 300);
    EXPECT_FLOAT_EQ(c.attackPos->x, 492);
    EXPECT_FLOAT_EQ(a.attackPos->y, 350);
    EXPECT_EQ(stage.curtainIds, (std::vector<std::int64_t>{11, 12, 13}));
    // The target is lifted together with the three casters.
    EXPECT_EQ(stage.masked, (std::vector<int>{1, 2, 3, 9}));
    // The combined skill acts once however many casters reach their attack frame.
    EXPECT_EQ(stage.combos, (std::vector<int>{1}));
    EXPECT_EQ(stage.finishedCasters, 3);
    EXPECT_EQ(stage.reported, stage.added);
}

TEST(SkillPhase, OnlySeveralLiveCastersAreLiftedAboveTheMask) {
    FakeStage stage;
    stage.add(1, {0, 0});
    stage.add(9);
    stage.points[9] = {300, 500};
    auto skill = makeSkill(30, SkillType::HeJi, 1);
    skill.composeid = {11, 12};
    stage.skills[30] = skill;
    // The second source fell before the step: one caster is left.
    ASSERT_TRUE(stage.seq.parseBattleQueue({1, 2}, 30, {entry(9, ET_DecHp, -10, 10)}));
    playSkill(stage);
    EXPECT_TRUE(stage.masked.empty());
    EXPECT_EQ(stage.reported, stage.added);
}

TEST(SkillPhase, BulletsLandBeforeTheHit) {
    FakeStage stage;
    stage.add(1);
    stage.add(9);
    stage.add(10);
    auto skill = makeSkill(14, SkillType::PuGong, 1);
    skill.bulletRes = "arrow";
    stage.skills[14] = skill;
    ASSERT_TRUE(stage.seq.parseBattleQueue(
        {1}, 14, {entry(9, ET_DecHp, -10, 10), entry(10, ET_DecHp, -10, 10), entry(11, ET_DecHp, -10, 10)}));
    // The phase is stepped by hand rather than through playSkill, so the checks can look at it
    // while the bullets are still flying.
    stage.seq.playEffectBySkill();
    stage.seq.afterSkillNameHide();
    stage.seq.shootBulletOrPlaySkillEffect();
    stage.runAll();
    // Position 11 is empty and gets no bullet, so the hit waits for two landings and not three.
    EXPECT_EQ(stage.bullets, (std::vector<int>{9, 10}));
    EXPECT_TRUE(stage.combos.empty());
    stage.bulletEnds[0]();
    // One landing is not enough: no target is hit until the last bullet is down.
    EXPECT_TRUE(stage.combos.empty());
    stage.bulletEnds[1]();
    // Needed a second time, since the hits are only scheduled once the last bullet has landed.
    stage.runAll();
    EXPECT_EQ(stage.combos, (std::vector<int>{1, 2}));
    stage.endHitEffects();
    // Two hits and the record of the empty position 11.
    EXPECT_EQ(stage.reported, 3);
    EXPECT_EQ(stage.pending, 0);
}

TEST(SkillPhase, MissingTriggerStillEndsTheHitsRecords) {
    FakeStage stage;
    stage.add(1);
    stage.add(9);
    auto skill = makeSkill(15, SkillType::PuGong, 2);
    skill.triggertype = {eTriggerType::TT_ALL};  // hit 2 has none
    skill.triggerdelay = {0};
    stage.skills[15] = skill;
    ASSERT_TRUE(
        stage.seq.parseBattleQueue({1}, 15, {entry(9, ET_DecHp, -20, 20), entry(9, ET_Freeze, 0, 0, 1)}));
    // Has to exist before the skill is played, or the errors logged on the way would not be
    // captured.
    engine::LogCapture capture;
    playSkill(stage);
    // playSkill gave one attack frame, so the second hit is asked for directly. It has no trigger,
    // logs the error naming hit 2 and must still close its records.
    stage.seq.playSkillHitedEffect();
    EXPECT_TRUE(capture.containsError("未正确配置第2波攻击触发伤害，skillid:15"));
    EXPECT_EQ(stage.reported, stage.added);
    EXPECT_EQ(stage.pending, 0);
}

TEST(SkillPhase, KeyFramesWithoutATriggerStillEndTheStep) {
    struct Case {
        const char* name;
        std::vector<int> triggers;
        // Larger than the number of triggers in each case: 2 against 0, 2 against 1 and 3 against
        // 2. The surplus frame is what logs the error.
        int frames;
    };
    const Case cases[] = {
        {"no trigger configured at all", {}, 2},
        {"the second frame has none", {eTriggerType::TT_ALL}, 2},
        {"a frame beyond the hits", {eTriggerType::TT_ALL, eTriggerType::TT_ALL}, 3},
    };
    for (const Case& c : cases) {
        FakeStage stage;
        stage.add(1);
        stage.add(9);
        auto skill = makeSkill(16, SkillType::PuGong, 2);
        skill.triggertype = c.triggers;
        stage.skills[16] = skill;
        ASSERT_TRUE(stage.seq.parseBattleQueue({1}, 16, {entry(9, ET_DecHp, -20, 20)})) << c.name;
        engine::LogCapture capture;
        playSkill(stage, c.frames);
        stage.endHitEffects();
        EXPECT_TRUE(capture.containsError("关键帧个数大于技能触发类型的配置！skilid:16")) << c.name;
        EXPECT_EQ(stage.reported, stage.added) << c.name;
        EXPECT_EQ(stage.pending, 0) << c.name;
        // Several frames arrive for the one caster, but its attack may be ended only once, also
        // when a frame has no trigger.
        EXPECT_EQ(stage.finishedCasters, 1) << c.name << ": the caster ends its attack once";
    }
}

TEST(SkillPhase, TargetPointOfACombinedColumnAttack) {
    FakeStage stage;
    stage.add(1);
    stage.add(2);
    stage.points[9] = {300, 600};
    auto skill = makeSkill(31, SkillType::HeJi, 1);
    stage.skills[31] = skill;
    auto column = [](int pos) {
        auto e = entry(pos, ET_DecHp, -1, 1);
        e.selecttype = eSelectTargetType::STT_Column;
        return e;
    };
    ASSERT_TRUE(stage.seq.parseBattleQueue({1, 2}, 31, {column(9), column(12)}));
    // The point is worked out from the parsed step alone, so nothing has to be played first.
    const auto point = stage.seq.calcUnRealTargetPos(skill);
    ASSERT_TRUE(point);
    // Positions 9 and 12 are the enemy's middle column: point 9 lowered by the offset.
    EXPECT_FLOAT_EQ(point->x, 300);
    // 600 less 150, the same drop as for the combined casters above.
    EXPECT_FLOAT_EQ(point->y, 450);

    engine::LogCapture capture;
    // Parsing again replaces the step. Positions 9 and 12 lie three apart and share a column; 13
    // is four on and falls in another.
    ASSERT_TRUE(stage.seq.parseBattleQueue({1, 2}, 31, {column(9), column(13)}));
    const auto bad = stage.seq.calcUnRealTargetPos(skill);
    // Targets from different columns still give a point, with x at 0, and an entry in the log. A
    // caller cannot recognise the case by an empty optional.
    ASSERT_TRUE(bad);
    EXPECT_FLOAT_EQ(bad->x, 0);
    EXPECT_TRUE(capture.containsError("不是所有的目标都在一列"));
}

}  // namespace
}  // namespace battleskill::test
