/*
 * Runs the battle screen: it places fighters and effects in layers, shows the round, drop, combo
 * and damage indicators, and moves the background between waves. build() binds the layout, hands
 * the marker positions to BattleManager and only then registers the event handlers.
 * BATTLE_MAP_APPER starts the battle through BattleManager::init() and readyAction(). A change of
 * wave runs from moveToNextBattlePos() through nextWave() and showRound() to
 * BattleManager::beginNextAttack(). The wave and drop card callbacks hold the window weakly, so
 * they leave it alone once it is gone.
 */
#include "app/ui/battle/window/BattleUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/battle/mode/BattleModePanels.h"
#include "app/ui/battle/skill/BattleHelper.h"
#include "app/ui/battle/skill/BattleSkillPlayer.h"
#include "app/ui/battle/window/BattleControls.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

HG_REGISTER_WINDOW(BattleUI);

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::ScaleTo;
using engine::Sequence;

// Indexed by tallMapTarget(). The entries lie 145 apart, so each step to the next one lowers the
// background by 145.
constexpr std::array<float, 3> kTallMapOffsets{570, 715, 860};
constexpr const char* kLegionBossMaps[] = {"1_1", "1_3", "2_1", "2_3", "3_1",
                                           "3_3", "4_3", "5_3", "6_3", "7_1"};
constexpr const char* kShamFiles[] = {
    "uieffect/effect_jiazhandou_BG/jiazhandou_fushi01/jiazhandou_fushi01.ExportJson",
    "uieffect/effect_jiazhandou_BG/jiazhandou_fushi02/jiazhandou_fushi02.ExportJson",
    "uieffect/effect_jiazhandou_BG/jiazhandou_jianzhu/jiazhandou_jianzhu.ExportJson",
    "uieffect/effect_jiazhandou_BG/jiazhandou_liuxing/jiazhandou_liuxing.ExportJson",
    "uieffect/effect_jiazhandou_BG/jiazhandou_xingkong/jiazhandou_xingkong.ExportJson",
};
constexpr int kLianjiHideTag = 7101;
constexpr float kRoundSlide = 400;
constexpr float kHurtSlide = 350;

struct DropCounterKind {
    std::int64_t rewardType;
    const char* res;
    const char* img;
    const char* text;
};
// Reward types without a row here have no counter, and showDropCard() and directIncDropNum() pass
// over them.
constexpr DropCounterKind kDropCounters[] = {
    {RewardType::partner, "diaoluo_wujiang.png", "img_wujiang", "text_wujiang"},
    {RewardType::equip, "diaoluo_zhuangbei.png", "img_zhuanbei", "text_zhuanbei"},
    {RewardType::commodity, "diaoluo_daoju.png", "img_daoju", "text_daoju"},
};

std::map<std::int64_t, BattleUI::DropCounter> bindDropCounters(WidgetBinder& controls) {
    std::map<std::int64_t, BattleUI::DropCounter> counters;
    for (const DropCounterKind& kind : kDropCounters) {
        counters.insert_or_assign(
            kind.rewardType,
            BattleUI::DropCounter{
                .res = kind.res,
                .img = controls.ref<engine::ui::ImageView>(std::string("//panel_drop//") + kind.img),
                .text = controls.ref<engine::ui::Text>(std::string("//panel_drop//") + kind.text)});
    }
    return counters;
}

engine::Vec2 screenCentre() {
    const auto& director = engine::Director::get();
    return {director.visibleWidth() / 2, director.visibleHeight() / 2};
}

// Null stands for an empty position, a fallen fighter or one without an actor. moveActorToLayer()
// accepts null, so callers can pass the result straight on.
engine::Node* actorRootAt(int pos) {
    const FighterPtr fighter = BattleDataPool::get().getHeroByPos(pos);
    if (!fighter || fighter->hasFallen() || !fighter->getActor()) {
        return nullptr;
    }
    return fighter->getActor()->getRootNode();
}

}  // namespace

BattleUI::BattleUI() = default;
BattleUI::~BattleUI() = default;

void BattleUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The steps this window shows are played by the real skill and hit sequencing.
    battleskill::BattleSkillPlayer::install();
    setupSpeed();
}

// --- Creating the window ---------------------------------------------------------------------------------

