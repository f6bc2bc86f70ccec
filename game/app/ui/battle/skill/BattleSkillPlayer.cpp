/*
 * Binds the skill sequencing to the running battle. A step handed over by the driver is parsed by
 * the sequencer, whose requests come back through the stage calls here and become figure
 * movements, words, window events, armature effects and bullets. Fighters are wrapped on first
 * request and kept by model address until the next parse or clear, so a wrapper pointer must not
 * be held beyond its step. The effect and bullet calls run their callback on the early exits too,
 * because the sequencer counts these callbacks before it goes on.
 */
#include "app/ui/battle/skill/BattleSkillPlayer.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/ActorTables.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/skill/ArtEffect.h"
#include "app/ui/battle/skill/BattleHelper.h"
#include "app/ui/battle/window/BattleUI.h"
#include "app/ui/battle/words/ActorWords.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Sprite.h"

namespace battleskill {
namespace {

// A fighter model of the data pool with its figure.
class HeroFighter final : public SkillFighter {
  public:
    // Keeps a bare reference to the model, so the model must outlive the wrapper. The figure is
    // not stored: it is fetched on each call and may be null, which the calls below turn into a
    // default answer or no action.
    explicit HeroFighter(Hero& hero) : hero_(hero) {}

    int battlePos() const override { return hero_.battlePos; }
    engine::Vec2 screenPoint() const override {
        return actor() ? actor()->getPositionInScreen() : engine::Vec2{};
    }
    std::int64_t modalId() const override { return actor() ? actor()->modalId : 0; }
    std::uint32_t battleBase() const override { return hero_.battlebase; }

    void changeHp(double delta) override { hero_.changeHp(delta); }
    void setAnger(float anger) override { hero_.setAnger(anger); }
    void checkDead() override { hero_.checkDead(); }
    bool addBuff(const TargetRecord& record) override { return hero_.buffs().addBuff(record); }
    void removeOneBuff(const TargetRecord& record) override { hero_.buffs().removeOneBuff(record); }
    void removeOneBuffDirectly(const TargetRecord& record) override {
        hero_.buffs().removeOneBuffDirectly(record);
    }
    void removeAllBuff() override { hero_.buffs().removeAllBuff(); }

    void bubbleWord(double amount, std::uint32_t effectType) override {
        if (auto* figure = actor()) {
            wordsOf(*figure).BubbleWord(amount, effectType);
        }
    }
    void angerWord(bool rise) override {
        if (auto* figure = actor()) {
            wordsOf(*figure).BubbleWord(0, rise ? eEffectType::ET_IncAnger : eEffectType::ET_DecAnger);
        }
    }
    void attrWord(int attr, int direction) override {
        if (auto* figure = actor()) {
            wordsOf(*figure).BubbleAttrWord(attr, direction);
        }
    }
    void wuDiWord() override {
        if (auto* figure = actor()) {
            wordsOf(*figure).BubbleWuDi();
        }
    }
    void mianyiWord(std::uint32_t resistedType) override {
        if (auto* figure = actor()) {
            wordsOf(*figure).palyMianyi(eEffectType::ET_AntiDotEffect, resistedType);
        }
    }
    void tip(int kind, bool heal) override {
        if (auto* figure = actor()) {
            wordsOf(*figure).tipsBubbleWord(kind, heal);
        }
    }

    std::shared_ptr<engine::Node> playHitedEffect(std::uint32_t effectId, bool isBuff) override {
        return hero_.playHitedEffect(effectId, isBuff);
    }
    void playHitedAnim(const std::string& movement) override { hero_.playHitedAnim(movement); }
    void playDodge() override {
        if (auto* figure = actor()) {
            ::playShanbiAnim(*figure);
        }
    }

    void showSkillName(std::int64_t skillId) override {
        if (auto* figure = actor()) {
            figure->ShowSkillName(skillId);
        } else {
            // No figure means no name that could hide later. The hiding is reported at once,
            // because the sequencer waits for one report per caster before it casts.
            actorDriver().afterSkillNameHide();
        }
    }
    void setAttackPosition(engine::Vec2 point) override {
        if (auto* figure = actor()) {
            figure->setAttackPostion(point);
        }
    }
    void castSkill(std::int64_t skillId) override {
        auto* figure = actor();
        if (figure == nullptr) {
            // This caster was already announced as a pending attacker, so without a figure its
            // attack is ended here instead of being waited for.
            BattleManager::attackFinish();
            return;
        }
        // With no row found the figure still casts, using a default row that carries only the id.
        // The attack then runs through the figure as usual.
        battleactor::SkillRow row;
        if (const auto* found = gamedata::loader().row<battleactor::SkillRow>(skillId)) {
            row = *found;
        } else {
            row.defineid = skillId;
            engine::log::error("skill {} has no row for its figure", skillId);
        }
        figure->castSkill(row);
    }
    void skillEffectFinish() override {
        if (auto* figure = actor()) {
            figure->skillEffectFinish();
        }
    }
    void hide() override { hero_.hide(); }

