#pragma once

// The playback driver: plays the battle held in the battle data pool wave by wave and step by step. It
// computes nothing of the battle; it hands each step to the step player, waits for the reports of its hits
// and attackers, switches waves, opens the story talks of the talk group, keeps the damage counters, skips,
// sets the speed and ends the battle (`showResult`, `stopFight`).

#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The battle timing table "BattleCfg", every "...Time" key in seconds.
struct BattleCfgValues {
    double actorActionDelayTime = 0.1;
    double actorAttackFinishWaitTime = 0.05;
    double actorAttackReadyTime = 0.2;
    double actorBackToIdlePosTime = 0.2;
    double actorMoveToAttackPosTime = 0.15;
    double actorScaleMax = 1;
    double actorScaleMin = 0.85;
    std::string actorShanbiAnimName = "dodge";
    double bulletSpeed = 2500;
    bool debug_exchange_actor_pos = false;
    bool debug_show_jump = false;
    double hejiAttackPositionOffset = 150;
    double hejiTipsTime = 1.2;
    double jumpHeight = 50;
    double jumpTime = 1.5;
    double skillTipsTime = 0.8;
    double spaceBetweenHeros = 192;
};
// The table as loaded (once; "data/BattleCfg.json" in milliseconds for the "...Time" keys). A missing or
// bad table logs an error and keeps the shipped values.
const BattleCfgValues& BattleCfg();
// Drops the loaded values so that the next read loads the table again (tests).
void reloadBattleCfg();

// How a step is played: the skill and hit sequencing fills it. Each phase adds what it waits for with
// BattleManager::addPendingHits / addPendingAttackers; every hit or buff record it plays ends in exactly one
// BattleManager::playHitedEffectFinish and every acting fighter in one BattleManager::attackFinish.
class BattleStepPlayer {
  public:
    virtual ~BattleStepPlayer() = default;
    // Parses the step (it becomes the current step); true when it has buff effects of its own, so that its
    // buff phase plays before its skill.
    virtual bool parseStep(const BattleStep& step) = 0;
    virtual void playEffectByBuff() = 0;
    virtual void playEffectBySkill() = 0;
    // Draws the formation effect of a side when the walk starts.
    virtual void drawFormation(int /*side*/) {}
    // What the figures ask of the sequencing through the driver (ActorDriver).
    virtual std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord& /*record*/) { return nullptr; }
    virtual void afterSkillNameHide() {}
    virtual void shootBulletOrPlaySkillEffect() {}
    // Dropped at a skip and when the battle stops.
    virtual void clearStep() {}
};

namespace BattleManager {

// --- Called by the battle window for every battle, in this order. ---
void setHeroPosition(int pos, engine::Vec2 point);
engine::Vec2 getHeroPosition(int pos);
void initBattleTalk();
// Resets the driver and sets wave 1 on the field; `ready` gets true when all of wave 1 has entered, false at
// once when the talk group has a talk for the start of wave 1 (the first step's wave switch opens it). A
// scripted battle (`BattlePlay`) plays that talk here instead and reports true after it: its opening needs
// the heroes on the field.
void init(std::function<void(bool)> ready);
void startFight();
void jumpToLastStep();

// --- The step walk and its joins. ---
void beginNextAttack();
void tryNextAttack();
void playHitedEffectFinish(int count = 1);
void attackFinish();
// The sequencing sets what a phase waits for; adding clears the matching done flag.
void addPendingHits(int count);
void addPendingAttackers(int count);
std::optional<int> getPendingHits();
int getStage();
void initOneGroupEnemy(std::function<void()> entered);
void initOneGroupFriend();
void resetFriendAllProperty();
int getCurGroupIndex();
struct RoundInfo {
    int wave = 0;
    int waveCount = 0;
};
RoundInfo getRoundInfo();
int getStepIndex();
int getRound();
bool isFinished();
void incDamage(double amount);
void decHp(double amount);
double getDamage();
double getLostHp();
double calcScale(engine::Vec2 point);

// --- Talks. ---
std::optional<std::int64_t> getBattleTalkGroupId();
// kind 1 wave talk (wave, 1 before / 2 after), 2 hero talk (fighter id, fighter kind), 3 position talk
// (position); the story-talk point, or nothing.
std::optional<std::int64_t> getStoryTalk(int kind, std::int64_t a, std::int64_t b = 0);

// --- Speed and end. ---
void setBattleTimeScale(double speed);
void setNormalTimeScale();
void resetTimeScale();
void showResult();
int getBattleResult();

// --- Tutorial flag (setFirstBattle in Battle.h). ---

// The step player; without one a step plays nothing and ends at once.
void setStepPlayer(BattleStepPlayer* player);
BattleStepPlayer* getStepPlayer();

// Back to the state of a fresh run (tests, account change).
void reset();

}  // namespace BattleManager