void BattleUI::build() {
    // Without its layout the battle plays on an empty stage.
    WidgetBinder& binder = binder_.emplace(bindLayout(GlobalFun::isWideScene() ? kWideLayout : kLayout));
    // Needed before bindWidgets(), which hangs any layer it has to create on root.
    root = binder.root().sharedPtr();
    bindWidgets(binder);
    // Needs the layers in widgets_, so it follows bindWidgets().
    readPositions();
    initBattleUI();
    BattleManager::initBattleTalk();

    // Registered after the binding because the handlers use widgets_ without checking it. Those
    // that take plain EventArgs name their event here, since their signature does not tell which
    // one they answer.
    registMember<&BattleUI::onAddHero>();
    registMember<&BattleUI::onAddEffect>();
    registMember<&BattleUI::onDelayPerform>();
    registMember<&BattleUI::onUpdateRound>();
    registMember<&BattleUI::onMapMove>(EVT::BATTLE_MAP_MOVE);
    registMember<&BattleUI::onMaskHero>();
    registMember<&BattleUI::onShowHero>(EVT::BATTLE_SHOW_HERO);
    registMember<&BattleUI::onHeJi>();
    registMember<&BattleUI::onLianji>();
    registMember<&BattleUI::onTotalHurt>();
    registMember<&BattleUI::onShake>(EVT::BATTLE_SHACK_SCREEN);
    registMember<&BattleUI::onClearEffect>(EVT::BATTLE_CLEAR_EFFECT);
    registMember<&BattleUI::onDropCard>();
    registMember<&BattleUI::onDirectDrop>();
    registMember<&BattleUI::onShowResult>(EVT::BATTLE_SHOW_RESULT);
    registMember<&BattleUI::onBattleOver>();
    registMember<&BattleUI::onBarrageSwitch>();
    registMember<&BattleUI::onMapAppear>(EVT::BATTLE_MAP_APPER);

    GlobalFun::PlayMusic(kBattleMusic, true);
    GlobalFun::closeWAITINGLAYER();
}

void BattleUI::teardown() {
    unregistCountdown();
    modePanels_.reset();
}

void BattleUI::bindWidgets(WidgetBinder& binder) {
    engine::Node& bgPanel = binder.ref<engine::Node>("//bgPanel");
    WidgetBinder field = binderFor(bgPanel, binder.layout() + " field");
    engine::Node& uiLayer = field.ref<engine::Node>("//uiLayer");
    engine::ui::ImageView& bgImg = field.ref<engine::ui::ImageView>("//bgImg");
    engine::Node& shamBg = binder.ref<engine::Node>("//Node_Sham_Bg");
    // Every effect and fighter needs a home even when the layout lacks one.
    const auto layer = [&](const char* name) -> engine::Node& {
        if (engine::Node* bound = field.maybe<engine::Node>(name)) {
            return *bound;
        }
        // madeLayers_ shares ownership of the created node. The lambda returns the node and not
        // the list entry, so the reference stays good when another missing layer makes the list
        // grow.
        const engine::Node::Ptr& made = madeLayers_.emplace_back(engine::Node::create());
        root->addChild(made);
        return *made;
    };
    engine::Node& mapLayer = layer("//mapLayer");
    engine::Node& battleLayer = layer("//battleLayer");
    engine::Node& maskLayer = layer("//maskLayer");
    engine::Node& effectLayer = layer("//effectLayer");
    WidgetBinder fighters = binderFor(battleLayer, binder.layout() + " battleLayer");
    engine::Node& bottomLayer = fighters.ref<engine::Node>("bottomLayer");
    engine::Node& topLayer = fighters.ref<engine::Node>("topLayer");

    WidgetBinder controls = binderFor(uiLayer, binder.layout() + " uiLayer");
    widgets_ = Widgets{
        .bgPanel = bgPanel,
        .uiLayer = uiLayer,
        .bgImg = bgImg,
        .shamBg = shamBg,
        .mapLayer = mapLayer,
        .battleLayer = battleLayer,
        .maskLayer = maskLayer,
        .effectLayer = effectLayer,
        .bottomLayer = bottomLayer,
        .topLayer = topLayer,
        .fightBtn = controls.ref<engine::ui::Button>("//btn_fight"),
        .textLeftTime = controls.ref<engine::ui::Text>("//btn_fight/Text_LeftTime"),
        .backBtn = controls.ref<engine::ui::Button>("//btn_back"),
        .panelRound = controls.ref<engine::Node>("//panel_round"),
        .textRound = controls.ref<engine::ui::Text>("//panel_round//text_round"),
        .Brragebtn = controls.ref<engine::ui::Button>("//panel_round//Button_Barrage"),
        .panelRound2 = controls.ref<engine::Node>("//panel_round2"),
        .round =
            Round{.content = controls.ref<engine::Node>("//panel_round2/Panel_content"),
                  .background = controls.ref<engine::Node>("//panel_round2/Panel_bg"),
                  .wave = controls.ref<engine::ui::ImageView>("//panel_round2/Panel_content/img_fenzi"),
                  .waves = controls.ref<engine::ui::ImageView>("//panel_round2/Panel_content/img_fenmu")},
        .panelDrop = controls.ref<engine::Node>("//panel_drop"),
        .drops = bindDropCounters(controls),
        .panelLianji = controls.ref<engine::Node>("//panel_lianji"),
        .labelLianji = controls.ref<engine::ui::Text>("//panel_lianji//FontLabel_lianji"),
        .panelHurt = controls.ref<engine::Node>("//panel_hurt"),
        .labelHurt = controls.ref<engine::ui::Text>("//panel_hurt//FontLabel_hurt"),
        .imageHurt = controls.ref<engine::Node>("//panel_hurt//Image_hurt"),
        .panelDropExtral = controls.ref<engine::Node>("//panel_drop_extral"),
        .panelPvp = controls.ref<engine::Node>("//panel_pvp"),
        .panelWinCondition = controls.ref<engine::Node>("//panel_win_condition"),
        .panelGongxun = controls.ref<engine::Node>("//panel_gongxun"),
    };
    const Widgets& w = *widgets_;
    // Kept from the untouched layout. showTotalHurt() shifts the panel and may be called again in
    // mid-slide, when the current position is no longer the resting one.
    panelHurtHome_ = w.panelHurt->getPosition();
    for (engine::Node* hidden : {w.panelRound2, w.panelDrop, w.panelLianji, w.panelHurt, w.panelDropExtral,
                                 w.panelPvp, w.panelGongxun}) {
        hidden->setVisible(false);
    }
    setupBarrageButton();
    // Despite its name, backBtn is the speed button; its two textures follow timeScale. The size
    // adaptation is set before the textures are loaded.
    w.backBtn->ignoreContentAdaptWithSize(true);
    GlobalFun::BindClickEventWithCtrl(w.backBtn, [this] { onSpeedPressed(); });
    w.backBtn->setVisible(speedLevel_ >= BattleControls::kSpeedButtonLevel);
    w.backBtn->loadTextureNormal(BattleControls::speedIcon(timeScale));
    w.backBtn->loadTexturePressed(BattleControls::speedIcon(timeScale));
    GlobalFun::BindClickEventWithCtrl(w.fightBtn, [this] { onJumpPressed(); });
    w.bgImg->ignoreContentAdaptWithSize(true);
    w.maskLayer->setVisible(false);
}

