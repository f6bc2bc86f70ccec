/*
 * Shows one fighter on the battle field with its name, hp bar and anger, and plays its attack, its
 * hits and its fall. A figure is built by `create`, tied to a fighter by `bindHero` and set on the
 * field by `bindToBattlePos`. An attack starts at `castSkill` and runs through `enterStatus`,
 * whose handlers enter the next status at once or after a delay. The ends of attacks and hits go
 * to `actorDriver()`, which waits for them. The delays are actions on `rootNode`, so stopping its
 * actions cancels whatever was due.
 */
#include "app/ui/battle/actor/Actor.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PackagedArmatures.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Sounds.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/config/BattleModelTables.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/actor/ActorDriver.h"
#include "app/ui/battle/actor/BattlePools.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/battle/skill/BattleHelper.h"

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Action.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr std::string_view kCommonArmature = "gongyong";
constexpr std::string_view kNameFont = "font/FZYiHei-M20S.ttf";
constexpr float kNameFontSize = 20;
constexpr int kAngerTextId = 110229;
// In seconds: a fall waits 0.2, then fades for 0.5, so the figure leaves about 0.7 s after `dead`.
constexpr double kDeathWait = 0.2;
constexpr double kDeathFade = 0.5;
constexpr double kBackWait = 0.2;

// Shared by all figures: once set, `init` skips registering the common armature until
// `resetClassState` clears it.
bool loadedModle = false;
// Hit-effect bones need names unique on their armature; one counter for every figure keeps them apart.
int hitBoneCounter = 0;

std::string battleFile(std::string_view name) {
    return "battle/" + std::string(name);
}

engine::Node::Ptr emptyNode() {
    return engine::Node::create();
}

// Lower points are drawn in front, and at equal height the one further left. The point (300, 500)
// gives 3500 * 100 + 1700 = 351700, while (300, 501) gives 351600. One unit of y weighs as much as
// 100 units of x.
int depthOrder(engine::Vec2 point) {
    return static_cast<int>((4000 - point.y) * 100 + (2000 - point.x));
}

}  // namespace

// The name serves as folder, file and armature name, as in
// battle/effect/effect_death/effect_death.ExportJson. Null means it failed the table resource
// check, so callers passing a name from a table must be able to carry on without the effect.
engine::Armature::Ptr createBattleEffect(const std::string& effectRes) {
    const std::string file = battleFile("effect/" + effectRes + "/" + effectRes + ".ExportJson");
    if (!BattleHelper::isTableResource(file, "effect")) {
        return nullptr;
    }
    PackagedArmatures::require();
    auto& store = engine::ArmatureDataManager::get();
    // Data already in the store (another file held it) is not shadowed by registering a missing file.
    if (!store.getArmatureData(effectRes) && !store.isFileRegistered(file)) {
        store.addArmatureFileInfo(file);
    }
    return engine::Armature::create(effectRes);
}

engine::Armature::Ptr createBattleAnimWithJson(const std::string& name) {
    const std::string file = battleFile("animation/" + name + ".json");
    if (!BattleHelper::isTableResource(file, "attack animation")) {
        return nullptr;
    }
    PackagedArmatures::require();
    auto& store = engine::ArmatureDataManager::get();
    if (!store.getArmatureData(name) && !store.isFileRegistered(file)) {
        store.addArmatureFileInfo(file);
    }
    return engine::Armature::create(name);
}

// Building takes two stages because `init` uses `weak_from_this`, which is empty until a
// shared_ptr owns the object; called from the constructor, it would leave the callbacks without
// effect.
Actor::Ptr Actor::create(Hero* owner) {
    auto actor = std::make_shared<Actor>(AT_Normal);
    actor->init(owner);
    return actor;
}

Actor::Actor(eActorType type) : actorType(type) {}

// The parent of `rootNode` can hold it too, so dropping the member alone could leave the picture
// on the field.
Actor::~Actor() {
    if (rootNode) {
        rootNode->removeFromParent(true);
    }
}

void Actor::loadModalTemplete() {
    loadedModle = true;
    PackagedArmatures::require();
    if (engine::ArmatureDataManager::get().getArmatureData(kCommonArmature)) {
        return;
    }
    engine::ArmatureDataManager::get().addArmatureFileInfo(
        battleFile("animation/" + std::string(kCommonArmature) + ".json"));
}

bool Actor::hasLoadedModle() {
    return loadedModle;
}

void Actor::resetClassState() {
    loadedModle = false;
    hitBoneCounter = 0;
}

// `actorType` must be settled before this runs. A pet gets just a hidden body; its info panel,
// banners and movement callback are not made here, which is why other methods test those members
// for null.
void Actor::init(Hero* boundOwner) {
    owner = boundOwner;
    if (!loadedModle) {
        loadModalTemplete();
    }
    rootNode = emptyNode();
    if (actorType == AT_Pet) {
        // Far above what `depthOrder` yields for coordinates from 0 up, at most 402000, so a pet
        // stays in front; `updateActorScale` leaves this order alone.
        rootNode->setLocalZOrder(1000000);
        bodyNode = createHeroModal();
        rootNode->addChild(bodyNode, 5);
        bodyNode->setVisible(false);
        return;
    }
    createInfoPanle();
    bodyNode = createHeroModal();
    rootNode->addChild(bodyNode, 5);
    createHejiImg();
    createSkillName();
    std::weak_ptr<Actor> self = weak_from_this();
    // A finished movement, such as a hit reaction from `playHitedAnim`, falls back to the idle
    // look. `idle` is called directly, so `curStatus` stays as it was and an attack in progress is
    // not reset.
    bodyNode->getAnimation().setMovementEventCallFunc(
        [self](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE) {
                return;
            }
            if (auto actor = self.lock()) {
                actor->idle();
            }
        });
}

