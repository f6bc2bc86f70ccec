#pragma once

// Skill and hit sequencing: plays the step the walk has taken. The buff phase plays the step's own
// effects; the skill phase shows the names, the combined-skill curtain, sends the casters to their attack
// point and at their attack frame starts projectiles, attack effects and the hits, each hit reaching the
// columns in the skill's order with its share of the damage. Results are the server's; this only spreads
// them over time. Every record it plays ends in exactly one report to the stage (`hitFinished`).
//
// The world it plays in (driver joins, fighters, delays, the battle window's events, configuration) is the
// `SkillStage`; the battle binds the real one (BattleSkillPlayer), tests a recording one.

#include "app/public/config/BattleModelTables.h"
#include "app/ui/battle/actor/ActorDriver.h"
#include "app/ui/battle/skill/SkillCfg.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace battleskill {

// A fighter on the field as the sequencing uses it.
class SkillFighter {
  public:
    virtual ~SkillFighter() = default;
    virtual int battlePos() const = 0;
    virtual engine::Vec2 screenPoint() const = 0;
    virtual std::int64_t modalId() const = 0;
    virtual std::uint32_t battleBase() const = 0;

    virtual void changeHp(double delta) = 0;
    virtual void setAnger(float anger) = 0;
    // Falls when the hit points are gone.
    virtual void checkDead() = 0;
    // True when the record started a lasting look (the buff then had playBuffEffect end it).
    virtual bool addBuff(const TargetRecord& record) = 0;
    virtual void removeOneBuff(const TargetRecord& record) = 0;
    virtual void removeOneBuffDirectly(const TargetRecord& record) = 0;
    virtual void removeAllBuff() = 0;

    virtual void bubbleWord(double amount, std::uint32_t effectType) = 0;
    virtual void angerWord(bool rise) = 0;
    virtual void attrWord(int attr, int direction) = 0;
    virtual void wuDiWord() = 0;
    virtual void mianyiWord(std::uint32_t resistedType) = 0;
    // A pop-up tip (`eTipsType`), green for a heal.
    virtual void tip(int kind, bool heal) = 0;

    // A counted hit effect (isBuff false: its end or the fall ends the record) or an uncounted lasting
    // look (isBuff true); returns the look's node.
    virtual std::shared_ptr<engine::Node> playHitedEffect(std::uint32_t effectId, bool isBuff) = 0;
    virtual void playHitedAnim(const std::string& movement) = 0;
    virtual void playDodge() = 0;

    // The figure's part of a cast.
    virtual void showSkillName(std::int64_t skillId) = 0;
    virtual void setAttackPosition(engine::Vec2 point) = 0;
    virtual void castSkill(std::int64_t skillId) = 0;
    virtual void skillEffectFinish() = 0;
    virtual void hide() = 0;
};

// How an attack effect is to be placed; the stage builds the art effect and calls `ended` once.
struct AttackEffectPlay {
    const gamedata::EffectRow* row = nullptr;
    bool onHero = false;  // hosted by the first caster's figure
    engine::Vec2 position;
    std::int64_t flip = 0;  // `eFlipType` member, 0 none
    bool enemyCaster = false;
    bool fly = false;
    int casterPos = 0;
    // Set for the first effect of a combined skill: dress it with the casters' figures.
    bool dress = false;
    std::vector<std::int64_t> figureIds;
    std::vector<std::uint32_t> pedestalIds;
};

class SkillStage {
  public:
    virtual ~SkillStage() = default;

    // Driver joins.
    virtual void addPendingHits(int count) = 0;
    virtual void addPendingAttackers(int count) = 0;
    virtual void hitFinished(int count) = 0;
    virtual void setStage(int stage) = 0;
    // The step has nothing (more) to wait for: let the walk go on.
    virtual void stepEnded() = 0;

    // The live fighter on a position, or null.
    virtual SkillFighter* fighter(int pos) = 0;
    // The screen point of a battle position.
    virtual engine::Vec2 positionPoint(int pos) const = 0;
    virtual int serverBattleType() const = 0;
    virtual const SkillCfg* skill(std::int64_t skillId) const = 0;
    virtual const gamedata::EffectRow* effect(std::int64_t effectId) const = 0;
    // `spaceBetweenHeros` and `hejiAttackPositionOffset` of the timing table.
    virtual double spaceBetweenHeros() const = 0;
    virtual double hejiAttackPositionOffset() const = 0;

    // A delayed call on the first caster's figure (dropped with it).
    virtual void after(double seconds, std::function<void()> call) = 0;
    // BATTLE_DELAY_PERFORM: a delayed call on the battle window.
    virtual void delayPerform(double seconds, std::function<void()> call) = 0;

