/*
 * Runs the visuals of a skill from creation to removal. A maker builds the object and then calls
 * setUp, which loads the armature, enters the object in a static live set and attaches it to a
 * layer, a figure's pedestal node or a bone added to the figure's animation. The caller then calls
 * play, and fly for a layer effect that travels; the movement's end, a timer or the arrival leads
 * to finish, which reports once and detaches. Bullets follow a shorter path: attachEffect, fire,
 * onHited. Timers and engine callbacks hold weak pointers, so emptying the live sets silences them
 * unless someone else still owns the object.
 */
#include "app/ui/battle/skill/ArtEffect.h"

#include "app/global/EventManager.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/battle/skill/BattleHelper.h"
#include "app/ui/battle/window/BattleUI.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <cmath>
#include <numbers>
#include <set>

namespace battleskill {
namespace {

// Membership here is ownership: setUp enters an effect once its armature exists, and finish or
// dropAll takes it out. A caller may therefore let go of its own pointer while the effect is still
// running.
std::set<std::shared_ptr<ArtEffect>>& liveEffects() {
    // kept across resets: counters and random engines whose values only have to differ
    static std::set<std::shared_ptr<ArtEffect>> live;
    return live;
}

std::set<std::shared_ptr<Bullet>>& liveBullets() {
    // kept across resets: counters and random engines whose values only have to differ
    static std::set<std::shared_ptr<Bullet>> live;
    return live;
}

// Shared by every body-hosted effect: bone names stay unique on one animation.
int& boneCounter() {
    // kept across resets: counters and random engines whose values only have to differ
    static int counter = 0;
    return counter;
}

// The wait is an action on the given node, so it ends unheard if that node is destroyed first.
// Pick a node that lives at least as long as the call is wanted.
void runLater(engine::Node& node, double seconds, std::function<void()> call) {
    node.runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                            engine::CallFunc::create(std::move(call))));
}

}  // namespace

// The match is exact and case-sensitive. ArtConfigEffect turns an unmatched name into 0 and
// bind2host then looks for a host under that value.
std::optional<int> getHostType(const gamedata::EffectRow& row) {
    static const std::pair<const char*, int> kHosts[] = {
        {"maplayer", eHostType::HT_MapLayer},   {"battlelayer", eHostType::HT_BattleLayer},
        {"masklayer", eHostType::HT_MaskLayer}, {"effectlayer", eHostType::HT_EffectLayer},
        {"hero", eHostType::HT_HeroBody},       {"herobase", eHostType::HT_HeroBase},
    };
    for (const auto& [name, type] : kHosts) {
        if (row.parent == name) {
            return type;
        }
    }
    return std::nullopt;
}

// --- ArtEffect ---

ArtEffect::ArtEffect(std::string name, bool texture, int side)
    : effectName(std::move(name)), hasTexture(texture), armyType(side) {}

ArtEffect::~ArtEffect() = default;

// Must run after construction, never from a constructor: keepAlive uses shared_from_this, which
// needs an owning shared_ptr, and bind2host is virtual. The object is registered before it is
// attached.
void ArtEffect::setUp() {
    effect =
        hasTexture ? BattleHelper::createEffect(effectName) : BattleHelper::createEffectWithJson(effectName);
    if (!effect) {
        // An empty name, or one that is no resource path (the loader logged it): nothing to show.
        engine::log::error("art effect '{}' is not built", effectName);
        return;
    }
    keepAlive();
    bind2host();
}

void ArtEffect::keepAlive() {
    liveEffects().insert(shared_from_this());
}

// No finish callback is called and no armature is detached here; the sets just give up their
// references. Timers that fire later fail to lock their weak pointer and do nothing, unless
// another owner kept the object.
void ArtEffect::dropAll() {
    liveEffects().clear();
    liveBullets().clear();
}

std::size_t ArtEffect::liveCount() {
    return liveEffects().size() + liveBullets().size();
}

void ArtEffect::setEffectPosition(engine::Vec2 point) {
    if (!effect) {
        return;
    }
    // The bone is turned by 90 degrees, so the point (10, 40) is stored on it as (40, 10). A body
    // effect that has no bone ignores the call and stays where it is.
    if (getHostType() == eHostType::HT_HeroBody) {
        if (auto* self = dynamic_cast<ArtEffectOnHero*>(this);
            self != nullptr && self->getEffectBone() != nullptr) {
            self->getEffectBone()->setPosition({point.y, point.x});
        }
        return;
    }
    effect->setPosition(point);
}