engine::Armature::Ptr Actor::createHeroModal() {
    auto body = engine::Armature::create(std::string(kCommonArmature));
    bulletBone = body->getBone("bullet1");
    baseBone = body->getBone("taizi1");
    return body;
}

// Builds the panel without a fighter's values: `setName`, `updateHpProgress`, `updateAnger` and
// `showFoodBuffs` fill it in later. The red picture lies under the green bar and shows where hp is
// lost.
void Actor::createInfoPanle() {
    infoNode = emptyNode();
    infoNode->setPosition(
        0, actorType == AT_Boss ? gamedata::kBossFigureNameHeight : gamedata::kStandardFigureNameHeight);
    rootNode->addChild(infoNode, 20);
    textName = engine::ui::Text::create("", std::string(kNameFont), kNameFontSize);
    textName->setPosition(0, 20);
    infoNode->addChild(textName, 1);
    infoNode->addChild(engine::ui::Sprite::create("battle/jingyantiao_red.png"), 0);
    progressBar = engine::ui::LoadingBar::create("battle/jingyantiao_green.png", 100);
    infoNode->addChild(progressBar, 1);
    for (std::size_t i = 0; i < angerImgTable.size(); ++i) {
        // Icon 0 sits at x -45 and icon 2 at -45 + 30 * 2 = 15. The glow shares the spot but lies
        // on a higher layer.
        const engine::Vec2 at{-45.0F + 30.0F * static_cast<float>(i), -25.0F};
        angerImgTable[i] = engine::ui::ImageView::create("common/huoyanhui.png");
        angerImgTable[i]->setPosition(at);
        infoNode->addChild(angerImgTable[i], 0);
        angerRedImgTable[i] = engine::ui::ImageView::create("common/huoyan_faguan.png");
        angerRedImgTable[i]->setPosition(at);
        angerRedImgTable[i]->setVisible(false);
        infoNode->addChild(angerRedImgTable[i], 2);
    }
    angerLabel = engine::ui::Text::create("", std::string(kNameFont), kNameFontSize);
    angerLabel->setPosition(80, -25);
    angerLabel->setTextColor({255, 225, 0, 255});
    infoNode->addChild(angerLabel, 1);
    std::string firstIcon;
    if (const auto* row = gamedata::GameDataLoader::get().row<gamedata::NightFairBuffRow>(1)) {
        firstIcon = "nightFair/" + row->Icon + ".png";
        if (!BattleHelper::isTableResource(firstIcon, "buff icon")) {
            firstIcon.clear();
        }
    }
    const std::array<float, 3> xs{-50, 0, 50};
    for (std::size_t i = 0; i < foodBuff.size(); ++i) {
        foodBuff[i] = engine::ui::ImageView::create(firstIcon);
        foodBuff[i]->setPosition(xs[i], -255);
        infoNode->addChild(foodBuff[i], 0);
    }
}

void Actor::createHejiImg() {
    imgHeji = engine::ui::ImageView::create("battle/zd-hejiqipao.png");
    imgHeji->setPosition(0, 190);
    imgHeji->setVisible(false);
    rootNode->addChild(imgHeji, 21);
}

void Actor::createSkillName() {
    imgSkillName = engine::ui::ImageView::create("battle/skill_name.png");
    imgSkillName->setPosition(0, 260);
    imgSkillName->setVisible(false);
    rootNode->addChild(imgSkillName, 21);
    labelSkillName = engine::ui::Text::create("", "battle/skillname/dazhaozi.fnt", kNameFontSize);
    imgSkillName->addChild(labelSkillName, 1);
}

// Wraps a step so that it runs on a living actor or not at all. Actions and callbacks can outlast
// the figure, and the weak pointer neither keeps it alive for them nor leaves them a dangling
// `this`.
std::function<void()> Actor::guarded(std::function<void(Actor&)> step) {
    std::weak_ptr<Actor> self = weak_from_this();
    return [self, step = std::move(step)] {
        if (auto actor = self.lock()) {
            step(*actor);
        }
    };
}

// The wait is an action on `rootNode`, so `stopAllActions` and `dead` cancel it and
// `pauseAllActions` holds it back. Steps queued this way run side by side, not one after the
// other.
void Actor::after(double seconds, std::function<void(Actor&)> step) {
    rootNode->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                 engine::CallFunc::create(guarded(std::move(step)))));
}

bool Actor::isFriendSide() const {
    return owner != nullptr && actorDriver().isFriendPos(owner->battlePos);
}

// A figure can be bound again, so this removes what the last fighter left behind before dressing
// the body anew. The owner is set first because the name, side, base and model are all read from
// it.
void Actor::bindHero(Hero* boundOwner) {
    owner = boundOwner;
    while (engine::Node* hosted = rootNode->getChildByTag(kHitedEffectTag)) {
        hosted->removeFromParent(true);
    }
    if (bodyNode) {
        // `removeBone` changes the very map being walked, so the walk stops after each removal and
        // starts over until a full pass finds no tagged bone.
        bool removed = true;
        while (removed) {
            removed = false;
            for (const auto& [boneName, bone] : bodyNode->getBoneDic()) {
                if (bone->getTag() == kHitedEffectTag) {
                    bodyNode->removeBone(bone.get(), true);
                    removed = true;
                    break;
                }
            }
        }
    }
    attackAnimNode.reset();
    showFoodBuffs();
    if (imgSkillName) {
        imgSkillName->setVisible(false);
    }
    if (imgHeji) {
        imgHeji->setVisible(false);
    }
    // A fall fades the root to opacity 0, and a figure used again after it would stay invisible
    // without this.
    rootNode->setOpacity(255);
    setName();
    for (int i = 0; i < 2 && rootNode->getChildByTag(kAdditionLabelTag) != nullptr; ++i) {
        rootNode->removeChildByTag(kAdditionLabelTag, true);
    }
    changeDisplay();
    setBaseHighlighted(baseBone.get(), false);
}