void BattleUI::readPositions() {
    WidgetBinder friends = binderFor(widgets_->bottomLayer, binder_->layout() + " bottomLayer");
    WidgetBinder enemies = binderFor(widgets_->topLayer, binder_->layout() + " topLayer");
    for (int pos = 1; pos <= BattlePos::kCount; ++pos) {
        // Positions up to kFriendWeapon have their markers under bottomLayer, the others under
        // topLayer.
        WidgetBinder& holder = pos <= BattlePos::kFriendWeapon ? friends : enemies;
        const engine::Node* marker = holder.maybe<engine::Node>("Node_" + std::to_string(pos));
        if (marker == nullptr) {
            engine::log::error("battle window: the layout has no marker for battle position {}", pos);
            continue;
        }
        // A marker's position is relative to its own parent, while fighters become children of
        // battleLayer. Going through world space gives the same spot on screen in battleLayer's
        // coordinates.
        const engine::Vec2 world = marker->getParent()->convertToWorldSpace(marker->getPosition());
        BattleManager::setHeroPosition(pos, widgets_->battleLayer->convertToNodeSpace(world));
    }
}

void BattleUI::initBattleUI() {
    // The image must be set first: updateMapPostion() decides by the height of the loaded
    // background.
    showBattleBg();
    updateMapPostion();
    if (BattleDataPool::get().getBattleUiCfg().showDrop) {
        showDropPanel();
    }
    setupJumpButton();
    modePanels_ = std::make_unique<BattleModePanels>(*this, *binder_);
    modePanels_->initPanels();
}

// --- Background ------------------------------------------------------------------------------------------

void BattleUI::showBattleBg() {
    const BattleDataPool& pool = BattleDataPool::get();
    const std::int64_t fightType = pool.getBattleType();
    // Stays in place for fight types with no rule below, and for a dungeon whose checkpoint, table
    // row or background name is missing.
    bgName_ = "2_1";
    if (eFightType::isDungeon(fightType)) {
        const std::optional<std::int64_t> checkpoint = pool.getCheckpointId();
        const auto* row =
            checkpoint ? gamedata::loader().row<gamedata::DupCheckPointRow>(*checkpoint) : nullptr;
        if (row != nullptr && !row->battleBg.empty()) {
            bgName_ = row->battleBg;
        }
    } else if (fightType == eFightType::FT_LEGIONBOSS_BATTLE) {
        bgName_ =
            kLegionBossMaps[engine::Random::intBetween(0, static_cast<int>(std::size(kLegionBossMaps)) - 1)];
    }
    UIExtends::setImage(widgets_->bgImg, std::string(config::dirRes::pic) + "battlemap/" + bgName_ + ".png");
    const auto talkGroup = BattleManager::getBattleTalkGroupId();
    if (pool.getServerBattleType() == g_BattleType::BattlePlay &&
        talkGroup.value_or(0) == kFirstBattleTalkGroup) {
        // Reached only when the server battle type is BattlePlay and the talk group is
        // kFirstBattleTalkGroup. If the layout does not load, the background image set above
        // stands alone and no clean-up hook is added.
        engine::Node::Ptr sham = GlobalFun::loadUI(kShamLayout);
        if (sham) {
            sham->setTag(kShamTag);
            sham->setContentSize(
                {engine::Director::get().visibleWidth(), engine::Director::get().visibleHeight()});
            widgets_->shamBg->addChild(sham);
            // The first battle's backdrop animations are dropped with the layout.
            root->addCleanupHook([] {
                for (const char* file : kShamFiles) {
                    GlobalFun::removeArmatureData(file);
                }
            });
        }
    }
}

