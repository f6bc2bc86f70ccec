#pragma once

// The objects a skill's look is made of: configured art effects (rows of "effect") attached to a layer of
// the battle window or to the caster's attack animation, played, optionally flown, and reported once when
// over; and bullets that fly straight from the caster to a target at the battle's bullet speed.
//
// Both keep themselves alive until they are over (an effect until its finish, a bullet until 0.2 s after it
// lands); `ArtEffect::dropAll` forgets every one still running when the battle ends or skips.

#include "app/public/config/BattleModelTables.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/armature/Armature.h"
#include "engine/base/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Actor;
class Hero;

namespace battleskill {

// The host type of an "effect" row by its `parent` (`eHostType`), or nothing for another name.
std::optional<int> getHostType(const gamedata::EffectRow& row);

class ArtEffect : public std::enable_shared_from_this<ArtEffect> {
  public:
    virtual ~ArtEffect();
    ArtEffect(const ArtEffect&) = delete;
    ArtEffect& operator=(const ArtEffect&) = delete;

    const engine::Armature::Ptr& getEffect() const { return effect; }
    // Layer hosts and the pedestal host: the effect's position; the body host: its bone's, x and y exchanged
    // as the bone is turned.
    void setEffectPosition(engine::Vec2 point);
    void setFinishCallback(std::function<void()> call) { callback = std::move(call); }
    virtual void play();
    virtual void fly(int side);

    virtual int getHostType() const;
    virtual engine::Node* getHost();
    virtual bool isLoop() const;
    virtual double getDuration() const;

    bool isFinished() const { return finished_; }
    // Forgets every effect and bullet still running (their callbacks no longer come).
    static void dropAll();
    static std::size_t liveCount();

    std::string effectName;
    bool hasTexture = false;
    int armyType = 0;

  protected:
    ArtEffect(std::string name, bool texture, int side);
    // Builds and attaches; called by the makers once the object is owned.
    void setUp();
    virtual void bind2host();
    void finish();
    void keepAlive();

    std::function<void()> callback;
    engine::Armature::Ptr effect;
    bool finished_ = false;
    // Attached to no host: nothing would ever play it to its end.
    bool unhosted_ = false;
};

class ArtConfigEffect : public ArtEffect {
  public:
    int getHostType() const override;
    bool isLoop() const override;
    double getDuration() const override;
    void play() override;
    const gamedata::EffectRow& effectCfg() const { return effectCfg_; }

  protected:
    ArtConfigEffect(const gamedata::EffectRow& row, int side);
    void bind2host() override;

    gamedata::EffectRow effectCfg_;
};

class ArtEffectOnBattle : public ArtConfigEffect {
  public:
    static std::shared_ptr<ArtEffectOnBattle> create(const gamedata::EffectRow& row, int side);
    engine::Node* getHost() override;
    void fly(int side) override;

  private:
    ArtEffectOnBattle(const gamedata::EffectRow& row, int side) : ArtConfigEffect(row, side) {}
};

class ArtEffectOnHero : public ArtConfigEffect {
  public:
    // `host` is the caster's figure; the effect rides on its attack animation (a boss: on its root).
    static std::shared_ptr<ArtEffectOnHero> create(const gamedata::EffectRow& row,
                                                   std::shared_ptr<Actor> host, int side);
    engine::Node* getHost() override;
    engine::Bone* getEffectBone() const { return effectBone.get(); }

  private:
    ArtEffectOnHero(const gamedata::EffectRow& row, std::shared_ptr<Actor> host, int side);
    void bind2host() override;
    void cleanUp();

    std::shared_ptr<Actor> targetHero;
    // The host's bone the effect rides on, found when it is bound; null on a root.
    MadeWidget<engine::Bone> effectBone = nullptr;
    friend class ArtEffect;
};

// A projectile from the source figure's bullet bone to the target's hit point.
class Bullet : public std::enable_shared_from_this<Bullet> {
  public:
    static std::shared_ptr<Bullet> create(engine::Vec2 source, engine::Vec2 target,
                                          std::function<void()> callback);
    // False (logged) for an empty name: nothing is built and it must not be fired.
    bool attachEffect(const std::string& name);
    void fire();
    void onHited();
    const engine::Armature::Ptr& getModal() const { return modal; }
    double flightSeconds() const;

  private:
    Bullet(engine::Vec2 source, engine::Vec2 target, std::function<void()> callback)
        : source_(source), target_(target), callback_(std::move(callback)) {}

    engine::Vec2 source_;
    engine::Vec2 target_;
    std::function<void()> callback_;
    engine::Armature::Ptr modal;
};

}  // namespace battleskill