// Hides the icons first, so that nothing from the previous fighter remains. Enemies show none, and
// neither does a count of 0 or above 3. With two buffs, `active[0]` goes to slot 0 and `active[1]`
// to slot 2.
void Actor::showFoodBuffs() {
    for (auto& icon : foodBuff) {
        if (icon) {
            icon->setVisible(false);
        }
    }
    if (owner == nullptr || !isFriendSide()) {
        return;
    }
    const std::vector<std::int64_t> active = BagServices::get().nightFairBuffIds();
    // One buff sits in the middle, two on the outside, three fill the row.
    std::vector<std::size_t> slots;
    switch (active.size()) {
        case 1:
            slots = {1};
            break;
        case 2:
            slots = {0, 2};
            break;
        case 3:
            slots = {0, 1, 2};
            break;
        default:
            return;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto& icon = foodBuff[slots[i]];
        if (const auto* row = gamedata::GameDataLoader::get().row<gamedata::NightFairBuffRow>(active[i])) {
            if (const std::string file = "nightFair/" + row->Icon + ".png";
                BattleHelper::isTableResource(file, "buff icon")) {
                icon->loadTexture(file);
            }
        }
        icon->setVisible(true);
    }
}

// The colour is a 1-based index into `COLOR_ARRAY`, with quality 0 taken as 1. Quality 5 with
// `fslevel` 12 becomes 6, and `jinjiang` 1 raises that to 7; the clamp then keeps the index inside
// the array.
void Actor::setName() {
    if (!textName || owner == nullptr) {
        return;
    }
    auto& loader = gamedata::GameDataLoader::get();
    std::int64_t colour = owner->quality == 0 ? 1 : owner->quality;
    std::string shown = owner->name;
    // A name carried by the fighter is shown as it is; only a name looked up here passes through
    // `getNameByTpLevel`.
    if (shown.empty()) {
        if (owner->fightertype == FighterType::FT_Player) {
            if (const auto* row = loader.row<gamedata::PartnerBaseRow>(owner->defineid)) {
                shown = row->name;
            }
        } else if (const auto* row = loader.row<gamedata::MonsterRow>(owner->defineid)) {
            shown = row->name;
            if (shown == gamedata::kMainHeroMonsterName) {
                shown = BattleServices::get().playerName();
                colour = 3;
            }
        }
        shown = GlobalFun::getNameByTpLevel(shown, owner->tplevel);
    }
    if (colour == 5 && owner->fslevel >= 12) {
        colour = 6;
    }
    if (owner->jinjiang == 1) {
        ++colour;
    }
    colour = std::clamp<std::int64_t>(colour, 1, static_cast<std::int64_t>(GlobaVar::COLOR_ARRAY.size()));
    const auto c = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(colour - 1)];
    textName->setString(shown);
    textName->setTextColor({c.r, c.g, c.b, 255});
}

// Returns a new node on each call, since every bone needs a display of its own. Offset, scale and
// quarter turn sit on the inner sprite, which leaves the holder itself unturned and unscaled. An
// image that fails the resource check or does not exist is replaced by the missing-model picture.
engine::Node::Ptr Actor::makeBodySprite() const {
    std::string file = battleFile("hero/" + modelCfg.resName);
    if (!BattleHelper::isTableResource(file, "body image") || !engine::FileUtils::get().isFileExist(file)) {
        file = std::string(gamedata::kMissingModelImage);
    }
    auto holder = emptyNode();
    holder->setCascadeOpacityEnabled(true);
    auto sprite = engine::ui::Sprite::create(file);
    sprite->setPosition(static_cast<float>(modelCfg.anchorX), static_cast<float>(modelCfg.anchorY));
    sprite->setScale(static_cast<float>(normalScale));
    sprite->setRotation(90);
    holder->addChild(sprite);
    return holder;
}