void ArtEffect::play() {
    if (!effect || finished_) {
        return;
    }
    if (unhosted_) {
        // The skill counts this effect until its end: it ends now, unseen.
        finish();
        return;
    }
    auto& animation = effect->getAnimation();
    // A lone movement is played whatever its name. With several, the name carries the side: an
    // effect "x" plays "x_d" for the enemy and "x_u" for any other side, so the armature must
    // contain both names if both sides use it.
    if (animation.getMovementCount() == 1) {
        animation.playWithIndex(0);
    } else {
        animation.play(effectName + (armyType == eArmyType::AT_Enemy ? "_d" : "_u"));
    }
    std::weak_ptr<ArtEffect> weak = weak_from_this();
    // A looping movement has no natural end, so the row's duration decides when it is over. The
    // timer sits on the host for a body effect and on the armature itself otherwise, or when no
    // host is found.
    if (isLoop()) {
        engine::Node* host = getHostType() == eHostType::HT_HeroBody ? getHost() : effect.get();
        if (host == nullptr) {
            host = effect.get();
        }
        runLater(*host, getDuration(), [weak] {
            if (auto self = weak.lock()) {
                self->finish();
            }
        });
        return;
    }
    animation.setMovementEventCallFunc(
        [weak](engine::Armature*, engine::MovementEventType type, const std::string&) {
            // Other movement events, such as the start, pass through here too and must not end the
            // effect.
            if (type != engine::MovementEventType::COMPLETE) {
                return;
            }
            if (auto self = weak.lock()) {
                self->finish();
            }
        });
}

// Several triggers can arrive for one effect, for example the end of the movement and the end of a
// flight; the first wins and later ones return at the flag. The flag is set before the callback,
// so a callback that leads back here cannot report twice.
void ArtEffect::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    // Holds the object to the end of this method, even if the callback empties the live set or the
    // erase below drops the last other reference.
    auto keep = shared_from_this();
    if (callback) {
        // The callback is moved out before the call, so whatever it captured is released when this
        // block ends. It runs while the armature is still attached.
        auto call = std::move(callback);
        callback = nullptr;
        engine::guardedCall("art effect finished", call);
    }
    if (auto* onHero = dynamic_cast<ArtEffectOnHero*>(this);
        onHero != nullptr && getHostType() == eHostType::HT_HeroBody) {
        onHero->cleanUp();
    } else if (effect) {
        effect->getAnimation().setMovementEventCallFunc(nullptr);
        effect->removeFromParent();
        effect.reset();
    }
    liveEffects().erase(keep);
}

// Effects riding on a figure end up here, since ArtEffectOnBattle alone overrides it: the call is
// logged, and nothing moves.
void ArtEffect::fly(int /*side*/) {
    engine::log::error("please implement this function");
}

int ArtEffect::getHostType() const {
    engine::log::error("please implement this function");
    return 0;
}

engine::Node* ArtEffect::getHost() {
    engine::log::error("please implement this function");
    return nullptr;
}

bool ArtEffect::isLoop() const {
    engine::log::error("please implement this function");
    return false;
}

double ArtEffect::getDuration() const {
    engine::log::error("please implement this function");
    return 0;
}

void ArtEffect::bind2host() {
    engine::log::error("please implement this function");
}

// --- ArtConfigEffect ---

ArtConfigEffect::ArtConfigEffect(const gamedata::EffectRow& row, int side)
    : ArtEffect(row.effectRes, row.needTexture == 1, side), effectCfg_(row) {}

int ArtConfigEffect::getHostType() const {
    return battleskill::getHostType(effectCfg_).value_or(0);
}

bool ArtConfigEffect::isLoop() const {
    return effectCfg_.IsLoop == 1;
}

// The row counts in milliseconds and the actions in seconds: 2000 gives 2.
double ArtConfigEffect::getDuration() const {
    return effectCfg_.duration / 1000;
}

void ArtConfigEffect::play() {
    ArtEffect::play();
    // The sound depends on the row alone, so it is also played when the base call returned early,
    // for instance without an armature.
    if (effectCfg_.soundId != 0) {
        GlobalFun::PlaySoundEffect(static_cast<int>(effectCfg_.soundId));
    }
}

void ArtConfigEffect::bind2host() {
    const int host = getHostType();
    // The range test relies on the layer host types being consecutive values from the map layer to
    // the effect layer; a new host type placed between them would be sent to the window as a
    // layer.
    if (host >= eHostType::HT_MapLayer && host <= eHostType::HT_EffectLayer) {
        EventManager::sendEvent(evt::ADD_EFFECT_TO_BATTLE{effect, effect->getPosition(), host});
        return;
    }
    engine::Node* node = getHost();
    if (host == eHostType::HT_HeroBody) {
        // The armature becomes the bone's display 0 and is selected at once, so it follows the
        // bone. A host that is not a bone falls through to the error below.
        if (auto* bone = dynamic_cast<engine::Bone*>(node)) {
            bone->addDisplay(effect, 0);
            bone->changeDisplayWithIndex(0, true);
            return;
        }
    } else if (host == eHostType::HT_HeroBase && node != nullptr) {
        node->addChild(effect);
        return;
    }
    engine::log::error("effect {}: no host of type {} ({})", effectCfg_.defineid, host, effectCfg_.parent);
    unhosted_ = true;
}

