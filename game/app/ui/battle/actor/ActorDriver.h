#pragma once

// What the figures and fighter models ask of the playback driver. The driver (`BattleManager`) installs
// itself with setActorDriver; until one is installed every call goes to a quiet stand-in, so a figure made
// outside a battle (a preview, a test) never reaches a missing driver.

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <cstdint>
#include <memory>
#include <string>

// One entry of a step's target list as the data pool prepares it: the reply's `TargetInfo` with the
// "skillresult" row id (`defineId`) and that row's look (`effectid`, 0 for none).
struct TargetRecord {
    int pos = 0;
    std::uint32_t type = 0;  // an `eEffectType` member
    double hp = 0;
    float anger = 0;
    double param1 = 0;
    std::uint8_t param2 = 0;
    std::uint8_t selecttype = 0;
    std::uint32_t defineId = 0;
    std::uint32_t effectid = 0;
};

class ActorDriver {
  public:
    virtual ~ActorDriver() = default;

    // Totals of the fight: damage the enemy took, hit points the player's side lost.
    virtual void incDamage(double amount) = 0;
    virtual void decHp(double amount) = 0;
    // `count` pending hits or buff records have ended.
    virtual void playHitedEffectFinish(int count) = 0;
    // Shows one buff record (number or lasting look) and reports it ended; returns the look's host when a
    // lasting look was started.
    virtual std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord& record) = 0;
    // Burn, poison and freeze: the types whose record without a look still shows a number.
    virtual bool isDamageOverTime(std::uint32_t effectType) const = 0;

    virtual void afterSkillNameHide() = 0;
    virtual void shootBulletOrPlaySkillEffect() = 0;
    virtual void attackFinish() = 0;

    virtual engine::Vec2 getHeroPosition(int battlePos) const = 0;
    virtual double calcScale(engine::Vec2 point) const = 0;
    // True for positions of the player's side (`AT_Friend`).
    virtual bool isFriendPos(int battlePos) const = 0;
    // Takes the fallen fighter off its side's live list.
    virtual void removeHero(int battlePos) = 0;
};

// Timings of `BattleCfg` in seconds, as the actor uses them. The driver may overwrite them after loading
// the table.
struct ActorTimings {
    double actorActionDelayTime = 0.1;
    double actorMoveToAttackPosTime = 0.15;
    double actorAttackReadyTime = 0.2;
    double actorAttackFinishWaitTime = 0.05;
    double actorBackToIdlePosTime = 0.2;
    double hejiTipsTime = 1.2;
    double skillTipsTime = 0.8;
};
ActorTimings& actorTimings();

// Null uninstalls; the driver that installed itself must uninstall before it goes.
void setActorDriver(ActorDriver* driver);
ActorDriver& actorDriver();