// For a partner the first rule that fits chooses the model: a dress, then `jinjiang`, then
// `fslevel` from 12 on with colour 5, then `tplevel`, then the plain model. `modelCfg` and
// `normalScale` are kept because `makeBodySprite` and `playAttackAnim` need them later.
void Actor::changeDisplay() {
    if (owner == nullptr || !bodyNode) {
        return;
    }
    auto& loader = gamedata::GameDataLoader::get();
    modalId = 0;
    if (owner->fightertype == FighterType::FT_Player) {
        const auto id = static_cast<std::int64_t>(owner->defineid);
        const auto* dress =
            owner->dressid > 0 ? loader.row<battleactor::DressModelRow>(owner->dressid) : nullptr;
        // A dressed fighter with id 20003 takes `modelid1` and one with 20103 takes `modelid0`;
        // for an id outside both ranges the dress has no effect.
        if (dress != nullptr && id >= 20001 && id <= 20007) {
            modalId = dress->modelid1;
        } else if (dress != nullptr && id >= 20101 && id <= 20107) {
            modalId = dress->modelid0;
        } else if (const auto* row = loader.requireRow<gamedata::PartnerBaseRow>(owner->defineid, "Actor")) {
            if (owner->jinjiang == 1) {
                modalId = row->goldmodelID;
            } else if (owner->fslevel >= 12 && row->color == 5) {
                modalId = row->upmodelID;
            } else if (owner->tplevel > 0 && owner->tplevel <= row->tpmodel.size()) {
                // `tplevel` counts from 1: level 2 reads `tpmodel[1]`, and a level beyond the list
                // falls through to the plain model.
                modalId = row->tpmodel[owner->tplevel - 1U];
            } else {
                modalId = row->modelID;
            }
        }
    } else if (const auto* row = loader.requireRow<gamedata::MonsterRow>(owner->defineid, "Actor")) {
        modalId = row->modelID;
    }
    // A missing row is replaced by a default one, so no values of the previous fighter's model
    // linger.
    if (const auto* model = loader.requireRow<gamedata::ModalRow>(modalId, "Actor")) {
        modelCfg = *model;
    } else {
        modelCfg = gamedata::ModalRow{};
    }
    normalScale = std::max(0.0, modelCfg.scaleFactor());
    for (const char* boneName : {"renwu1", "renwu1_xuying1", "renwu1_xuying2"}) {
        if (engine::Bone* bone = bodyNode->getBone(boneName)) {
            bone->addDisplay(makeBodySprite(), 0);
            bone->changeDisplayWithIndex(0, true);
        }
    }
    // The old wing goes first, also when the new owner has none. This method adds at most one
    // tagged bone, so one removal is enough, and stopping there avoids walking on in a changed
    // map.
    for (const auto& [boneName, bone] : bodyNode->getBoneDic()) {
        if (bone->getTag() == kWingBoneTag) {
            bodyNode->removeBone(bone.get(), true);
            break;
        }
    }
    if (owner->wingUuid > 0) {
        if (const auto* wing = loader.row<battleactor::WingLookRow>(owner->wingUuid)) {
            auto bone = engine::Bone::create("wing");
            bone->setTag(kWingBoneTag);
            bone->setPosition(120, 0);
            bone->setIgnoreMovementBoneData(true);
            bone->setRotation(90);
            auto look = engine::Armature::create(wing->effect);
            look->setScale(0.55F);
            look->getAnimation().playWithIndex(0);
            bone->addDisplay(look, 0);
            bone->changeDisplayWithIndex(0, true);
            bodyNode->addBone(bone, "renwu1");
        }
    }
    if (bulletBone != nullptr) {
        // The bone shows nothing itself; it marks the point that `getBulletBonePosInScreen`
        // reports, placed by the model's hit position.
        bulletBone->addDisplay(emptyNode(), 0);
        bulletBone->changeDisplayWithIndex(0, true);
        bulletBone->setPosition(static_cast<float>(modelCfg.hitedEffectPosX),
                                static_cast<float>(modelCfg.hitedEffectPosY));
    }
    const auto scale = static_cast<float>(normalScale);
    bodyNode->setScaleY(scale);
    bodyNode->setScaleX(isFriendSide() ? scale : -scale);
}

void Actor::setBaseHighlighted(engine::Bone* bone, bool highlighted) {
    if (bone == nullptr || owner == nullptr) {
        return;
    }
    std::string image;
    if (isFriendSide()) {
        image = highlighted ? "battle/wofangdizuo_faguang.png" : "battle/wofangdizuo.png";
    } else {
        image = highlighted ? "battle/difangdizuo_faguang.png" : "battle/difangdizuo.png";
    }
    // A pedestal picture replaces both variants, so a fighter with one looks the same lit or
    // unlit. Base 0, the default base or a row without a usable image keeps the side's standard
    // picture.
    const auto base = owner->getBattleBase();
    if (base != 0 && base != static_cast<std::uint32_t>(::DefaultBattleBase)) {
        if (const auto* row = gamedata::GameDataLoader::get().row<battleactor::PedestalRow>(base)) {
            if (const std::string file = "shenhe/zhandoudizuo/" + row->resource + ".png";
                BattleHelper::isTableResource(file, "pedestal image")) {
                image = file;
            }
        }
    }
    auto holder = emptyNode();
    holder->setCascadeOpacityEnabled(true);
    auto sprite = engine::ui::Sprite::create(image);
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setRotation(90);
    sprite->setPosition(39, 0);
    holder->addChild(sprite);
    bone->addDisplay(holder, 0);
    bone->changeDisplayWithIndex(0, true);
}

void Actor::updateHpProgress() {
    if (progressBar && owner != nullptr) {
        progressBar->setPercent(static_cast<float>(owner->getLeftHpPercent()));
    }
}

// Icon i lights up when i + 1 <= anger, so 2.5 lights two. From 4 on the glows pulse, and above 4
// the label gives the total as a whole number; exactly 4 pulses without a label.
void Actor::updateAnger() {
    if (!angerLabel || owner == nullptr) {
        return;
    }
    const float anger = owner->getAnger();
    if (anger > 4) {
        angerLabel->setString(
            gamedata::getConsStr(kAngerTextId, {std::to_string(engine::saturatingWhole<int>(anger))}));
        angerLabel->setVisible(true);
    } else {
        angerLabel->setVisible(false);
    }
    for (std::size_t i = 0; i < angerImgTable.size(); ++i) {
        const bool lit = static_cast<float>(i + 1) <= anger;
        angerImgTable[i]->loadTexture(lit ? "common/huoyan.png" : "common/huoyanhui.png");
        auto& glow = angerRedImgTable[i];
        // This runs on every return to idle; without the stop, each call at full anger would add
        // one more endless pulse.
        glow->stopAllActions();
        if (anger >= 4) {
            glow->setVisible(true);
            glow->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeTo::create(0.3, 255), engine::FadeTo::create(0.3, 0))));
        } else {
            glow->setVisible(false);
        }
    }
}

void Actor::updateActorScale() {
    const engine::Vec2 at = rootNode->getPosition();
    if (actorType != AT_Pet) {
        rootNode->setLocalZOrder(depthOrder(at));
    }
    rootNode->setScale(static_cast<float>(actorDriver().calcScale(at)));
}