// --- ArtEffectOnBattle ---

std::shared_ptr<ArtEffectOnBattle> ArtEffectOnBattle::create(const gamedata::EffectRow& row, int side) {
    std::shared_ptr<ArtEffectOnBattle> made(new ArtEffectOnBattle(row, side));
    made->setUp();
    return made;
}

engine::Node* ArtEffectOnBattle::getHost() {
    // The window places layer effects itself (ADD_EFFECT_TO_BATTLE); the layer is wherever it put it.
    return effect ? effect->getParent() : nullptr;
}

// The path is the row's target minus its start, walked at the row's speed. From (100, 50) to (400,
// 450) the delta is (300, 400), its length 500, and a speed of 1000 takes 0.5 s; the enemy side
// flies (-300, -400). A speed of zero or less makes the move instant, and arrival finishes the
// effect.
void ArtEffectOnBattle::fly(int side) {
    if (!effect || finished_) {
        return;
    }
    engine::Vec2 delta{static_cast<float>(effectCfg_.targetX - effectCfg_.positionX),
                       static_cast<float>(effectCfg_.targetY - effectCfg_.positionY)};
    if (side == eArmyType::AT_Enemy) {
        delta = {-delta.x, -delta.y};
    }
    const double length = std::hypot(delta.x, delta.y);
    const double seconds = effectCfg_.speed > 0 ? length / effectCfg_.speed : 0;
    std::weak_ptr<ArtEffect> weak = weak_from_this();
    effect->runAction(engine::Sequence::create(
        engine::MoveBy::create(seconds, delta), engine::CallFunc::create([weak] {
            // The cast is required by the language: finish is protected in the base, so this class
            // may call it only through a pointer to its own type.
            if (auto self = std::static_pointer_cast<ArtEffectOnBattle>(weak.lock())) {
                self->finish();
            }
        })));
}

// --- ArtEffectOnHero ---

ArtEffectOnHero::ArtEffectOnHero(const gamedata::EffectRow& row, std::shared_ptr<Actor> host, int side)
    : ArtConfigEffect(row, side), targetHero(std::move(host)) {}

std::shared_ptr<ArtEffectOnHero> ArtEffectOnHero::create(const gamedata::EffectRow& row,
                                                         std::shared_ptr<Actor> host, int side) {
    std::shared_ptr<ArtEffectOnHero> made(new ArtEffectOnHero(row, std::move(host), side));
    made->setUp();
    return made;
}

// For a body host this is more than a lookup: the first call adds a bone to the attack animation,
// and later calls return that same bone. Calling it after cleanUp has cleared the bone would add
// another one.
engine::Node* ArtEffectOnHero::getHost() {
    if (!targetHero) {
        return nullptr;
    }
    if (targetHero->isBoss()) {
        return targetHero->getRootNode();
    }
    const int host = getHostType();
    if (host == eHostType::HT_HeroBase) {
        return targetHero->attackAnimNode.get();
    }
    if (host != eHostType::HT_HeroBody) {
        return nullptr;
    }
    if (effectBone != nullptr) {
        return effectBone.get();
    }
    engine::Armature* anim = targetHero->attackAnim.get();
    if (anim == nullptr) {
        return nullptr;
    }
    int& counter = boneCounter();
    // The number runs up to 100000 and then restarts at 0, so a name returns only after a full
    // round, long after its earlier bone should be gone.
    counter = counter >= 100000 ? 0 : counter + 1;
    auto bone = engine::Bone::create("temp" + std::to_string(counter));
    bone->setIgnoreMovementBoneData(true);
    bone->setLocalZOrder(100);
    // This turn is why setEffectPosition exchanges x and y; change the two together.
    bone->setRotation(90);
    anim->addBone(bone, "renwu1");
    effectBone = anim->getBone(bone->getName());
    return effectBone.get();
}