std::optional<engine::Vec2> BattleUI::tallMapTarget(int wavesLeft) const {
    // Heights are floats, so they are compared with half a unit of tolerance. An empty result
    // means that this background does not scroll.
    if (std::abs(widgets_->bgImg->getContentSize().height - kTallMapHeight) > 0.5f) {
        return std::nullopt;
    }
    // More than three waves keep the first offset, none the last: the table has three entries.
    const int entry = std::clamp(4 - wavesLeft, 1, 3);
    // With two waves left the entry is 2 and the offset 715; with one left it is 3 and 860. The
    // higher offset gives a lower y, so the image sinks and the field seems to move forward.
    const engine::Vec2 c = screenCentre();
    return engine::Vec2{c.x, c.y + kTallMapHeight / 2 - kTallMapOffsets[static_cast<std::size_t>(entry - 1)]};
}

void BattleUI::updateMapPostion() {
    engine::ui::ImageView& bgImg = widgets_->bgImg;
    if (std::abs(bgImg.getContentSize().height - kOneScreenMapHeight) <= 0.5f) {
        bgImg.setPosition(screenCentre());
        return;
    }
    // No wave is beaten yet, so the full count gives the starting place: three waves or more start
    // at offset 570. A height that fits neither size leaves the image where the layout put it.
    if (const auto target = tallMapTarget(BattleDataPool::get().getEnemyTotalGroups())) {
        bgImg.setPosition(*target);
    }
}

// --- Starting the battle ---------------------------------------------------------------------------------

void BattleUI::onMapAppear(const EventArgs&) {
    // BattleManager may answer after the window has closed. The weak pointer lets the callback
    // notice that and does not keep the window alive.
    std::weak_ptr<GameUI> self = weak_from_this();
    BattleManager::init([self](bool firstWaveBuilt) {
        if (auto window = std::static_pointer_cast<BattleUI>(self.lock())) {
            window->readyAction(firstWaveBuilt);
        }
    });
}

void BattleUI::readyAction(bool firstWaveBuilt) {
    // Set before either branch, so the intro and the first attack already run at the chosen speed.
    BattleManager::setBattleTimeScale(timeScale);
    if (modePanels_) {
        modePanels_->startWithIntro(firstWaveBuilt);
    } else {
        // Without mode panels there is no intro to wait for, so the fight starts directly.
        BattleManager::startFight();
    }
    showBarrage(true);
}

// --- Layers ----------------------------------------------------------------------------------------------

bool BattleUI::addHero(const engine::Node::Ptr& node, int pos) {
    if (!node || pos < 1 || pos > BattlePos::kCount) {
        engine::log::error("battle window: a fighter at position {} cannot be placed (1 to 14)", pos);
        return false;
    }
    if (node->getParent() != nullptr) {
        // A node has one parent at a time, so it leaves the old one first; false keeps its running
        // actions.
        node->removeFromParent(false);
    }
    widgets_->battleLayer->addChild(node);
    return true;
}

// Stays true until battleLayer has a visible child besides the layout's own two layers. A fighter
// that has been added but is still hidden does not end the entering phase, and before the widgets
// are bound the answer is true as well.
bool BattleUI::isEntering() const {
    if (!widgets_) {
        return true;
    }
    // The layout's own layers under the field are no fighters.
    const engine::Node* layers[] = {widgets_->bottomLayer.get(), widgets_->topLayer.get()};
    const auto& nodes = widgets_->battleLayer->getChildren();
    return std::none_of(nodes.begin(), nodes.end(), [&](const auto& node) {
        return node->isVisible() &&
               std::find(std::begin(layers), std::end(layers), node.get()) == std::end(layers);
    });
}

engine::Node* BattleUI::layerOf(int hostType) const {
    switch (hostType) {
        case eHostType::HT_MapLayer:
            return widgets_->mapLayer;
        case eHostType::HT_BattleLayer:
            return widgets_->battleLayer;
        case eHostType::HT_MaskLayer:
            return widgets_->maskLayer;
        default:
            // Unknown host types land in the effect layer, the same place onAddEffect() picks when
            // the event names no host.
            return widgets_->effectLayer;
    }
}

void BattleUI::addEffect(const engine::Node::Ptr& node, std::optional<engine::Vec2> point, int hostType) {
    if (!node) {
        return;
    }
    if (node->getParent() != nullptr) {
        node->removeFromParent(false);
    }
    layerOf(hostType)->addChild(node, 1);
    // The point is read in the coordinates of the chosen layer. Without one the node keeps the
    // position it came with.
    if (point) {
        node->setPosition(*point);
    }
}

void BattleUI::moveActorToLayer(engine::Node* actorRoot, engine::Node* layer) {
    if (actorRoot == nullptr || layer == nullptr || actorRoot->getParent() == layer) {
        return;
    }
    // Kept alive and detached without clean-up, so its running actions go on in the new layer.
    const engine::Node::Ptr keep = actorRoot->shared_from_this();
    keep->removeFromParent(false);
    layer->addChild(keep);
}