// `positionInScreen` becomes the home point that `backToBattlePos`, `jumpToBattlePos` and the
// death effect use. `enterStatus` does nothing for a figure that is already idle, so the scale is
// updated separately.
void Actor::bindToBattlePos(int battlePos) {
    positionInScreen = actorDriver().getHeroPosition(battlePos);
    rootNode->setPosition(positionInScreen);
    EventManager::sendEvent(evt::ADD_HERO_TO_BATTLE{rootNode, battlePos});
    enterStatus(AS_Idle);
    updateActorScale();
}

engine::Vec2 Actor::getBulletBonePosInScreen() const {
    if (bulletBone == nullptr) {
        return rootNode->convertToWorldSpace({});
    }
    return bulletBone->convertToWorldSpace({});
}

// The move itself is an action; this adds a per-frame update so that depth and scale follow the
// figure while it travels. Each walk needs a `stopMove` at its end.
void Actor::startMove() {
    moving = true;
    // A handle kept from before a removal from the battle layer is stale: the removal dropped it.
    if (moveUpdate_ != 0) {
        rootNode->unschedule(moveUpdate_);
    }
    std::weak_ptr<Actor> self = weak_from_this();
    moveUpdate_ = rootNode->scheduleUpdate([self](double) {
        if (auto actor = self.lock()) {
            actor->updateActorScale();
        }
    });
}

void Actor::stopMove() {
    moving = false;
    // Settles depth and scale at the place reached, which the last frame update may not have seen.
    // `dead` also calls this with no walk under way; a handle of 0 means nothing is scheduled.
    updateActorScale();
    if (moveUpdate_ != 0) {
        rootNode->unschedule(moveUpdate_);
        moveUpdate_ = 0;
    }
}

// A repeated status is ignored. `curStatus` must be written before the handler runs, because
// handlers enter the next status from inside: with no `attackPos` and no `readyEffect`,
// AS_AttackReady runs on through AS_PlayJiqiEffect to AS_AttackAnimReady within one call, and
// writing it afterwards would put the old status back.
void Actor::enterStatus(eActorStatus status) {
    if (curStatus == status) {
        return;
    }
    curStatus = status;
    switch (status) {
        case AS_Idle:
            idle();
            break;
        case AS_AttackReady:
            attackReady();
            break;
        case AS_MoveToAttackPos:
            moveToAttackPos();
            break;
        case AS_PlayJiqiEffect:
            playJiqiEffect();
            break;
        case AS_AttackAnimReady:
            preAtackAnim();
            break;
        case AS_PlayAttackAnim:
            playAttackAnim();
            break;
        case AS_AttackFinish:
            attackFinish();
            break;
        case AS_Back:
            backToBattlePos();
            break;
    }
}

// Restores the resting look. It also runs outside `enterStatus`, from the movement callback and
// `stopAllActions`, and therefore leaves `curStatus` alone.
void Actor::idle() {
    rootNode->setVisible(true);
    if (infoNode) {
        infoNode->setVisible(true);
    }
    if (!bodyNode) {
        return;
    }
    bodyNode->setVisible(true);
    setBaseHighlighted(baseBone.get(), false);
    updateActorScale();
    updateAnger();
    if (bulletBone != nullptr) {
        bulletBone->addDisplay(emptyNode(), 0);
    }
    bodyNode->getAnimation().play("battle_idle");
}

// The row is copied, so later phases do not depend on the caller's object. `attackPos` is read
// only when the delay ends; `attackReady` then decides whether the figure walks.
void Actor::castSkill(const battleactor::SkillRow& skill) {
    castingSkillCfg = skill;
    after(actorTimings().actorActionDelayTime, [](Actor& self) { self.enterStatus(AS_AttackReady); });
}

void Actor::attackReady() {
    if (infoNode) {
        infoNode->setVisible(false);
    }
    setBaseHighlighted(baseBone.get(), true);
    enterStatus(attackPos ? AS_MoveToAttackPos : AS_PlayJiqiEffect);
}

void Actor::moveToAttackPos() {
    startMove();
    rootNode->runAction(
        engine::Sequence::create(engine::MoveTo::create(actorTimings().actorMoveToAttackPosTime, *attackPos),
                                 engine::CallFunc::create(guarded([](Actor& self) {
                                     self.stopMove();
                                     self.enterStatus(AS_PlayJiqiEffect);
                                 }))));
}

// The effect is optional: without one, or when it cannot be created, the attack goes on to the
// next status, since nothing else would move it forward. `readyEffectDelay` is in milliseconds, so
// 300 waits 0.3 s.
void Actor::playJiqiEffect() {
    if (castingSkillCfg.readyEffect.empty()) {
        enterStatus(AS_AttackAnimReady);
        return;
    }
    after(castingSkillCfg.readyEffectDelay / 1000.0, [](Actor& self) {
        auto effect = createBattleEffect(self.castingSkillCfg.readyEffect);
        if (!effect) {
            self.enterStatus(AS_AttackAnimReady);
            return;
        }
        effect->setPositionY(static_cast<float>(self.castingSkillCfg.readyEffectY));
        self.rootNode->addChild(effect, 100);
        std::weak_ptr<Actor> weak = self.weak_from_this();
        // The effect stores this callback itself, so a shared pointer here would keep the effect
        // alive through its own callback.
        engine::Armature* raw = effect.get();
        effect->getAnimation().setMovementEventCallFunc(
            [weak, raw](engine::Armature*, engine::MovementEventType type, const std::string&) {
                if (type != engine::MovementEventType::COMPLETE) {
                    return;
                }
                raw->removeFromParent(true);
                if (auto actor = weak.lock()) {
                    actor->enterStatus(AS_AttackAnimReady);
                }
            });
        effect->getAnimation().playWithIndex(0);
    });
}