// For a pet the armature is added as a plain child, with the row's order as its z-order, and the
// base routing by host type is skipped.
void ArtEffectOnHero::bind2host() {
    if (targetHero && targetHero->isPet()) {
        if (engine::Node* host = getHost()) {
            host->addChild(effect, static_cast<int>(effectCfg_.order));
        } else {
            engine::log::error("effect {}: a hidden weapon offers no figure host", effectCfg_.defineid);
            unhosted_ = true;
        }
        return;
    }
    ArtConfigEffect::bind2host();
}

// With a bone, the armature stays on it until the bone is removed 0.2 s later; without one it is
// detached at once. The members are cleared first, so this object no longer refers to either
// during the wait.
void ArtEffectOnHero::cleanUp() {
    engine::Armature::Ptr anim = targetHero ? targetHero->attackAnim : nullptr;
    engine::Bone* bone = effectBone.get();
    effectBone = nullptr;
    auto shown = std::move(effect);
    if (!anim || bone == nullptr) {
        if (shown) {
            shown->removeFromParent();
        }
        return;
    }
    std::weak_ptr<engine::Armature> weakAnim = anim;
    const std::string name = bone->getName();
    runLater(*anim, 0.2, [weakAnim, name] {
        if (auto host = weakAnim.lock()) {
            // The bone is looked up again by name because it may have been removed during the
            // wait, which would leave a stored pointer dangling.
            if (engine::Bone* still = host->getBone(name)) {
                host->removeBone(still, true);
            }
        }
    });
}

// --- Bullet ---

std::shared_ptr<Bullet> Bullet::create(engine::Vec2 source, engine::Vec2 target,
                                       std::function<void()> callback) {
    return std::shared_ptr<Bullet>(new Bullet(source, target, std::move(callback)));
}

// Also puts the bullet in the live set. Before this succeeds the bullet lives only as long as the
// caller's own pointer.
bool Bullet::attachEffect(const std::string& name) {
    engine::log::info("===== bullet: {}", name);
    if (name.empty()) {
        engine::log::error("effectRes is nil or null string");
        return false;
    }
    // Rotation 0 is a flight straight up and the engine turns clockwise, hence 90 minus the angle:
    // a target directly to the right has angle 0 and gives 90, one directly above has angle 90 and
    // gives 0.
    const double angle = std::atan2(target_.y - source_.y, target_.x - source_.x);
    modal = BattleHelper::createEffect(name, 1.0F, 3,
                                       static_cast<float>(90.0 - angle * 180.0 / std::numbers::pi));
    if (!modal) {
        return false;
    }
    modal->setVisible(false);
    liveBullets().insert(shared_from_this());
    return true;
}

// The speed is constant, so the time grows with distance: 1250 units at the fallback speed of 2500
// take 0.5 s.
double Bullet::flightSeconds() const {
    const double speed = BattleCfg().bulletSpeed > 0 ? BattleCfg().bulletSpeed : 2500;
    return std::hypot(target_.x - source_.x, target_.y - source_.y) / speed;
}

void Bullet::fire() {
    if (!modal) {
        engine::log::error("a bullet without its effect cannot be fired");
        return;
    }
    modal->setVisible(true);
    modal->getAnimation().playWithIndex(0);
    // The armature needs its layer before it moves, so the event goes first; the position is then
    // set again, which makes the flight start at the source wherever the handler placed it.
    EventManager::sendEvent(
        evt::ADD_EFFECT_TO_BATTLE{modal, source_, static_cast<int>(eHostType::HT_EffectLayer)});
    modal->setPosition(source_);
    std::weak_ptr<Bullet> weak = weak_from_this();
    modal->runAction(engine::Sequence::create(engine::MoveTo::create(flightSeconds(), target_),
                                              engine::CallFunc::create([weak] {
                                                  if (auto self = weak.lock()) {
                                                      self->onHited();
                                                  }
                                              })));
}

// The hit is reported at the moment of landing, before the picture goes. The local pointer keeps
// the bullet valid if the callback drops the live set.
void Bullet::onHited() {
    auto keep = shared_from_this();
    if (callback_) {
        auto call = std::move(callback_);
        callback_ = nullptr;
        engine::guardedCall("bullet landed", call);
    }
    if (!modal) {
        liveBullets().erase(keep);
        return;
    }
    engine::Node* layer = modal->getParent();
    if (layer == nullptr) {
        modal.reset();
        liveBullets().erase(keep);
        return;
    }
    std::weak_ptr<Bullet> weak = keep;
    // The timer runs on the layer, not on the bullet's armature, which this very call removes. The
    // bullet leaves the live set only then.
    runLater(*layer, 0.2, [weak] {
        if (auto self = weak.lock()) {
            if (self->modal) {
                self->modal->removeFromParent();
                self->modal.reset();
            }
            liveBullets().erase(self);
        }
    });
}

}  // namespace battleskill
