/*
 * Adds the boss and the pet (a hidden weapon) as special figures, each made from its own table and
 * announced to the actor code through maker functions. The battle driver waits for reports such as
 * attackFinish and playHitedEffectFinish, so much of the code makes sure that a strike, hit or
 * fall still reports when a row or animation is missing or the figure goes early. The boss
 * advances through its body's movement events, while the pet has a short attack chain and leaves
 * at once. Delayed steps run as actions on the root and end with it.
 */
#include "app/ui/battle/words/BossActor.h"

#include "app/public/config/BattleModelTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/ui/battle/actor/ActorDriver.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/battle/skill/BattleHelper.h"
#include "app/ui/battle/words/ActorWords.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kBossInfoHeight = 300;

// Delayed call on the root that never reaches a gone figure.
template <class Figure>
void afterOn(Figure& figure, double seconds, std::function<void(Figure&)> step) {
    // The step is dropped when there is no root, and also when the root is removed with cleanup
    // before the time is up; a fall must therefore report open hits itself. Figure must be the
    // real type of the object, as the cast is unchecked. Callers name it explicitly because a
    // lambda does not let the compiler deduce it from std::function.
    engine::Node* root = figure.getRootNode();
    if (root == nullptr) {
        return;
    }
    std::weak_ptr<Actor> weak = figure.weak_from_this();
    root->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create([weak, step = std::move(step)] {
                                                 if (auto alive = weak.lock()) {
                                                     step(static_cast<Figure&>(*alive));
                                                 }
                                             })));
}

// Initialising this constant installs the makers as a side effect, so nobody has to call the
// function by hand. Both create methods refer to it.
const bool kMakersInstalled = [] {
    installSpecialActorMakers();
    return true;
}();

}  // namespace

// Each maker returns a finished figure, already initialised and bound to its owner, as a plain
// Actor pointer.
void installSpecialActorMakers() {
    setBossActorMaker([](Hero* owner) -> std::shared_ptr<Actor> { return BossActor::create(owner); });
    setPetActorMaker([](Hero* owner) -> std::shared_ptr<Actor> { return PetActor::create(owner); });
}

// --- BossActor ---

std::shared_ptr<BossActor> BossActor::create(Hero* owner) {
    (void)kMakersInstalled;
    // The object must be held by a shared_ptr before init, because init takes weak_from_this,
    // which would be empty inside the constructor.
    auto boss = std::make_shared<BossActor>();
    boss->init(owner);
    boss->bindHero(owner);
    return boss;
}

// The type is set before the base init, so code running there already sees a boss. The info and
// body nodes are used only afterwards and may both be missing.
void BossActor::init(Hero* boundOwner) {
    actorType = AT_Boss;
    Actor::init(boundOwner);
    if (infoNode) {
        infoNode->setPosition(0, kBossInfoHeight);
    }
    if (!bodyNode) {
        return;
    }
    // The callback is stored in the body. A strong pointer there would let the body keep its own
    // boss alive.
    std::weak_ptr<Actor> weak = weak_from_this();
    bodyNode->getAnimation().setMovementEventCallFunc(
        [weak](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
            // Only a movement that has played to its end moves the boss on; other events are
            // ignored.
            if (type != engine::MovementEventType::COMPLETE) {
                return;
            }
            if (auto alive = weak.lock()) {
                static_cast<BossActor&>(*alive).onBodyMovement(movement);
            }
        });
}

// Follows a chain of rows: the owner's defineid gives the monster, its modelID the model, and the
// model's resName the armature. A broken link yields an armature with no resource name instead of
// a null pointer returned from here.
engine::Armature::Ptr BossActor::createHeroModal() {
    if (owner == nullptr || owner->fightertype != FighterType::FT_Monster) {
        engine::log::error("BossActor: the owner is not a monster");
        return engine::Armature::create("");
    }
    const gamedata::MonsterRow* monster = gamedata::monsterForReader(owner->defineid, "BossActor");
    if (monster == nullptr) {
        return engine::Armature::create("");
    }
    modalId = monster->modelID;
    const auto* model = gamedata::loader().requireRow<gamedata::ModalRow>(modalId, "BossActor");
    if (model == nullptr) {
        return engine::Armature::create("");
    }
    // Kept as a copy because getBulletBonePosInScreen reads its hit offsets later.
    modelCfg = *model;
    // A negative factor becomes 0, so the table cannot flip the body.
    normalScale = std::max(0.0, modelCfg.scaleFactor());
    engine::Armature::Ptr body = BattleHelper::createAnimWithExportJson(modelCfg.resName);
    // The export file is tried first; loading by plain resource name is the fallback.
    if (!body) {
        body = engine::Armature::create(modelCfg.resName);
    }
    // Never mirrored: a boss faces the player whichever side it stands on.
    body->setScale(static_cast<float>(normalScale));
    return body;
}