// A skill without an attack animation has no frame event to wait for, so the shot is triggered
// directly and the status stays AS_AttackAnimReady until `skillEffectFinish` leads to the end of
// the attack.
void Actor::preAtackAnim() {
    after(actorTimings().actorAttackReadyTime, [](Actor& self) {
        if (!self.castingSkillCfg.atkanim.empty()) {
            self.enterStatus(AS_PlayAttackAnim);
        } else {
            actorDriver().shootBulletOrPlaySkillEffect();
        }
    });
}

// Plays the attack on a separate armature wearing the same body and base while the root is hidden.
// `attackFinish` takes the separate node away again.
void Actor::playAttackAnim() {
    const std::string& name = castingSkillCfg.atkanim;
    auto anim = createBattleAnimWithJson(name);
    if (!anim) {
        // Played as a skill without an attack animation.
        actorDriver().shootBulletOrPlaySkillEffect();
        return;
    }
    normalScale = std::max(0.0, modelCfg.scaleFactor());
    if (engine::Bone* bone = anim->getBone("renwu1")) {
        bone->addDisplay(makeBodySprite(), 0);
        bone->changeDisplayWithIndex(0, true);
    }
    // Shadow bones are numbered from 1, and the first missing number ends the search: with 1, 2
    // and 4 present, 4 keeps its own display.
    for (int n = 1;; ++n) {
        engine::Bone* bone = anim->getBone("renwu1_xuying" + std::to_string(n));
        if (bone == nullptr) {
            break;
        }
        bone->addDisplay(makeBodySprite(), 0);
        bone->changeDisplayWithIndex(0, true);
    }
    setBaseHighlighted(anim->getBone("taizi1"), true);
    for (int n = 1;; ++n) {
        engine::Bone* bone = anim->getBone("taizi1_xuying" + std::to_string(n));
        if (bone == nullptr) {
            break;
        }
        setBaseHighlighted(bone, true);
    }
    if (engine::Bone* bullet = anim->getBone("bullet1")) {
        bullet->addDisplay(emptyNode(), 0);
    }
    attackAnim = anim;
    attackAnimNode = emptyNode();
    attackAnimNode->addChild(anim);
    // The attack node takes over the place, depth and size of the root. It is handed to the battle
    // by event instead of being added under the root, since a child of a hidden node would be
    // hidden too.
    rootNode->setVisible(false);
    const int battlePos = owner != nullptr ? owner->battlePos : 0;
    attackAnimNode->setLocalZOrder(rootNode->getLocalZOrder());
    EventManager::sendEvent(evt::ADD_HERO_TO_BATTLE{attackAnimNode, battlePos});
    attackAnimNode->setPosition(attackPos.value_or(positionInScreen));
    const float scale = rootNode->getScaleY();
    attackAnimNode->setScaleY(scale);
    attackAnimNode->setScaleX(isFriendSide() ? scale : -scale);
    anim->getAnimation().setFrameEventCallFunc([](engine::Bone*, const std::string& eventName, int, int) {
        if (eventName == "attack") {
            actorDriver().shootBulletOrPlaySkillEffect();
        }
    });
    // A lone movement serves both sides. Otherwise positions above `kLastFriendFighter` play the
    // "_d" movement and the others "_u".
    if (anim->getAnimation().getMovementCount() == 1) {
        anim->getAnimation().playWithIndex(0);
    } else {
        anim->getAnimation().play(name + (battlePos > BattlePos::kLastFriendFighter ? "_d" : "_u"));
    }
}

void Actor::skillEffectFinish() {
    rootNode->setVisible(true);
    after(actorTimings().actorAttackFinishWaitTime, [](Actor& self) { self.enterStatus(AS_AttackFinish); });
}

// The attack end is reported here for a figure that stayed home, and in `backToBattlePos` for one
// that walked, so each attack reports it once. `attackPos` is cleared so that the next skill does
// not walk to the old target.
void Actor::attackFinish() {
    if (attackAnim) {
        rootNode->setVisible(true);
        if (attackAnimNode) {
            attackAnimNode->removeFromParent(true);
        }
        attackAnimNode.reset();
        attackAnim.reset();
    }
    if (attackPos) {
        enterStatus(AS_Back);
        attackPos.reset();
        return;
    }
    enterStatus(AS_Idle);
    actorDriver().attackFinish();
}

// `checkDead` comes last because the fighter may have been struck down while away. The status is
// AS_Idle by then, so a fall that starts here does not report the attack end a second time.
void Actor::backToBattlePos() {
    startMove();
    rootNode->runAction(engine::Sequence::create(
        engine::MoveTo::create(actorTimings().actorBackToIdlePosTime, positionInScreen),
        engine::DelayTime::create(kBackWait), engine::CallFunc::create(guarded([](Actor& self) {
            self.stopMove();
            self.enterStatus(AS_Idle);
            actorDriver().attackFinish();
            if (self.owner != nullptr) {
                self.owner->checkDead();
            }
        }))));
}

// 0 means no sound. A partner has one voice for all skills on its own list, and a skill outside
// that list is silent.
std::int64_t Actor::skillVoice(std::int64_t skillId) const {
    if (owner == nullptr) {
        return 0;
    }
    auto& loader = gamedata::GameDataLoader::get();
    if (owner->fightertype == FighterType::FT_Player) {
        const auto* row = loader.row<gamedata::PartnerBaseRow>(owner->defineid);
        if (row == nullptr || row->skillsound == 0 ||
            std::find(row->skill.begin(), row->skill.end(), skillId) == row->skill.end()) {
            return 0;
        }
        return row->skillsound;
    }
    const auto* row = loader.row<gamedata::MonsterRow>(owner->defineid);
    return row != nullptr ? gamedata::monsterShoutSound(*row, skillId, false) : 0;
}