    // The battle window's events.
    virtual void maskHeroes(const std::vector<int>& positions) = 0;
    virtual void hejiCurtain(std::int64_t skillId, const std::vector<std::int64_t>& figureIds,
                             std::function<void()> then) = 0;
    virtual void shakeScreen() = 0;
    virtual void comboCount(int count) = 0;
    virtual void totalHurt(double amount) = 0;
    virtual void openBattleCartoon(std::int64_t skillId, std::function<void()> then) = 0;
    // Opens the story talk when it has not been seen (marking it seen) and returns true; `closed` runs when
    // it closes. False when it was seen before.
    virtual bool openStoryTalkOnce(std::int64_t talkId, std::function<void()> closed) = 0;

    virtual void playAttackEffect(const AttackEffectPlay& play, std::function<void()> ended) = 0;
    // One projectile from the first caster to the fighter on `targetPos`; `arrived` runs once.
    virtual void shootBullet(int srcPos, int targetPos, const SkillCfg& skill,
                             std::function<void()> arrived) = 0;
};

// The split of a total over n parts (n at least 1): equal parts up to 9, else parts around the mean that
// add up to the total.
std::vector<double> splitAmount(double total, int parts);

// The order in which a trigger reaches the columns, mirrored for an enemy caster; columns 1-3.
std::vector<std::vector<int>> triggerColumns(int trigger, bool enemyCaster);

// The step being played.
struct CurrentStep {
    std::vector<TargetRecord> buffList;
    struct SkillPart {
        std::int64_t id = 0;
        std::vector<int> src;
        // position -> hits 1..hit count, each a list of entries
        std::map<int, std::vector<std::vector<TargetRecord>>> dst;
        std::vector<TargetRecord> other;
        std::optional<int> selecttype;
        double totalHurt = 0;
    };
    std::optional<SkillPart> skill;
    engine::Vec2 attackPoint;
    std::vector<TargetRecord> targets;
};

class SkillSequencer {
  public:
    explicit SkillSequencer(SkillStage& stage) : stage_(stage) {}

    // Builds the current step; false when nothing can be played (a bad source count, no skill row).
    bool parseBattleQueue(const std::vector<int>& srclist, std::uint32_t skillid,
                          const std::vector<TargetRecord>& targets);
    const CurrentStep& current() const { return step_; }
    bool hasStep() const { return hasStep_; }
    void clearStep();

    void playEffectByBuff();
    void playBuffEffects(std::vector<TargetRecord> list, bool counted = false);
    std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord& record);
    void playEffectBySkill();
    void afterSkillNameHide();
    void castSkill();
    std::optional<engine::Vec2> calcUnRealTargetPos(const SkillCfg& skill) const;
    std::vector<int> filiterTargetBattlePos(int side) const;
    void shootBulletOrPlaySkillEffect();
    void playSkillEffect(bool byKeyFrames);
    void playSkillHitedEffect();
    std::vector<TargetRecord> getOneWaveEffect(int n) const;
    std::vector<std::vector<TargetRecord>> getEffectsInOrder(int side, int trigger,
                                                             const std::vector<TargetRecord>& entries) const;
    bool playOneHitedEffect(const std::string& movement, std::uint32_t effectId, const TargetRecord& entry);
    int getEffectNum() const;
    bool isInSrcList(int pos) const;
    // An anger change: the new anger, and its word unless the fighter is one of the casters.
    void showAnger(SkillFighter& target, const TargetRecord& entry) const;
    std::vector<std::int64_t> getComposIds();
    std::vector<std::uint32_t> getBattleBase();

    void setHTfirstHeji(bool flag) { firstHeji_ = flag; }
    bool isHTfirstHeji() const { return firstHeji_; }
    int comboCounter() const { return combo_; }

  private:
    const SkillCfg* currentSkill() const;
    std::vector<SkillFighter*> casters();
    void showSkillNames();
    void playGroup(const std::vector<TargetRecord>& group, const SkillCfg& skill, bool enemyCaster);

    SkillStage& stage_;
    CurrentStep step_;
    bool hasStep_ = false;
    // Bumped by every parse and clear: delayed calls of an older step find it changed and do nothing.
    std::uint64_t generation_ = 0;
    int hitCount_ = 0;
    int keyFrames_ = 0;
    int hits_ = 0;
    int combo_ = 0;
    int namesShowing_ = 0;
    bool combinedStarted_ = false;
    bool firstHeji_ = false;
};

}  // namespace battleskill