  private:
    Actor* actor() const { return hero_.getActor().get(); }
    Hero& hero_;
};

// The turn, anchor and scale sit on the inner sprite, so whatever is later set on the returned
// holder does not overwrite them. For a pedestal the `anchor` and `scale` arguments are ignored:
// it is centred and shifted by 39.
engine::Node::Ptr turnedImage(const std::string& path, engine::Vec2 anchor, float scale, bool pedestal) {
    auto holder = engine::Node::create();
    // Lets a fade applied to the holder reach the sprite inside it.
    holder->setCascadeOpacityEnabled(true);
    auto sprite = engine::ui::Sprite::create(path);
    sprite->setRotation(90);
    if (pedestal) {
        sprite->setAnchorPoint({0.5F, 0.5F});
        sprite->setPosition({39, 0});
    } else {
        sprite->setAnchorPoint(anchor);
        sprite->setScale(scale);
    }
    holder->addChild(sprite);
    return holder;
}

// The bone, its "_jx1" twin and their afterimages "_xuying1", "_xuying2" ... until one is missing.
std::vector<engine::Bone*> dressedBones(engine::Armature& armature, const std::string& name) {
    std::vector<engine::Bone*> bones;
    for (const std::string& base : {name, name + "_jx1"}) {
        // A missing base bone is only skipped; its afterimages are still looked for. For "renwu1"
        // the search goes renwu1, renwu1_xuying1 and on, then renwu1_jx1, renwu1_jx1_xuying1 and
        // on.
        if (auto* bone = armature.getBone(base)) {
            bones.push_back(bone);
        }
        for (int i = 1;; ++i) {
            auto* shadow = armature.getBone(base + "_xuying" + std::to_string(i));
            if (shadow == nullptr) {
                break;
            }
            bones.push_back(shadow);
        }
    }
    return bones;
}

void setDisplay(engine::Bone& bone, engine::Node::Ptr display) {
    bone.addDisplay(std::move(display), 0);
    bone.changeDisplayWithIndex(0, true);
}

}  // namespace

// Bone numbers are one above the list index, so the first figure dresses "taizi1" and "renwu1".
// Both lists must follow the same caster order; `pedestalIds` may be shorter, and a figure without
// an entry gets the pedestal of its side.
void replaceSkin(engine::Armature& armature, const std::vector<std::int64_t>& figureIds, bool friendSide,
                 const std::vector<std::uint32_t>& pedestalIds) {
    constexpr std::uint32_t kDefaultBattleBase = 1001;
    const std::string battle(config::dirRes::battle);
    for (std::size_t i = 0; i < figureIds.size(); ++i) {
        const std::string index = std::to_string(i + 1);
        std::string pedestal = battle + (friendSide ? "wofangdizuo_faguang.png" : "difangdizuo_faguang.png");
        const std::uint32_t base = i < pedestalIds.size() ? pedestalIds[i] : 0;
        // An id of 0 or the default one keeps the side's image, and so does a missing row or a
        // path that is refused.
        if (base != 0 && base != kDefaultBattleBase) {
            if (const auto* row = gamedata::loader().row<battleactor::PedestalRow>(base)) {
                if (const std::string file = "shenhe/zhandoudizuo/" + row->resource + ".png";
                    BattleHelper::isTableResource(file, "pedestal image")) {
                    pedestal = file;
                }
            }
        }
        for (auto* bone : dressedBones(armature, "taizi" + index)) {
            setDisplay(*bone, turnedImage(pedestal, {0.5F, 0.5F}, 1, true));
        }
        const auto* modal = gamedata::loader().row<gamedata::ModalRow>(figureIds[i]);
        // These defaults stay when the figure has no row. When only its image is refused or not on
        // disk, the fallback image is used with the anchor and scale of the row.
        std::string image(gamedata::kMissingModelImage);
        engine::Vec2 anchor{0.5F, 0};
        float scale = 1;
        if (modal != nullptr) {
            const std::string own = std::string(gamedata::kModelImageFolder) + modal->resName;
            if (BattleHelper::isTableResource(own, "body image") &&
                engine::FileUtils::get().isFileExist(own)) {
                image = own;
            }
            anchor = {static_cast<float>(modal->anchorX), static_cast<float>(modal->anchorY)};
            scale = static_cast<float>(modal->scaleFactor());
        }
        for (auto* bone : dressedBones(armature, "renwu" + index)) {
            setDisplay(*bone, turnedImage(image, anchor, scale, false));
        }
    }
    // Bullet bones get an empty node, so their own picture is not shown. The numbering must have
    // no gap: the search ends at the first missing bone.
    for (int i = 1;; ++i) {
        auto* bone = armature.getBone("bullet" + std::to_string(i));
        if (bone == nullptr) {
            break;
        }
        setDisplay(*bone, engine::Node::create());
    }
}

BattleSkillPlayer& BattleSkillPlayer::get() {
    static BattleSkillPlayer player;
    return player;
}

void BattleSkillPlayer::install() {
    BattleManager::setStepPlayer(&get());
}

// The answer says whether there is a buff phase to play, not whether the step was accepted. A
// rejected step leaves the buff list empty and answers false, and so does a valid skill step whose
// records all belong to the skill.
bool BattleSkillPlayer::parseStep(const BattleStep& step) {
    // Must come before the parse: the parse itself asks for fighters while it sums the damage, and
    // wrappers of the previous step may refer to models that are gone.
    fighters_.clear();
    sequencer_.parseBattleQueue(step.srclist, step.skillid, step.targetinfolist);
    return !sequencer_.current().buffList.empty();
}

void BattleSkillPlayer::clearStep() {
    // Clearing the sequencer first raises its generation, so callbacks that fire later see that
    // their step is over and do not reach the wrappers dropped next.
    sequencer_.clearStep();
    fighters_.clear();
    ArtEffect::dropAll();
}

// Answers null for an empty position and for a fallen fighter, even when a wrapper was made
// earlier in the step. The pointer belongs to `fighters_`, and callers must check it each time
// they ask.
SkillFighter* BattleSkillPlayer::fighter(int pos) {
    FighterPtr model = BattleDataPool::get().getHeroByPos(pos);
    if (!model || model->hasFallen()) {
        return nullptr;
    }
    auto& slot = fighters_[model.get()];
    if (!slot) {
        slot = std::make_unique<HeroFighter>(*model);
    }
    return slot.get();
}

int BattleSkillPlayer::serverBattleType() const {
    return BattleDataPool::get().getServerBattleType();
}

const gamedata::EffectRow* BattleSkillPlayer::effect(std::int64_t effectId) const {
    return gamedata::loader().row<gamedata::EffectRow>(effectId);
}

// The delay runs as an action on the figure of the step's first caster. The model is asked for
// directly and not through `fighter`, so a caster that has fallen during the step can still host
// it while it has a figure.
void BattleSkillPlayer::after(double seconds, std::function<void()> call) {
    const auto& step = sequencer_.current();
    Actor* host = nullptr;
    if (step.skill && !step.skill->src.empty()) {
        if (FighterPtr model = BattleDataPool::get().getHeroByPos(step.skill->src.front())) {
            host = model->getActor().get();
        }
    }
    if (host == nullptr || host->getRootNode() == nullptr) {
        // Without the figure the window keeps the time.
        delayPerform(seconds, std::move(call));
        return;
    }
    host->getRootNode()->runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFunc::create([call = std::move(call)] {
            engine::guardedCall("skill delayed call", call);
        })));
}