void BattleUI::maskHero(const std::set<int>& positions) {
    // Once the player has asked to skip, no new mask goes up.
    if (hasClickedJump) {
        return;
    }
    widgets_->maskLayer->setVisible(true);
    // Remembered for cancelMaskHero(), which has no argument of its own and brings back the
    // fighters at these positions.
    standoutHeroPosList = positions;
    for (const int pos : positions) {
        moveActorToLayer(actorRootAt(pos), widgets_->maskLayer);
    }
}

void BattleUI::cancelMaskHero() {
    if (!standoutHeroPosList) {
        return;
    }
    // Moving the set out leaves the optional engaged, so it is reset explicitly. A second cancel
    // then finds nothing to do and returns at the top.
    const std::set<int> positions = std::move(*standoutHeroPosList);
    standoutHeroPosList.reset();
    for (const int pos : positions) {
        moveActorToLayer(actorRootAt(pos), widgets_->battleLayer);
    }
    widgets_->maskLayer->setVisible(false);
}

void BattleUI::delayPerformFunc(double seconds, std::function<void()> fn) {
    if (!fn) {
        return;
    }
    // Runs on root because clearAllEffect() and shakeScreen() stop the actions of the layers and
    // of bgPanel; a delay held by root survives both. Negative times count as zero.
    root->runAction(
        Sequence::create(DelayTime::create(std::max(0.0, seconds)), CallFunc::create(std::move(fn))));
}

// --- Indicators ------------------------------------------------------------------------------------------

int BattleUI::roundLimit() const {
    switch (BattleDataPool::get().getServerBattleType()) {
        case g_BattleType::DupDailyRound:
            return 13;
        case g_BattleType::LegionBoss:
            return 5;
        default:
            return 20;
    }
}

void BattleUI::updateRound(int round) {
    // Round 3 of a legion boss battle reads "3/5", and of a battle without its own limit "3/20".
    widgets_->textRound->setString(std::to_string(round) + "/" + std::to_string(roundLimit()));
}

void BattleUI::showDropPanel() {
    widgets_->panelDrop->setVisible(true);
    // Filled only here, so the table stays empty in battles that show no drops. The drop methods
    // rely on that: they find no counter and do nothing.
    dropTabel = widgets_->drops;
    for (const auto& [rewardType, counter] : dropTabel) {
        counter.text->setString("0");
    }
}

void BattleUI::showDropCard(engine::Vec2 point, const pkt::OneReward& reward) {
    const auto found = dropTabel.find(reward.RewardType);
    if (found == dropTabel.end()) {
        return;
    }
    const std::int64_t rewardType = found->first;
    engine::Armature::Ptr card = BattleHelper::creatUiEffectWithJson("effect_battle_drop_card");
    addEffect(card, point);
    // A card animation without this bone still plays and flies, just without the reward's picture.
    if (engine::Bone* bone = card->getBone("card")) {
        bone->addDisplay(engine::ui::Sprite::create("battle/" + found->second.res), 0);
        bone->changeDisplayWithIndex(0, true);
    }
    // The callbacks below are stored in the card itself or in its actions, so they capture a plain
    // pointer. An owning one would make the card hold itself alive.
    engine::Armature* raw = card.get();
    std::weak_ptr<GameUI> self = weak_from_this();
    raw->getAnimation().setMovementEventCallFunc(
        [self, rewardType, raw](engine::Armature*, engine::MovementEventType type, const std::string&) {
            auto window = std::static_pointer_cast<BattleUI>(self.lock());
            if (type != engine::MovementEventType::COMPLETE || !window) {
                return;
            }
            const auto counter = window->dropTabel.find(rewardType);
            // The card's own position is the fallback: with no counter to fly to, the distance is
            // zero and the card goes straight on to its removal.
            engine::Vec2 target = raw->getPosition();
            if (counter != window->dropTabel.end() && raw->getParent() != nullptr) {
                const engine::ui::ImageView& img = *counter->second.img;
                // The counter's image and the card have different parents, so the target goes
                // through world space into the coordinates of the card's parent.
                const engine::Vec2 world = img.getParent()->convertToWorldSpace(img.getPosition());
                target = raw->getParent()->convertToNodeSpace(world);
            }
            const engine::Vec2 from = raw->getPosition();
            const double distance = std::hypot(target.x - from.x, target.y - from.y);
            // The time is taken from the distance, so cards fly at the same pace from near and
            // far.
            raw->runAction(Sequence::create(
                engine::MoveTo::create(distance / kDropCardSpeed, target),
                CallFunc::create([self, rewardType, raw] {
                    if (auto owner = std::static_pointer_cast<BattleUI>(self.lock())) {
                        const auto arrived = owner->dropTabel.find(rewardType);
                        if (arrived != owner->dropTabel.end()) {
                            // The number rises when the card arrives, not when the drop happens,
                            // and by one for each card whatever amount the reward holds.
                            ++arrived->second.num;
                            arrived->second.text->setString(std::to_string(arrived->second.num));
                        }
                    }
                    // Outside the window check, so the card is removed even when the window no
                    // longer exists.
                    raw->removeFromParent(true);
                })));
        });
    // The card rests half a second before its animation plays. The completion callback is already
    // set by then and starts the flight.
    raw->runAction(Sequence::create(
        DelayTime::create(0.5), CallFunc::create([raw] { raw->getAnimation().playWithIndex(0, -1, 0); })));
}