// Every path has to reach `afterSkillNameHide` for the skill to go on: at once for a missing row,
// a `PuGong` skill, a pet or an unknown kind, otherwise after the banner has faded.
void Actor::ShowSkillName(std::int64_t skillId) {
    const auto* skill = gamedata::GameDataLoader::get().requireRow<battleactor::SkillRow>(skillId, "Actor");
    if (skill == nullptr || skill->SkillType == SkillType::PuGong || isPet()) {
        actorDriver().afterSkillNameHide();
        return;
    }
    auto start = createBattleEffect("effect_skillstart");
    start->setPosition(19, 135);
    rootNode->addChild(start, 99);
    engine::Armature* raw = start.get();
    start->getAnimation().setMovementEventCallFunc(
        [raw](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::COMPLETE) {
                raw->removeFromParent(true);
            }
        });
    start->getAnimation().playWithIndex(0);
    if (const std::int64_t voice = skillVoice(skillId); voice != 0) {
        GlobalFun::PlaySoundEffect(static_cast<int>(voice));
    }

    std::shared_ptr<engine::Node> banner;
    double hold = 0;
    if (skill->SkillType == SkillType::HeJi || skill->SkillType == SkillType::ChaoHeJi) {
        banner = imgHeji;
        hold = actorTimings().hejiTipsTime;
    } else if (skill->SkillType == SkillType::DaZhao) {
        labelSkillName->setString(skill->skillname);
        imgSkillName->setCascadeOpacityEnabled(true);
        banner = imgSkillName;
        hold = actorTimings().skillTipsTime;
    } else {
        engine::log::error("skill {} of unknown kind {} shows no name", skillId, skill->SkillType);
        actorDriver().afterSkillNameHide();
        return;
    }
    banner->setVisible(true);
    banner->stopAllActions();
    banner->runAction(engine::FadeIn::create(0.2));
    // The hold counts from the start of the fade-in, as the two run on different nodes. With a
    // hold of 0.8 s the banner starts to fade at 0.8 s and the driver is called at about 1.0 s.
    after(hold, [banner](Actor&) {
        banner->stopAllActions();
        banner->runAction(
            engine::Sequence::create(engine::FadeOut::create(0.2), engine::Hide::create(),
                                     engine::CallFunc::create([] { actorDriver().afterSkillNameHide(); })));
    });
}

void Actor::playHitedAnim(const std::string& movement) {
    if (bodyNode) {
        bodyNode->getAnimation().play(movement);
    }
}

// Returns the node that carries the effect, or null when nothing was attached. A hit that is no
// buff must lead to `hitFinished` on every path, also when the effect cannot be shown, because the
// driver counts on it; a buff effect does not report.
std::shared_ptr<engine::Node> Actor::playHitedEffect(std::uint32_t effectId, bool isBuff) {
    const auto* row = gamedata::GameDataLoader::get().requireRow<gamedata::EffectRow>(effectId, "Actor");
    if (row == nullptr) {
        if (!isBuff) {
            after(kHitEndDelay, [](Actor& self) { self.hitFinished(); });
        }
        return nullptr;
    }
    if (row->effectType != "hited") {
        engine::log::error("the effect:{} type should be \"hited\"", effectId);
    }
    auto effect = createBattleEffect(row->effectRes);
    if (!effect) {
        if (!isBuff) {
            after(kHitEndDelay, [](Actor& self) { self.hitFinished(); });
        }
        return nullptr;
    }
    const engine::Vec2 offset{static_cast<float>(row->positionX - row->offsetX),
                              static_cast<float>(row->positionY - row->offsetY)};
    std::shared_ptr<engine::Node> host;
    if (row->parent == "hero" && bodyNode) {
        // The counter runs to 1000 and starts again at 0, so a number returns only after 1001
        // hits.
        hitBoneCounter = hitBoneCounter >= 1000 ? 0 : hitBoneCounter + 1;
        auto bone = engine::Bone::create(row->effectRes + std::to_string(hitBoneCounter));
        bone->setIgnoreMovementBoneData(true);
        bone->setLocalZOrder(100);
        bone->setRotation(90);
        bone->setTag(kHitedEffectTag);
        effect->setPosition(offset);
        bone->addDisplay(effect, 0);
        bone->changeDisplayWithIndex(0, true);
        bodyNode->addBone(bone, "renwu1");
        host = bone;
    } else if (row->parent == "herobase") {
        effect->setPosition(offset);
        rootNode->addChild(effect, 99, kHitedEffectTag);
        host = effect;
    } else {
        // Attached nowhere: end the hit at once, or the driver would wait for it for ever.
        engine::log::error("错误的挂载宿主配置, effectid：{}", effectId);
        if (!isBuff) {
            after(kHitEndDelay, [](Actor& self) { self.hitFinished(); });
        }
        return nullptr;
    }

    if (!isBuff) {
        // The host may be gone before its time is up, for instance removed by `bindHero`; the
        // removal is then skipped and the hit still ends.
        std::weak_ptr<engine::Node> weakHost = host;
        auto endHit = [weakHost](Actor& self) {
            if (auto gone = weakHost.lock()) {
                if (auto* bone = dynamic_cast<engine::Bone*>(gone.get());
                    bone != nullptr && bone->getArmature()) {
                    bone->getArmature()->removeBone(bone, true);
                } else {
                    gone->removeFromParent(true);
                }
            }
            // `checkDead` runs before the report, so a fall that is due has begun by the time the
            // driver hears of the last hit and may move on.
            self.after(kHitEndDelay, [](Actor& actor) {
                if (actor.owner != nullptr) {
                    actor.owner->checkDead();
                }
                actor.hitFinished();
            });
        };
        if (const auto life = gamedata::effectLifeSeconds(*row)) {
            after(*life, endHit);
        } else {
            auto finish = guarded(endHit);
            effect->getAnimation().setMovementEventCallFunc(
                [finish](engine::Armature*, engine::MovementEventType type, const std::string&) {
                    if (type == engine::MovementEventType::COMPLETE) {
                        finish();
                    }
                });
        }
    } else {
        after(kHitEndDelay, [](Actor& self) {
            if (self.owner != nullptr) {
                self.owner->checkDead();
            }
        });
    }
    effect->getAnimation().playWithIndex(0);
    return host;
}