// Changes the owner, refreshes the name and hides old food icons. The body and modelCfg stay as
// init built them, so a new owner does not change the look.
void BossActor::bindHero(Hero* boundOwner) {
    owner = boundOwner;
    setName();
    for (const auto& icon : foodBuff) {
        if (icon) {
            icon->setVisible(false);
        }
    }
}

// Also undoes any hiding, so the boss is visible again whenever it comes to rest. The root must
// exist; the other two nodes may be missing.
void BossActor::idle() {
    rootNode->setVisible(true);
    if (infoNode) {
        infoNode->setVisible(true);
    }
    if (bodyNode) {
        bodyNode->setVisible(true);
        bodyNode->getAnimation().play("idle");
    }
}

// Decides what follows a finished movement. "dead" settles open reports and removes the figure,
// "in" fires the entrance callback, and all others, such as "hurt" or an attack, fall back to
// idle.
void BossActor::onBodyMovement(const std::string& movement) {
    if (movement == "dead") {
        // Hits still playing on the boss end with it: report them at once, or the driver would wait.
        if (owner != nullptr && owner->hitedEffectNum > 0) {
            const int pending = owner->hitedEffectNum;
            // Cleared before the driver is told, so a call that comes back to this boss during the
            // report finds no hits left to count twice.
            owner->hitedEffectNum = 0;
            actorDriver().playHitedEffectFinish(pending);
        }
        // A walk home still running goes with the root: its attack end is reported here instead.
        if (curStatus == AS_Back) {
            // Same order as above: leave the state first, then report, so the end of the attack is
            // not sent again.
            curStatus = AS_Idle;
            actorDriver().attackFinish();
        }
        // Holds the boss until this method returns, in case taking the root away drops the last
        // other reference. Removal with cleanup also stops the delayed steps on the root, so the
        // reports must come before it.
        auto keep = shared_from_this();
        rootNode->removeFromParent(true);
        return;
    }
    if (movement == "in") {
        if (finishcall) {
            // Moved out and cleared before the call, so the callback runs once and may store a new
            // one.
            const std::function<void()> call = std::move(finishcall);
            finishcall = nullptr;
            call();
            idle();
        }
        return;
    }
    idle();
}

// The strike is tied to the "attack" frame event, not to the end of the movement. Each such event
// in the animation triggers one, so the animation data decides when and how often it lands.
void BossActor::playAttackAnim() {
    if (!bodyNode) {
        return;
    }
    rootNode->setVisible(true);
    bodyNode->getAnimation().setFrameEventCallFunc([](engine::Bone*, const std::string& eventName, int, int) {
        if (eventName == "attack") {
            actorDriver().shootBulletOrPlaySkillEffect();
        }
    });
    bodyNode->getAnimation().play(castingSkillCfg.atkanim);
}

// The requested movement name is ignored; a boss has the one "hurt" movement, after which
// onBodyMovement returns it to idle.
void BossActor::playHitedAnim(const std::string&) {
    if (bodyNode) {
        bodyNode->getAnimation().play("hurt");
    }
}

// The leading :: is needed, since inside the class the plain name finds this method and not the
// free function.
void BossActor::playShanbiAnim() {
    ::playShanbiAnim(*this);
}

// Despite the name no bone is read: the point is the model row's hit offset in root space, turned
// into world space.
engine::Vec2 BossActor::getBulletBonePosInScreen() const {
    return rootNode->convertToWorldSpace(
        {static_cast<float>(modelCfg.hitedEffectPosX), static_cast<float>(modelCfg.hitedEffectPosY)});
}

