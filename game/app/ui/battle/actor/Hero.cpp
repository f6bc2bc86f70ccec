/*
 * Keeps one fighter's numbers in step with the figure that shows it and with the battle's running
 * damage totals. A model is filled from a server record, then createActor picks a figure by
 * fighter type and binds it. Changes of hit points or anger are stored first and then pushed to
 * the figure, if one is bound; hit point changes also go to the actor driver. checkDead ends the
 * fighter's part: dead() gives up the reward, the figure, the buffs and the place on the field,
 * and only then is the death announced.
 */
#include "app/ui/battle/actor/Hero.h"

#include "app/global/EventManager.h"
#include "app/public/config/MonsterTables.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/BattlePools.h"

#include "engine/base/Log.h"

namespace {
// Hit points this close to 0 count as gone: the server sends doubles that miss 0 by rounding.
constexpr double kDeadHp = 0.00001;

// The maker sits inside the function so that it is built on the first call: a registration that
// runs while another file's statics are set up still finds a finished object.
SpecialActorMaker& bossMaker() {
    // kept across resets: registrations made when the program or a module loads
    static SpecialActorMaker maker;
    return maker;
}

SpecialActorMaker& petMaker() {
    // kept across resets: registrations made when the program or a module loads
    static SpecialActorMaker maker;
    return maker;
}

// Calling an empty std::function throws, so the maker is tested first. Null means no maker or a
// maker that returned nothing.
std::shared_ptr<Actor> makeBossActor(Hero* owner) {
    return bossMaker() ? bossMaker()(owner) : nullptr;
}

std::shared_ptr<Actor> makePetActor(Hero* owner) {
    return petMaker() ? petMaker()(owner) : nullptr;
}
}  // namespace

void setBossActorMaker(SpecialActorMaker maker) {
    bossMaker() = std::move(maker);
}

void setPetActorMaker(SpecialActorMaker maker) {
    petMaker() = std::move(maker);
}

Hero::Ptr Hero::create() {
    return std::make_shared<Hero>();
}

// The buff manager is handed this very object, which is one reason a Hero must stay at its address
// and cannot be copied.
Hero::Hero() : buffMgr(std::make_unique<BuffManager>(*this)), effectCach(std::make_unique<EffectCach>()) {}

void Hero::initFromServerPackage(const pkt::Fighter& fighter) {
    defineid = fighter.defineid;
    battlePos = fighter.pos;
    quality = fighter.quality;
    maxhp = fighter.maxhp;
    hp = fighter.hp;
    anger = fighter.anger;
    maxanger = fighter.maxanger;
    fightertype = fighter.fightertype;
    tplevel = fighter.tplevel;
    fslevel = fighter.fslevel;
    name = fighter.name;
    dressid = fighter.dressid;
    wingUuid = fighter.wing;
    jinjiang = fighter.jinjiang;
    battlebase = fighter.battlebase;
    // The hit count and the fall flag are not in the packet; without these two lines a model
    // filled a second time could count as fallen already.
    hitedEffectNum = 0;
    fallen_ = false;
}

// 50 of 200 gives 25. A negative hp or a maximum of 0 gives 0, which also keeps the division from
// failing.
double Hero::getLeftHpPercent() const {
    if (hp < 0 || maxhp <= 0) {
        return 0;
    }
    return hp / maxhp * 100;
}

void Hero::setHp(double value) {
    if (battlePos > BattlePos::kLastFriendFighter) {
        // A drop from 100 to 70 reports 30 damage; a rise reports nothing.
        if (value < hp) {
            actorDriver().incDamage(hp - value);
        }
    } else {
        // Here a rise is reported too, as a negative loss: 100 to 120 passes -20. A value below 0
        // passes the whole remaining hp.
        actorDriver().decHp(value < 0 ? hp : hp - value);
    }
    hp = value;
    if (actor) {
        actor->updateHpProgress();
    }
}