void BattleSkillPlayer::delayPerform(double seconds, std::function<void()> call) {
    EventManager::sendEvent(evt::BATTLE_DELAY_PERFORM{seconds, std::move(call)});
}

void BattleSkillPlayer::maskHeroes(const std::vector<int>& positions) {
    EventManager::sendEvent(evt::BATTLE_MASK_HERO{{positions.begin(), positions.end()}});
}

void BattleSkillPlayer::hejiCurtain(std::int64_t skillId, const std::vector<std::int64_t>& figureIds,
                                    std::function<void()> then) {
    EventManager::sendEvent(evt::BATTLE_HEJI_BAOMU{
        static_cast<int>(skillId), {figureIds.begin(), figureIds.end()}, std::move(then)});
}

void BattleSkillPlayer::shakeScreen() {
    EventManager::sendEvent(EVT::BATTLE_SHACK_SCREEN);
}

void BattleSkillPlayer::comboCount(int count) {
    EventManager::sendEvent(evt::BATTLE_LIANJI_TIME{count});
}

void BattleSkillPlayer::totalHurt(double amount) {
    EventManager::sendEvent(evt::BATTLE_TOTAL_HURT{amount});
}

void BattleSkillPlayer::openBattleCartoon(std::int64_t skillId, std::function<void()> then) {
    GlobalFun::openBattleCartoon(static_cast<int>(skillId), std::move(then));
}

