#pragma once

// The sequencing bound to the real battle: the driver's joins (BattleManager), the fighters of the data
// pool with their figures and words, the battle window's events, the `skill` and `effect` tables, the art
// effects and bullets. `install` makes it the driver's step player.

#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/skill/SkillSequencer.h"

#include "engine/armature/Armature.h"

#include <map>
#include <memory>

class Hero;

namespace battleskill {

class BattleSkillPlayer final : public BattleStepPlayer, public SkillStage {
  public:
    static BattleSkillPlayer& get();
    // Sets the player as the driver's step player.
    static void install();

    SkillSequencer& sequencer() { return sequencer_; }

    // The step player.
    bool parseStep(const BattleStep& step) override;
    void playEffectByBuff() override { sequencer_.playEffectByBuff(); }
    void playEffectBySkill() override { sequencer_.playEffectBySkill(); }
    void drawFormation(int side) override { initFazhen(side); }
    std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord& record) override {
        return sequencer_.playBuffEffect(record);
    }
    void afterSkillNameHide() override { sequencer_.afterSkillNameHide(); }
    void shootBulletOrPlaySkillEffect() override { sequencer_.shootBulletOrPlaySkillEffect(); }
    void clearStep() override;

    // The formation effect of a side's hidden weapon, on the map layer.
    void initFazhen(int side);

    // The stage.
    void addPendingHits(int count) override { BattleManager::addPendingHits(count); }
    void addPendingAttackers(int count) override { BattleManager::addPendingAttackers(count); }
    void hitFinished(int count) override { BattleManager::playHitedEffectFinish(count); }
    void setStage(int /*stage*/) override {}
    void stepEnded() override { BattleManager::tryNextAttack(); }
    SkillFighter* fighter(int pos) override;
    engine::Vec2 positionPoint(int pos) const override { return BattleManager::getHeroPosition(pos); }
    int serverBattleType() const override;
    const SkillCfg* skill(std::int64_t skillId) const override { return findSkillCfg(skillId); }
    const gamedata::EffectRow* effect(std::int64_t effectId) const override;
    double spaceBetweenHeros() const override { return BattleCfg().spaceBetweenHeros; }
    double hejiAttackPositionOffset() const override { return BattleCfg().hejiAttackPositionOffset; }
    void after(double seconds, std::function<void()> call) override;
    void delayPerform(double seconds, std::function<void()> call) override;
    void maskHeroes(const std::vector<int>& positions) override;
    void hejiCurtain(std::int64_t skillId, const std::vector<std::int64_t>& figureIds,
                     std::function<void()> then) override;
    void shakeScreen() override;
    void comboCount(int count) override;
    void totalHurt(double amount) override;
    void openBattleCartoon(std::int64_t skillId, std::function<void()> then) override;
    bool openStoryTalkOnce(std::int64_t talkId, std::function<void()> closed) override;
    void playAttackEffect(const AttackEffectPlay& play, std::function<void()> ended) override;
    void shootBullet(int srcPos, int targetPos, const SkillCfg& skill,
                     std::function<void()> arrived) override;

  private:
    BattleSkillPlayer() : sequencer_(*this) {}

    SkillSequencer sequencer_;
    std::map<const Hero*, std::unique_ptr<SkillFighter>> fighters_;
};

// Dresses a combined skill's effect with the casters' figures and pedestals (`replaceSkin`).
void replaceSkin(engine::Armature& armature, const std::vector<std::int64_t>& figureIds, bool friendSide,
                 const std::vector<std::uint32_t>& pedestalIds);

}  // namespace battleskill