void BattleUI::directIncDropNum(const std::map<std::int64_t, std::int64_t>& counts) {
    if (dropTabel.empty()) {
        return;
    }
    for (const auto& [rewardType, count] : counts) {
        const auto found = dropTabel.find(rewardType);
        if (found == dropTabel.end()) {
            continue;
        }
        // Adds the whole amount at once, with no card in flight. Both ways share num, so they can
        // be mixed within one battle.
        found->second.num += count;
        found->second.text->setString(std::to_string(found->second.num));
    }
}

void BattleUI::showLianji(int count) {
    // A single hit is no combo, so the panel first appears at 2.
    if (count < 2) {
        return;
    }
    engine::Node& panel = widgets_->panelLianji;
    engine::ui::Text& label = widgets_->labelLianji;
    panel.setVisible(true);
    label.setString(std::to_string(count));
    // A quick next hit may come while the number is still shrinking. The old action is stopped so
    // that it does not pull against the new start at 2.5.
    label.stopAllActions();
    label.setScale(2.5f);
    label.runAction(ScaleTo::create(0.3, 1));
    // Cancels the hide left from the previous hit, so the panel stays for two seconds after the
    // latest one. Stopping by tag leaves any other action of the panel alone.
    panel.stopActionByTag(kLianjiHideTag);
    auto hide = Sequence::create(DelayTime::create(2), engine::Hide::create());
    hide->setTag(kLianjiHideTag);
    panel.runAction(hide);
}

void BattleUI::showTotalHurt(double total) {
    engine::Node& panel = widgets_->panelHurt;
    engine::ui::Text& label = widgets_->labelHurt;
    engine::Node& image = widgets_->imageHurt;
    panel.setVisible(true);
    // Drops both a slide in progress and a pending hide. The new slide is relative, so the panel
    // must start exactly kHurtSlide to the right of its home; otherwise repeated totals would
    // drift across the screen.
    panel.stopAllActions();
    panel.setPosition(panelHurtHome_ + engine::Vec2{kHurtSlide, 0});
    // Rounded down, so 1234.9 shows 1234. The text has to be set before its width is read below.
    label.setString(std::to_string(engine::floorWhole(total)));
    // A longer number begins further left: a panel 300 wide and a label 80 wide give x = 220, and
    // the image goes to 205.
    const float x = panel.getContentSize().width - label.getContentSize().width;
    label.setPosition(x, label.getPosition().y);
    image.setPosition(x - 15, image.getPosition().y);
    label.stopAllActions();
    label.setScale(2);
    label.runAction(ScaleTo::create(0.4, 1));
    // The panel slides in for 0.2 seconds, stands for 1.7 and is then hidden. It keeps its place
    // when hidden, as the next call sets the position anew.
    panel.runAction(Sequence::create(MoveBy::create(0.2, {-kHurtSlide, 0}), DelayTime::create(0.2 + 1.5),
                                     engine::Hide::create()));
}

void BattleUI::shakeScreen() {
    engine::Node& field = widgets_->bgPanel;
    // The moves are relative and add up to zero (10 - 20 + 10). A shake cut short would leave the
    // field off its place, so the old one is stopped and the position put back to the origin
    // before each new one.
    field.stopAllActions();
    field.setPosition(0, 0);
    field.runAction(Sequence::create(MoveBy::create(0.2, {0, 10}), MoveBy::create(0.2, {0, -20}),
                                     MoveBy::create(0.2, {0, 10})));
}

void BattleUI::clearAllEffect() {
    // Only the effect layer loses its children. The battle and mask layers hold fighters, so there
    // just the layers' own actions are stopped.
    widgets_->effectLayer->removeAllChildren();
    widgets_->effectLayer->stopAllActions();
    widgets_->battleLayer->stopAllActions();
    widgets_->maskLayer->stopAllActions();
}