// False means the talk was already shown and `closed` will not be called, so the caller has to go
// on by itself. True means the caller must wait for `closed`.
bool BattleSkillPlayer::openStoryTalkOnce(std::int64_t talkId, std::function<void()> closed) {
    const int flag = static_cast<int>(talkId);
    if (GlobalFun::isStoryTalked(flag)) {
        return false;
    }
    BattleManager::setNormalTimeScale();
    // Marked before the talk opens, so a second request made while it is on screen is turned down
    // as well.
    GlobalFun::setStoryTalked(flag);
    GlobalFun::openStoryTalk(flag, [closed = std::move(closed)] {
        // The battle speed is restored before `closed` runs, so what follows the talk plays at
        // that speed again.
        BattleManager::resetTimeScale();
        if (closed) {
            closed();
        }
    });
    return true;
}

// The effect is flipped, dressed and placed before it starts, and `ended` is attached before
// `play` so that an effect finishing at once still reports. When no effect can be made, `ended`
// runs directly; otherwise the casters would never be told to finish.
void BattleSkillPlayer::playAttackEffect(const AttackEffectPlay& play, std::function<void()> ended) {
    const int side = play.enemyCaster ? eArmyType::AT_Enemy : eArmyType::AT_Friend;
    std::shared_ptr<ArtEffect> art;
    if (play.onHero) {
        FighterPtr model = BattleDataPool::get().getHeroByPos(play.casterPos);
        if (!model || !model->getActor()) {
            engine::log::error("effect {}: the caster has no figure to host it", play.row->defineid);
            ended();
            return;
        }
        art = ArtEffectOnHero::create(*play.row, model->getActor(), side);
    } else {
        art = ArtEffectOnBattle::create(*play.row, side);
    }
    if (!art->getEffect()) {
        ended();
        return;
    }
    if (play.flip == eFlipType::FT_Horizontal) {
        // Negating the current value keeps the size set at creation: a scale of 0.8 becomes -0.8.
        art->getEffect()->setScaleX(-art->getEffect()->getScaleX());
    } else if (play.flip == eFlipType::FT_Turn) {
        art->getEffect()->setRotation(180);
    }
    if (play.dress) {
        replaceSkin(*art->getEffect(), play.figureIds, !play.enemyCaster, play.pedestalIds);
    }
    art->setEffectPosition(play.position);
    art->setFinishCallback(std::move(ended));
    art->play();
    if (play.fly) {
        art->fly(side);
    }
}

// Each call has to lead to `arrived`, also when a fighter or the bullet's effect is missing. The
// sequencer plays the hit after the last of its bullets has reported, and one silent bullet would
// hold it back.
void BattleSkillPlayer::shootBullet(int srcPos, int targetPos, const SkillCfg& skill,
                                    std::function<void()> arrived) {
    auto& pool = BattleDataPool::get();
    FighterPtr source = pool.getHeroByPos(srcPos);
    FighterPtr target = pool.getHeroByPos(targetPos);
    if (!source || !target) {
        arrived();
        return;
    }
    auto bullet =
        Bullet::create(source->getBulletFirePosition(), target->getHitedPosition(), std::move(arrived));
    if (!bullet->attachEffect(skill.bulletRes)) {
        // `arrived` has been moved into the bullet by now, so the failure has to be reported
        // through the bullet itself.
        bullet->onHited();
        return;
    }
    bullet->fire();
}

void BattleSkillPlayer::initFazhen(int side) {
    // No name, or an empty one, means this side has no formation effect and nothing is drawn.
    const auto name = BattleDataPool::get().isExistFazhen(side);
    if (!name || name->empty()) {
        return;
    }
    auto effect = BattleHelper::createEffect(*name);
    if (!effect) {
        return;
    }
    effect->getAnimation().playWithIndex(0);
    effect->setScaleY(0.65F);
    const bool friendSide = side == eArmyType::AT_Friend;
    // The effect sits halfway between two positions of the side: 2 and 5 for friends, 9 and 12 for
    // enemies.
    const auto a = BattleManager::getHeroPosition(friendSide ? 2 : 9);
    const auto b = BattleManager::getHeroPosition(friendSide ? 5 : 12);
    EventManager::sendEvent(evt::ADD_EFFECT_TO_BATTLE{effect, engine::Vec2{(a.x + b.x) / 2, (a.y + b.y) / 2},
                                                      static_cast<int>(eHostType::HT_MapLayer)});
}

}  // namespace battleskill

// A state reset ends the running step the same way as the driver does, so callbacks left over from
// before the reset find a newer generation.
HG_REGISTER_STATE("BattleSkillPlayer", [] { battleskill::BattleSkillPlayer::get().clearStep(); });