// Only a hit still counted is reported. Once a fall has reported the rest and set the counter to
// 0, a late end does nothing here, so no hit is reported twice.
void Actor::hitFinished() {
    if (owner != nullptr && owner->hitedEffectNum > 0) {
        --owner->hitedEffectNum;
        actorDriver().playHitedEffectFinish(1);
    }
}

// Ends what this figure still owes the driver, then lets it fade and returns it to the pool. Of 3
// counted hits, one that ended before the fall was reported alone, and the other 2 go in one
// report when the fade is over.
void Actor::dead() {
    // The walk home is stopped below with the rest of the cast, so an actor falling on its way back ends
    // its attack here too, or the driver would wait for it for ever.
    if (curStatus && *curStatus > AS_Idle) {
        actorDriver().attackFinish();
    }
    // The driver has its attack end now: the rest of the cast must not shoot or end it again. Hits whose
    // ends are dropped here stay counted and go in the one report at the end of the fall.
    rootNode->stopAllActions();
    // Stopping the actions does not end the per-frame update of a walk, so it is unscheduled
    // separately.
    stopMove();
    // The fade acts on the root alone, so each node below must take its opacity from its parent.
    // The function refers to itself by reference, which holds because it is used only before
    // `dead` returns.
    std::function<void(engine::Node&)> cascade = [&cascade](engine::Node& node) {
        node.setCascadeOpacityEnabled(true);
        for (const auto& child : node.getChildren()) {
            cascade(*child);
        }
    };
    cascade(*rootNode);
    after(kDeathWait, [](Actor& self) {
        const engine::Vec2 at = self.positionInScreen;
        auto death = createBattleEffect("effect_death");
        death->setLocalZOrder(depthOrder(at));
        engine::Armature* raw = death.get();
        death->getAnimation().setMovementEventCallFunc(
            [raw](engine::Armature*, engine::MovementEventType type, const std::string&) {
                if (type == engine::MovementEventType::COMPLETE) {
                    raw->removeFromParent(true);
                }
            });
        death->getAnimation().playWithIndex(0);
        // The effect plays at the home point, raised by 100, and goes to the battle layer, so it
        // neither fades nor disappears with the root.
        EventManager::sendEvent(evt::ADD_EFFECT_TO_BATTLE{std::static_pointer_cast<engine::Node>(death),
                                                          engine::Vec2{at.x, at.y + 100},
                                                          static_cast<int>(eHostType::HT_BattleLayer)});
        self.rootNode->runAction(engine::Sequence::create(
            engine::FadeTo::create(kDeathFade, 0), engine::CallFunc::create(self.guarded([](Actor& actor) {
                // Keep the figure alive through its own release: the pool may be its last holder.
                auto keep = actor.shared_from_this();
                Hero* fallen = actor.owner;
                ActorPoll::freeActor(&actor);
                actor.rootNode->removeFromParent(true);
                if (fallen != nullptr && fallen->hitedEffectNum > 0) {
                    const int pending = fallen->hitedEffectNum;
                    // Cleared before the report, so whatever the driver does in response finds no
                    // hit left to count again.
                    fallen->hitedEffectNum = 0;
                    actorDriver().playHitedEffectFinish(pending);
                }
            }))));
    });
}

void Actor::jumpToBattlePos() {
    rootNode->setPosition(positionInScreen);
}

// Drops every delayed step, walk and hit end waiting on the root without telling the driver, so
// the caller has to settle those waits. The banners run actions on their own nodes and are stopped
// separately. `curStatus` is not changed.
void Actor::stopAllActions() {
    rootNode->stopAllActions();
    if (imgSkillName) {
        imgSkillName->stopAllActions();
    }
    if (imgHeji) {
        imgHeji->stopAllActions();
    }
    idle();
}

// Even a delay of 0 makes the callback run as an action, not inside this call. It is not guarded,
// so what it captures must live until then.
void Actor::burthIn(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    rootNode->runAction(
        engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create(callback)));
}

// Only these three nodes' own actions: the body's movement and the effects hosted below keep playing.
void Actor::pauseAllActions() {
    for (const engine::Node* node :
         {rootNode.get(), static_cast<engine::Node*>(bodyNode.get()), infoNode.get()}) {
        engine::ActionManager::get().pauseTarget(node);
    }
}

// Must name the same nodes as `pauseAllActions`, or one of them would stay paused.
void Actor::resumeAllActions() {
    for (const engine::Node* node :
         {rootNode.get(), static_cast<engine::Node*>(bodyNode.get()), infoNode.get()}) {
        engine::ActionManager::get().resumeTarget(node);
    }
}

void Actor::setVisible(bool visible) {
    rootNode->setVisible(visible);
}

// Ties the class-wide flag and counter to the state reset, so the next figure checks the common
// armature again.
HG_REGISTER_STATE("ActorClassState", [] { Actor::resetClassState(); });
