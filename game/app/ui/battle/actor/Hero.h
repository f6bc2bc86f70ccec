#pragma once

// The fighter model: one fighter's numbers, its pending hits, its fall, and the figure that shows it.

#include "app/public/CommonPacketCore.h"
#include "app/ui/battle/actor/BuffManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Actor;

namespace FighterType {
enum : std::uint8_t {
    FT_Monster = 0,
    FT_Player = 1,
    FT_Weapon = 2,  // a hidden weapon
};
}  // namespace FighterType

class Hero;

// Boss and hidden-weapon figures are made by their own module, which registers its makers here. Without a
// maker a boss is shown as a normal figure and a hidden weapon gets none.
using SpecialActorMaker = std::function<std::shared_ptr<Actor>(Hero* owner)>;
void setBossActorMaker(SpecialActorMaker maker);
void setPetActorMaker(SpecialActorMaker maker);

class Hero {
  public:
    using Ptr = std::shared_ptr<Hero>;
    static Ptr create();
    Hero();
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    void initFromServerPackage(const pkt::Fighter& fighter);

    double getLeftHpPercent() const;
    double getCurHp() const { return hp; }
    double getMaxHp() const { return maxhp; }
    float getAnger() const { return anger; }
    double getMaxAnger() const { return maxanger; }
    int getBattlePos() const { return battlePos; }
    std::uint8_t getQuality() const { return quality; }
    std::uint8_t getTpLevel() const { return tplevel; }
    std::uint32_t getBattleBase() const { return battlebase; }
    const std::shared_ptr<Actor>& getActor() const { return actor; }

    void setHp(double value);
    void changeHp(double delta);
    void setAnger(float value);

    void bindActor(std::shared_ptr<Actor> bound);
    void unbindActor() { actor.reset(); }
    // Chooses, binds and returns the figure; null for a fighter type without one.
    std::shared_ptr<Actor> createActor();

    // Falls when the hit points are gone, then calls `after` either way.
    void checkDead(const std::function<void()>& after = {});
    void dead();
    bool hasFallen() const { return fallen_; }

    void enterStatus(int status);
    // Counts a hit (not a buff look) and lets the figure play it.
    std::shared_ptr<engine::Node> playHitedEffect(std::uint32_t effectId, bool isBuff);
    void playHitedAnim(const std::string& movement);
    engine::Vec2 getHitedPosition() const;
    engine::Vec2 getBulletFirePosition() const;
    void hide();

    BuffManager& buffs() { return *buffMgr; }
    EffectCach& effects() { return *effectCach; }

    // Public as the driver and the data pool read and write them directly.
    std::uint32_t defineid = 0;
    int battlePos = 0;
    std::uint8_t quality = 0;
    double maxhp = 0;
    double hp = 0;
    float anger = 0;
    double maxanger = 0;
    std::uint8_t fightertype = 0;
    std::uint8_t tplevel = 0;
    std::uint8_t fslevel = 0;
    std::string name;
    std::uint8_t dressid = 0;
    std::uint32_t wingUuid = 0;
    std::uint8_t jinjiang = 0;
    std::uint32_t battlebase = 0;
    int hitedEffectNum = 0;
    std::optional<pkt::OneReward> dropReward;
    std::shared_ptr<Actor> actor;
    std::unique_ptr<BuffManager> buffMgr;
    std::unique_ptr<EffectCach> effectCach;

  private:
    // A second checkDead after the fall (a hit still playing, the walk back) must not fall again: the
    // battle window counts every BATTLE_POS_DIE as one more fallen fighter.
    bool fallen_ = false;
};
