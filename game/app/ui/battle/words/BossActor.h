#pragma once

// The two figures not drawn with the common fighter armature: a boss monster with an armature of its own
// ("idle", "hurt", "in", "dead" and one movement per attack animation), and a hidden weapon (positions 7
// and 14), an interface effect that shows only while it strikes. Both are made new for each fighter through
// the fighter model's makers (installed when the game library loads) and are never pooled.
//
// The operations below that `Actor` does not declare virtual (marked "replaces") reach the figure only
// through a pointer of its own type until `Actor` makes them virtual.

#include "app/ui/battle/actor/Actor.h"

#include "engine/actions/Actions.h"

#include <functional>
#include <memory>
#include <string>

class BossActor : public Actor {
  public:
    static std::shared_ptr<BossActor> create(Hero* owner);
    BossActor() : Actor(AT_Boss) {}

    void init(Hero* owner) override;
    engine::Armature::Ptr createHeroModal() override;
    void bindHero(Hero* owner) override;
    void dead() override;
    void burthIn(const std::function<void()>& callback) override;
    bool isBoss() const override { return true; }

    // Replaces: the body plays the skill's own attack movement, and its "attack" frame asks the driver for
    // the skill's effects.
    void playAttackAnim();
    // Replaces: whatever movement is asked, the boss plays "hurt".
    void playHitedAnim(const std::string& movement);
    // Replaces: the dodge word only.
    void playShanbiAnim();
    // Replaces: every hit reports its own end (the owner's pending count is not consulted).
    std::shared_ptr<engine::Node> playHitedEffect(std::uint32_t effectId, bool isBuff);
    // Replaces: a boss has no pedestal.
    void setBaseHighlighted(engine::Bone*, bool) {}
    // Replaces: the model's hit point on the root, in world coordinates.
    engine::Vec2 getBulletBonePosInScreen() const;

    // The callback waiting for the entry movement.
    std::function<void()> finishcall;

  protected:
    void idle() override;

  private:
    void onBodyMovement(const std::string& movement);
};

class PetActor : public Actor {
  public:
    static std::shared_ptr<PetActor> create(Hero* owner);
    PetActor() : Actor(AT_Pet) {}

    void init(Hero* owner) override;
    engine::Armature::Ptr createHeroModal() override;
    void bindHero(Hero* owner) override;
    void dead() override;
    void burthIn(const std::function<void()>& callback) override;
    void ShowSkillName(std::int64_t skillId) override;
    bool isPet() const override { return true; }

    // Replaces: no walk, no ready effect, no wait.
    void attackReady();
    // Replaces: "Animation1" once, then "fx" once, then the driver is asked for the skill's effects.
    void playAttackAnim();
    // Replaces: a hidden weapon has no info panel and no labels.
    void updateAnger() {}
    void updateHpProgress() {}
    void playAddtionAnim(double, engine::FiniteTimeActionPtr) {}
    // Replaces: the root's actions only, without going idle.
    void stopAllActions();
    // Replaces: 60 above the root, in world coordinates.
    engine::Vec2 getBulletBonePosInScreen() const;

    std::function<void()> finishcall;

  protected:
    void idle() override {}
};

// Gives the fighter model the makers of these two figures. Runs when the game library loads; a test that
// swaps a maker calls it to put the real ones back.
void installSpecialActorMakers();