void BattleUI::showHeJi(int skillId, const std::vector<int>& partnerIds, std::function<void()> then) {
    // The banner is for two or three partners. With other counts the continuation runs at once, so
    // a sequence waiting for it does not stall.
    if (partnerIds.size() < 2 || partnerIds.size() > 3) {
        if (then) {
            then();
        }
        return;
    }
    engine::Armature::Ptr banner = BattleHelper::createEffect("effect_hejibaomu");
    const auto putImage = [&banner](const char* boneName, const std::string& image) {
        engine::Bone* bone = banner->getBone(boneName);
        if (bone == nullptr) {
            return;
        }
        auto holder = engine::Node::create();
        // Lets the sprite inside the holder fade together with it.
        holder->setCascadeOpacityEnabled(true);
        holder->addChild(engine::ui::Sprite::create(image));
        bone->addDisplay(holder, 0);
        bone->changeDisplayWithIndex(0, true);
    };
    // The banner has two places for eyes, so a third partner passes the check above but is not
    // pictured.
    putImage("eye_left", "battle/knighteye/" + std::to_string(partnerIds[0]) + ".png");
    putImage("eye_right", "battle/knighteye/" + std::to_string(partnerIds[1]) + ".png");
    std::string nameRes;
    if (const gamedata::Json* row = gamedata::GameDataLoader::get().getConfigByID("skill", skillId)) {
        if (const auto found = row->find("skillNameRes"); found != row->end() && found->is_string()) {
            nameRes = found->get<std::string>();
        }
    }
    putImage("ziti", "battle/skillname/" + nameRes + ".png");
    widgets_->effectLayer->addChild(banner, 999);
    banner->setPosition(320, engine::Director::get().visibleHeight() * 3 / 5);
    engine::Armature* raw = banner.get();
    raw->getAnimation().setMovementEventCallFunc(
        [raw, then = std::move(then)](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE) {
                return;
            }
            // The callback belongs to the banner it is about to remove. keep holds the banner
            // until the end, and next is a copy apart from the stored closure, so the continuation
            // can still run after the removal.
            const auto keep = raw->shared_from_this();
            const std::function<void()> next = then;
            raw->removeFromParent(true);
            if (next) {
                next();
            }
        });
    raw->getAnimation().playWithIndex(0, -1, 0);
}

// --- Change of wave --------------------------------------------------------------------------------------

void BattleUI::moveToNextBattlePos() {
    const int beaten = BattleManager::getCurGroupIndex();
    const int total = BattleDataPool::get().getEnemyTotalGroups();
    engine::ui::ImageView& bgImg = widgets_->bgImg;
    // With three waves and one beaten, two are left and the offset goes from 570 to 715. A
    // background that does not scroll gets its own position as target, which makes the difference
    // below zero.
    const engine::Vec2 target = tallMapTarget(total - beaten).value_or(bgImg.getPosition());
    // No scrolling also means no hop and no wait. Besides one-screen maps this covers long
    // battles: with one wave of five beaten, four are left and the offset is still 570.
    if (std::abs(bgImg.getPosition().y - target.y) <= 1) {
        nextWave();
        return;
    }
    const double jumpTime = BattleCfg().jumpTime;
    bgImg.runAction(engine::MoveTo::create(jumpTime, target));
    hopFriends();
    std::weak_ptr<GameUI> self = weak_from_this();
    // Waits exactly as long as the background moves, so the new wave arrives on a field at rest.
    delayPerformFunc(jumpTime, [self] {
        if (auto window = std::static_pointer_cast<BattleUI>(self.lock())) {
            window->nextWave();
        }
    });
}

void BattleUI::hopFriends() {
    // Three hops share the jump time, so the friends finish hopping just as the background stops.
    const double hopTime = BattleCfg().jumpTime / 3;
    const double height = BattleCfg().jumpHeight;
    for (const FighterPtr& fighter : BattleDataPool::get().getAllHeros(eArmyType::AT_Friend)) {
        if (!fighter || fighter->hasFallen() || !fighter->getActor()) {
            continue;
        }
        engine::Node* actorRoot = fighter->getActor()->getRootNode();
        engine::Armature::Ptr appear = BattleHelper::createUiEffect("effect_wgappear");
        actorRoot->addChild(appear, 99);
        engine::Armature* raw = appear.get();
        const auto playAppear = [raw] { raw->getAnimation().playWithIndex(0, -1, 0); };
        std::vector<engine::FiniteTimeActionPtr> steps;
        for (int hop = 0; hop < 3; ++hop) {
            // The zero offset makes each jump end where it began; the moving background alone
            // gives the sense of travel.
            steps.push_back(engine::JumpBy::create(hopTime, {0, 0}, height, 1));
            steps.push_back(CallFunc::create(playAppear));
        }
        steps.push_back(CallFunc::create([raw] { raw->removeFromParent(true); }));
        // The steps run on the actor's root, so the hops and the effect replayed after each
        // landing stay in one order.
        actorRoot->runAction(Sequence::create(std::move(steps)));
    }
}

void BattleUI::nextWave() {
    // Talks are looked up by the number of the coming wave: after the first wave is beaten this is
    // 2.
    const int upcoming = BattleManager::getCurGroupIndex() + 1;
    std::weak_ptr<GameUI> self = weak_from_this();
    // The chain is built from callbacks: the enemies are set up first, then the round banner
    // plays, and only its end lets the next attack begin.
    const auto bringWave = [self] {
        if (!self.lock()) {
            return;
        }
        BattleManager::initOneGroupEnemy([self] {
            if (auto window = std::static_pointer_cast<BattleUI>(self.lock())) {
                window->showRound([] { BattleManager::beginNextAttack(); });
            }
        });
    };
    const std::optional<std::int64_t> talk = BattleManager::getStoryTalk(1, upcoming, 1);
    // No talk, an id of 0 and a talk already told are treated alike: the wave comes at once.
    if (!talk || *talk == 0 || GlobalFun::isStoryTalked(static_cast<int>(*talk))) {
        bringWave();
        return;
    }
    // The dialogue is not to run at the battle's speed. The closing callback resets the time scale
    // before the wave is brought in, and until it is called the battle waits.
    BattleManager::setNormalTimeScale();
    GlobalFun::openStoryTalk(static_cast<int>(*talk), [bringWave] {
        BattleManager::resetTimeScale();
        bringWave();
    });
    // Marked as told only when the battle counts as won, so after a defeat the same talk is played
    // again on the next try.
    if (BattleDataPool::get().isBattleWin()) {
        GlobalFun::setStoryTalked(static_cast<int>(*talk));
    }
}