void Hero::changeHp(double delta) {
    // A fighter at or below 0 cannot be healed by a change; only setHp lifts it again.
    if (hp <= 0) {
        return;
    }
    if (battlePos > BattlePos::kLastFriendFighter) {
        if (delta < 0) {
            // With 30 left, a change of -50 is cut to -30, so the damage total takes no overkill
            // and hp ends at 0.
            if (hp + delta < 0) {
                delta = -hp;
            }
            actorDriver().incDamage(-delta);
        }
    } else {
        actorDriver().decHp(hp + delta < 0 ? hp : -delta);
    }
    hp += delta;
    if (actor) {
        actor->updateHpProgress();
    }
}

void Hero::setAnger(float value) {
    anger = value;
    if (actor) {
        actor->updateAnger();
    }
}

// Changes made while no figure was bound reached none, so a new one gets both current values at
// once.
void Hero::bindActor(std::shared_ptr<Actor> bound) {
    actor = std::move(bound);
    if (actor) {
        actor->updateAnger();
        actor->updateHpProgress();
    }
}

std::shared_ptr<Actor> Hero::createActor() {
    std::shared_ptr<Actor> chosen;
    switch (fightertype) {
        case FighterType::FT_Monster: {
            const auto* row = gamedata::monsterForReader(defineid, "Hero::createActor");
            if (row != nullptr && row->isboss == 1) {
                chosen = makeBossActor(this);
            }
            // Reached by ordinary monsters, by a monster without a table row and by a boss whose
            // maker gave nothing.
            if (!chosen) {
                chosen = ActorPoll::getActor();
                chosen->bindHero(this);
            }
            break;
        }
        case FighterType::FT_Player:
            chosen = ActorPoll::getActor();
            chosen->bindHero(this);
            break;
        case FighterType::FT_Weapon:
            chosen = makePetActor(this);
            break;
        default:
            break;
    }
    if (!chosen) {
        return nullptr;
    }
    bindActor(chosen);
    return chosen;
}

void Hero::checkDead(const std::function<void()>& after) {
    if (hp <= kDeadHp && !fallen_) {
        dead();
        EventManager::sendEvent(evt::BATTLE_POS_DIE{battlePos});
        engine::log::info("hero die: {}", battlePos);
    }
    if (after) {
        after();
    }
}

void Hero::dead() {
    // Set before anything else, so a checkDead reached from the calls below cannot start a second
    // fall.
    fallen_ = true;
    if (dropReward) {
        // Read while the figure is still bound, as the card starts from its place on the screen.
        const engine::Vec2 from = actor ? actor->getPositionInScreen() : engine::Vec2{};
        const pkt::OneReward reward = *dropReward;
        // Emptied before the event goes out, so a listener already finds the fighter without its
        // reward.
        dropReward.reset();
        EventManager::sendEvent(evt::SHOW_DROP_CARD{from, reward});
    }
    // The figure finishes its fall on its own; it may go back to the pool before this returns.
    std::shared_ptr<Actor> falling = std::move(actor);
    actor.reset();
    if (falling) {
        falling->dead();
    }
    buffMgr->removeAllBuff();
    effectCach->clear();
    actorDriver().removeHero(battlePos);
}

void Hero::enterStatus(int status) {
    if (actor) {
        actor->enterStatus(static_cast<eActorStatus>(status));
    }
}

std::shared_ptr<engine::Node> Hero::playHitedEffect(std::uint32_t effectId, bool isBuff) {
    if (!actor) {
        // No figure plays the hit, so nothing would ever end it: the driver would wait for it for ever.
        if (!isBuff) {
            actorDriver().playHitedEffectFinish(1);
        }
        return nullptr;
    }
    if (!isBuff) {
        ++hitedEffectNum;
    }
    return actor->playHitedEffect(effectId, isBuff);
}

void Hero::playHitedAnim(const std::string& movement) {
    if (actor) {
        actor->playHitedAnim(movement);
    }
}

engine::Vec2 Hero::getHitedPosition() const {
    return actor ? actor->getBulletBonePosInScreen() : engine::Vec2{};
}

engine::Vec2 Hero::getBulletFirePosition() const {
    return getHitedPosition();
}

void Hero::hide() {
    if (actor) {
        actor->setVisible(false);
    }
}