// For a real hit, each path leads to one endHit: missing row, wrong parent, fixed life or finished
// animation. If the boss falls first, onBodyMovement reports the remainder. Buffs never report to
// the driver. The result can be null, or an effect attached to nothing, so callers must check
// before using it.
std::shared_ptr<engine::Node> BossActor::playHitedEffect(std::uint32_t effectId, bool isBuff) {
    // Each hit reports its own end, and the owner's count follows so that a fall reports only the rest.
    auto endHit = [](BossActor& boss) {
        if (boss.owner != nullptr) {
            boss.owner->checkDead();
            // With three hits open and one ended, the count is 2, so a fall reports 2 and the
            // driver still gets three in all. The lower bound keeps a count already cleared from
            // going negative.
            boss.owner->hitedEffectNum = std::max(0, boss.owner->hitedEffectNum - 1);
        }
        actorDriver().playHitedEffectFinish(1);
    };
    const auto* row = gamedata::loader().requireRow<gamedata::EffectRow>(effectId, "BossActor");
    // Even without a row the hit must end, or the driver would go on waiting; only the picture is
    // left out.
    if (row == nullptr) {
        if (!isBuff) {
            afterOn<BossActor>(*this, kHitEndDelay, endHit);
        }
        return nullptr;
    }
    // A wrong type is logged only, and the effect still plays.
    if (row->effectType != "hited") {
        engine::log::error("the effect:{} type should be \"hited\"", effectId);
    }
    engine::log::info("hited effect Id: {}, effectRes: {},  isBuff: {}", effectId, row->effectRes,
                      isBuff ? "true" : "false");
    engine::Armature::Ptr effect = BattleHelper::createEffect(row->effectRes);
    if (!effect) {
        effect = engine::Armature::create(row->effectRes);
    }
    if (row->parent == "hero" || row->parent == "herobase") {
        // The table offset is subtracted: position 10 with offset 4 lands at 6. As a child of the
        // root, the effect does not take the scale set on the body. At z 99 it lies just under the
        // addition labels, which use 100.
        effect->setPosition(static_cast<float>(row->positionX - row->offsetX),
                            static_cast<float>(row->positionY - row->offsetY));
        rootNode->addChild(effect, 99);
    } else {
        engine::log::error("错误的挂载宿主配置, effectid：{}", effectId);
        // Attached nowhere, it would never end: the hit ends at once instead.
        if (!isBuff) {
            afterOn<BossActor>(*this, kHitEndDelay, endHit);
        }
        return effect;
    }

    if (isBuff) {
        // A buff effect stays attached after this check; the returned node is what the caller has
        // for removing it.
        afterOn<BossActor>(*this, kHitEndDelay, [](BossActor& boss) {
            if (boss.owner != nullptr) {
                boss.owner->checkDead();
            }
        });
    } else {
        // Weak, because finish may be stored in the effect's own callback, where a strong pointer
        // would keep the effect alive through itself.
        std::weak_ptr<engine::Armature> weakEffect = effect;
        auto finish = [weakEffect, endHit](BossActor& boss) {
            if (auto gone = weakEffect.lock()) {
                gone->removeFromParent(true);
            }
            afterOn<BossActor>(boss, kHitEndDelay, endHit);
        };
        // A configured life is timed on the root. Without one the end of the animation is the
        // signal, so such an effect must have an animation that completes.
        if (const std::optional<double> life = gamedata::effectLifeSeconds(*row)) {
            afterOn<BossActor>(*this, *life, finish);
        } else {
            std::weak_ptr<Actor> weak = weak_from_this();
            effect->getAnimation().setMovementEventCallFunc(
                [weak, finish](engine::Armature*, engine::MovementEventType type, const std::string&) {
                    if (type != engine::MovementEventType::COMPLETE) {
                        return;
                    }
                    if (auto alive = weak.lock()) {
                        finish(static_cast<BossActor&>(*alive));
                    }
                });
        }
    }
    // Started only after the callback is in place, so its end cannot be missed.
    effect->getAnimation().playWithIndex(0);
    if (row->soundId != 0) {
        GlobalFun::PlaySoundEffect(static_cast<int>(row->soundId));
    }
    return effect;
}