void BattleUI::showRound(std::function<void()> then) {
    const Round& parts = widgets_->round;
    engine::Node* content = parts.content;
    engine::Node* background = parts.background;
    widgets_->panelRound2->setVisible(true);
    const BattleManager::RoundInfo info = BattleManager::getRoundInfo();
    UIExtends::setImage(parts.wave, "battle/boshu_" + std::to_string(info.wave) + ".png");
    UIExtends::setImage(parts.waves, "battle/boshu_" + std::to_string(info.waveCount) + ".png");
    // The resting places are read from the nodes themselves, before they are shifted. Calls must
    // therefore not overlap: the values are right only after the previous run has put the nodes
    // back.
    const engine::Vec2 contentHome = content->getPosition();
    const engine::Vec2 backgroundHome = background->getPosition();
    content->setPosition(contentHome - engine::Vec2{kRoundSlide, 0});
    background->setPosition(backgroundHome + engine::Vec2{kRoundSlide, 0});
    // Content starts 400 to the left and background 400 to the right. Each slides to its home,
    // stands for 0.8 seconds and leaves on the far side, the two crossing in opposite directions.
    const auto slide = [](float direction) {
        return Sequence::create(MoveBy::create(0.2, {direction * kRoundSlide, 0}), DelayTime::create(0.8),
                                MoveBy::create(0.2, {direction * kRoundSlide, 0}));
    };
    content->runAction(slide(1));
    background->runAction(slide(-1));
    engine::Node* panel = widgets_->panelRound2;
    // The delay equals the length of the slides, 0.2 + 0.8 + 0.2 = 1.2 seconds. The clean-up
    // therefore comes as they end.
    delayPerformFunc(0.2 * 2 + 0.8,
                     [panel, content, background, contentHome, backgroundHome, then = std::move(then)] {
                         // Both actions should be over by now, but the order of two timers ending
                         // together is not relied on: a last step must not move the nodes after
                         // they are put back.
                         content->stopAllActions();
                         background->stopAllActions();
                         content->setPosition(contentHome);
                         background->setPosition(backgroundHome);
                         panel->setVisible(false);
                         if (then) {
                             then();
                         }
                     });
}

void BattleUI::showResult() {
    // The window hands itself over and leaves the choice of result display to BattleServices.
    BattleServices::get().showResult(*this);
}

// --- Event answers ---------------------------------------------------------------------------------------

void BattleUI::onAddHero(const evt::ADD_HERO_TO_BATTLE& hero) {
    // The result can be ignored here, as addHero() logs a refusal itself.
    addHero(hero.node, hero.position);
}

void BattleUI::onAddEffect(const evt::ADD_EFFECT_TO_BATTLE& effect) {
    addEffect(effect.node, effect.position, effect.host.value_or(eHostType::HT_EffectLayer));
}

void BattleUI::onDelayPerform(const evt::BATTLE_DELAY_PERFORM& delay) {
    delayPerformFunc(delay.seconds, delay.call);
}

void BattleUI::onUpdateRound(const evt::BATTLE_UPDATE_ROUND& update) {
    updateRound(update.round);
}

void BattleUI::onMapMove(const EventArgs&) {
    moveToNextBattlePos();
}

void BattleUI::onMaskHero(const evt::BATTLE_MASK_HERO& mask) {
    maskHero(mask.positions);
}

void BattleUI::onShowHero(const EventArgs&) {
    cancelMaskHero();
}

void BattleUI::onHeJi(const evt::BATTLE_HEJI_BAOMU& curtain) {
    // The continuation travels with the event, so showHeJi() decides when the sender's sequence
    // goes on.
    showHeJi(curtain.skillId, curtain.figureIds, curtain.then);
}

void BattleUI::onLianji(const evt::BATTLE_LIANJI_TIME& combo) {
    showLianji(combo.count);
}

void BattleUI::onTotalHurt(const evt::BATTLE_TOTAL_HURT& hurt) {
    showTotalHurt(hurt.amount);
}

void BattleUI::onShake(const EventArgs&) {
    shakeScreen();
}

void BattleUI::onClearEffect(const EventArgs&) {
    clearAllEffect();
}

void BattleUI::onDropCard(const evt::SHOW_DROP_CARD& drop) {
    showDropCard(drop.from, drop.reward);
}

void BattleUI::onDirectDrop(const evt::DRIECT_INC_DROP& drop) {
    directIncDropNum(drop.drops);
}

void BattleUI::onShowResult(const EventArgs&) {
    showResult();
}

void BattleUI::onBattleOver(const evt::BATTLE_OVER&) {
    close();
    BattleHelper::clearAllCach();
}