// The comparison relies on the order of the status values. An attack between idle and the walk
// home is closed here, while AS_Back is left to the end of the "dead" movement, so the two places
// do not both report it. Without a body there is no such movement and the root goes at once.
void BossActor::dead() {
    if (curStatus && *curStatus > AS_Idle && *curStatus < AS_Back) {
        actorDriver().attackFinish();
    }
    if (bodyNode) {
        bodyNode->getAnimation().play("dead");
    } else {
        rootNode->removeFromParent(true);
    }
}

// The callback is only stored here; onBodyMovement calls it when "in" has finished and then lets
// the boss idle.
void BossActor::burthIn(const std::function<void()>& callback) {
    finishcall = callback;
    if (bodyNode) {
        bodyNode->getAnimation().play("in");
    }
}

// --- PetActor ---

std::shared_ptr<PetActor> PetActor::create(Hero* owner) {
    (void)kMakersInstalled;
    auto pet = std::make_shared<PetActor>();
    pet->init(owner);
    pet->bindHero(owner);
    return pet;
}

// Unlike the boss, no body callback is set here; playAttackAnim installs its own for each attack.
void PetActor::init(Hero* boundOwner) {
    actorType = AT_Pet;
    Actor::init(boundOwner);
}

// The owner must be a weapon fighter. Its row names the armature directly, with no model row
// between, and the body keeps its default scale.
engine::Armature::Ptr PetActor::createHeroModal() {
    if (owner == nullptr || owner->fightertype != FighterType::FT_Weapon) {
        engine::log::error("PetActor 类型错误");
        return engine::Armature::create("");
    }
    const auto* row = gamedata::loader().requireRow<gamedata::AnqiBaseRow>(owner->defineid, "PetActor");
    if (row == nullptr) {
        return engine::Armature::create("");
    }
    engine::Armature::Ptr body = BattleHelper::createUiEffect(row->armature_name);
    return body ? body : engine::Armature::create(row->armature_name);
}

void PetActor::bindHero(Hero* boundOwner) {
    owner = boundOwner;
}

// A pet shows no skill name, so it reports the name as hidden right away to let the driver carry
// on.
void PetActor::ShowSkillName(std::int64_t) {
    actorDriver().afterSkillNameHide();
}

// Goes straight to the attack status, with no approach before it.
void PetActor::attackReady() {
    enterStatus(AS_PlayAttackAnim);
}

void PetActor::playAttackAnim() {
    if (!bodyNode) {
        // With no body there is no animation to wait for, so the strike happens immediately and
        // the attack does not stall.
        actorDriver().shootBulletOrPlaySkillEffect();
        return;
    }
    rootNode->setVisible(true);
    bodyNode->setVisible(true);
    // A plain pointer is enough here: the callback is stored in the very armature it points to.
    engine::Armature* body = bodyNode.get();
    body->getAnimation().setMovementEventCallFunc(
        [body](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
            if (type != engine::MovementEventType::COMPLETE) {
                return;
            }
            // Two movements are chained: the end of "Animation1" starts "fx", and the end of "fx"
            // sets off the strike. Renaming either in the armature breaks the chain.
            if (movement == "Animation1") {
                body->getAnimation().play("fx", -1, 0);
            } else if (movement == "fx") {
                actorDriver().shootBulletOrPlaySkillEffect();
            }
        });
    body->getAnimation().play("Animation1", -1, 0);
}

// Stops the actions on the root only; a movement playing on the body goes on.
void PetActor::stopAllActions() {
    rootNode->stopAllActions();
}

// A fixed point 60 above the root, as a pet has no model row to read an offset from.
engine::Vec2 PetActor::getBulletBonePosInScreen() const {
    return rootNode->convertToWorldSpace({0, 60});
}

// There is no falling movement, so the pet leaves at once. For that reason AS_Back is reported
// here too, unlike in the boss's version, which has a later step for it.
void PetActor::dead() {
    // The removal below drops the strike, and with it the end of the attack the driver waits for.
    if (curStatus && *curStatus > AS_Idle) {
        actorDriver().attackFinish();
    }
    auto keep = shared_from_this();
    rootNode->removeFromParent(true);
}

// No entrance is played, so the callback runs before this method returns. It is cleared first,
// which lets it call burthIn again without being run twice.
void PetActor::burthIn(const std::function<void()>& callback) {
    finishcall = callback;
    if (finishcall) {
        const std::function<void()> call = std::move(finishcall);
        finishcall = nullptr;
        call();
    }
}
