/*
 * Plays a team battle from the record in DragonDataPool, round by round, as one chain of timed
 * steps that call each other. build() binds the layout and ends in startFight(). A round then runs
 * from the jump in, through the versus cards, the fight effect, the hp change and the loser's exit
 * to the kill banner, whose end starts the next round. The steps share round_, emptyPos_ (which
 * stands to refill), the winning streak and playStop_. When the pool has no further round, or a
 * replay is skipped, showDetail() opens the result window once.
 */
#include "app/ui/dragonlegend/DragonFightUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ShopTables.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonDraw.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

HG_REGISTER_WINDOW(DragonFightUI);

namespace dragonfight {

constexpr int kOwn = eFormationType::FT_Friend;
constexpr int kEnemy = eFormationType::FT_Enemy;
// Home places of the two stands, measured from the centre of the frame; build() turns them into
// positions.
const engine::Vec2 kOwnHomeOffset{-183, -189};
const engine::Vec2 kEnemyHomeOffset{142, 9};
// Where a jump in starts, relative to the stand's home: the own fighter comes from 400 to the
// left, the enemy from 300 to the right.
const engine::Vec2 kOwnAway{-400, 0};
const engine::Vec2 kEnemyAway{300, 0};
constexpr double kJumpSeconds = 0.4;
constexpr double kOwnJump = 200;
constexpr double kEnemyJump = 150;
constexpr double kCardsDelay = 0.5;
constexpr double kAfterVersus = 0.5;
constexpr double kShortPause = 0.1;
constexpr double kToggleDelay = 1.5;
constexpr double kToggleSeconds = 0.2;
constexpr float kCardScale = 0.8f;
constexpr float kWideScale = 0.8f;
// Opacities out of 255: the mask over a defeated head is 60% opaque, the one over a retired head
// 80%.
constexpr std::uint8_t kDefeatedMask = 153;
constexpr std::uint8_t kRetiredMask = 204;
// Marks a rising hp number among a stand's children.
constexpr int kWordTag = 7001;
// Wins in a row after which the winner leaves the field together with the loser.
constexpr int kRetireStreak = 3;

DragonDataPool& pool() {
    return DragonDataPool::get();
}

}  // namespace dragonfight

// args_ has to be filled before build() runs, because the skip button takes its visibility from
// isReplay there, once. The same flag later decides whether showDetail() reports back and whether
// skipFight() does anything.
void DragonFightUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    registEvent(EVT::DRAGON_GAME_OVER, EventHandler([this](const EventArgs&) { close(); }), this);
}

// The order matters towards the end: the stands need their homes and the heads their members
// before startFight(), which fills the stands and starts the first jump at once.
void DragonFightUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick("//Button_skip", [this] { skipFight(); })->setVisible(args_.isReplay);
    widgets_ = Widgets{
        .battleArea = binder.ref<engine::Node>("//Panel_battle"),
        .centre = binder.ref<engine::Node>("//Node_centre"),
        .pvpPanel = binder.ref<engine::Node>("//Panel_pvp"),
        .mask = binder.ref<engine::Node>("//Panel_mask"),
        .kill = binder.ref<engine::ui::Widget>("//Panel_kill"),
        .killTitle = binder.ref<engine::ui::Text>("//Panel_kill/Text_title"),
        .killLine1 = {binder.ref<engine::ui::Text>("//Panel_kill/Text_winner"),
                      binder.ref<engine::ui::Text>("//Panel_kill/Text_defeats"),
                      binder.ref<engine::ui::Text>("//Panel_kill/Text_loser")},
        .killLine2Panel = binder.ref<engine::Node>("//Panel_kill/Panel_line2"),
        .killLine2 = {binder.ref<engine::ui::Text>("//Panel_kill/Panel_line2/Text_winner"),
                      binder.ref<engine::ui::Text>("//Panel_kill/Panel_line2/Text_leaves")},
    };
    // Heads are numbered from 1 in the layout and from 0 in the array, so position 3 is element 2
    // and the widget whose name ends in 3. The methods below do the same pos - 1.
    const auto bindHeads = [&](const std::string& prefix) {
        return partsOf<Head, 5>([&](std::size_t i) {
            const std::string path = "//" + prefix + std::to_string(i + 1);
            return Head{
                .icon = binder.ref<engine::ui::ImageView>(path + "/Image_icon"),
                .number = binder.ref<engine::ui::Text>(path + "/Text_pos"),
                .name = binder.ref<engine::ui::Text>(path + "/Text_name"),
                .level = binder.ref<engine::ui::Text>(path + "/Text_level"),
                .power = binder.ref<engine::ui::Text>(path + "/Text_power"),
                .vip = binder.ref<engine::ui::ImageView>(path + "/Image_vip"),
                .select = binder.ref<engine::Node>(path + "/Image_select"),
                .flag = binder.ref<engine::ui::ImageView>(path + "/Image_flag"),
                .mask = binder.ref<engine::Node>(path + "/Image_mask"),
            };
        });
    };
    // home stays empty until the frame's centre is worked out further down, and figure until
    // initFightHero() first needs it.
    const auto bindStand = [&](const std::string& path) {
        return Stand{
            .root = binder.ref<engine::ui::Widget>(path),
            .home = {},
            .info = binder.ref<engine::Node>(path + "/Panel_info"),
            .name = binder.ref<engine::ui::Text>(path + "/Panel_info/Text_name"),
            .power = binder.ref<engine::ui::Text>(path + "/Panel_info/Text_power"),
            .vipBg = binder.ref<engine::ui::ImageView>(path + "/Panel_info/Image_vip"),
            .vip = binder.ref<engine::ui::Text>(path + "/Panel_info/Text_vip"),
            .title = binder.ref<engine::ui::Text>(path + "/Panel_info/Text_title"),
            .hp = binder.ref<engine::ui::LoadingBar>(path + "/Panel_info/LoadingBar_hp"),
            .placeholder = binder.ref<engine::Node>(path + "/Image_figure"),
            .figure = nullptr,
        };
    };
    const auto bindCard = [&](const std::string& path) {
        return Card{
            .root = binder.ref<engine::ui::Widget>(path),
            .hero = binder.ref<engine::ui::Widget>(path + "/Panel_hero"),
            .name = binder.ref<engine::ui::Text>(path + "/Text_name"),
            .power = binder.ref<engine::ui::Text>(path + "/Text_power"),
            .first = binder.ref<engine::Node>(path + "/Image_first"),
        };
    };
    sides_.emplace(Sides{
        .ownHeads = bindHeads("Panel_ownHead"),
        .enemyHeads = bindHeads("Panel_enemyHead"),
        .own = bindStand("//Panel_ownStand"),
        .enemy = bindStand("//Panel_enemyStand"),
        .ownCard = bindCard("//Panel_pvp/Panel_ownCard"),
        .enemyCard = bindCard("//Panel_pvp/Panel_enemyCard"),
    });
    // The kill banner moves up 50 each time it is shown, so its place in the layout is kept here
    // for showKillInfo() to return to.
    killHome_ = widgets_->kill->getPosition();
    widgets_->kill->setVisible(false);
    widgets_->pvpPanel->setVisible(false);
    widgets_->mask->setVisible(false);
    widgets_->centre->setVisible(false);
    if (GlobalFun::isWideScene()) {
        widgets_->pvpPanel->setScale(dragonfight::kWideScale);
    }
    pvpEffect_ = BattleHelper::createEffect("effect_JJC_zhandou");
    if (pvpEffect_) {
        pvpEffect_->setPosition({widgets_->pvpPanel->getContentSize().width / 2,
                                 widgets_->pvpPanel->getContentSize().height / 2});
        widgets_->pvpPanel->addChild(pvpEffect_);
        // The versus cards are moved out of the panel and onto the bones of the effect, so that
        // they travel with its animation. Without the effect, or without a bone of that name, a
        // card stays in the panel where the layout put it.
        for (const auto& [bone, card] :
             {std::pair{"enemy", sides_->enemyCard.root}, std::pair{"friend", sides_->ownCard.root}}) {
            if (engine::Bone* found = pvpEffect_->getBone(bone)) {
                // Holds the card while it has no parent: the panel's reference is given up before
                // the bone takes its own.
                engine::Node::Ptr held = card->sharedPtr();
                card->removeFromParent();
                held->setPosition({0, 0});
                found->addDisplay(held, 0);
                found->changeDisplayWithIndex(0, true);
            }
        }
    }
    setupArrow(binder.need<engine::ui::Widget>("//Button_upArrow"),
               binder.need<engine::Node>("//Panel_upInfo"), 180);
    setupArrow(binder.need<engine::ui::Widget>("//Button_downArrow"),
               binder.need<engine::Node>("//Panel_downInfo"), -180);
    // Homes follow the size of the frame. In a frame of 960 by 640 the centre is (480, 320), which
    // puts the own stand at (297, 131) and the enemy's at (622, 329).
    const engine::Vec2 centre{frameNode->getContentSize().width / 2, frameNode->getContentSize().height / 2};
    sides_->own.home = centre + dragonfight::kOwnHomeOffset;
    sides_->enemy.home = centre + dragonfight::kEnemyHomeOffset;
    sides_->own.root->setPosition(sides_->own.home);
    sides_->enemy.root->setPosition(sides_->enemy.home);
    initMemberList();
    startFight();
}

// Lets a tap fold or unfold a side panel, and toggles it once by itself 1.5 seconds after the
// window is built. collapseTurn is the arrow's turn in degrees on folding; unfolding turns it back
// by the same amount.
void DragonFightUI::setupArrow(engine::ui::Widget* arrow, engine::Node* panel, float collapseTurn) {
    arrow->addClickEventListener(
        [this, arrow, panel, collapseTurn](engine::ui::Widget*) { toggleArrow(arrow, panel, collapseTurn); });
    GlobalFun::delayPerform(
        frameNode.get(), [this, arrow, panel, collapseTurn] { toggleArrow(arrow, panel, collapseTurn); },
        dragonfight::kToggleDelay);
}

// The arrow's touch flag doubles as the busy mark: it is off while the 0.2 second animation runs,
// so neither a tap nor the delayed toggle can start a second one halfway and leave the arrow out
// of step with the panel.
void DragonFightUI::toggleArrow(engine::ui::Widget* arrow, engine::Node* panel, float collapseTurn) {
    if (!arrow->isTouchEnabled()) {
        return;
    }
    // At rest the vertical scale is 1 or 0, so the middle value tells an open panel from a folded
    // one.
    const bool collapse = panel->getScaleY() > 0.5f;
    arrow->setTouchEnabled(false);
    panel->runAction(engine::ScaleTo::create(dragonfight::kToggleSeconds, collapse ? 0.0f : 1.0f));
    arrow->runAction(engine::Sequence::create(
        engine::RotateBy::create(dragonfight::kToggleSeconds, collapse ? collapseTurn : -collapseTurn),
        engine::CallFunc::create([arrow] { arrow->setTouchEnabled(true); })));
}

// Fills the five heads of both sides and clears their flags and selection. A position without a
// member keeps what the layout shows, but is cleared too.
void DragonFightUI::initMemberList() {
    for (int pos = 1; pos <= 5; ++pos) {
        for (const int side : {dragonfight::kOwn, dragonfight::kEnemy}) {
            Head& head = (side == dragonfight::kOwn ? sides_->ownHeads
                                                    : sides_->enemyHeads)[static_cast<std::size_t>(pos - 1)];
            if (const pkt::TeamMemberInfo* member = dragonfight::pool().getFightMemeber(side, pos)) {
                initMemberHead(head, *member);
            }
            changeMemberHeadStatus(side, pos, HeadStatus::None);
            unSelectHead(side, pos);
        }
    }
}

void DragonFightUI::initMemberHead(Head& head, const pkt::TeamMemberInfo& member) {
    head.icon->loadTexture(GlobalFun::getKnightIcon(std::to_string(member.icon)));
    head.number->setString(std::to_string(member.pos));
    head.name->setString(member.name);
    head.level->setString(std::to_string(member.level));
    head.power->setString(GlobalFun::GetWan(std::floor(member.zdl), 100000));
    head.vip->setVisible(member.vip != 0);
    // The picture is loaded even when the mark is hidden. The GM picture needs a level strictly
    // above VIPGMFIRST; the boundary value itself still gets the VIP one.
    head.vip->loadTexture(member.vip > gamedata::VIPGMFIRST ? "dragonlegend/GM.png" : "dragonlegend/VIP.png");
}

// Unlike the setters below, which ignore a position outside 1 to 5, this leaves the bounds to
// at(), so pass an existing position. build() must have run.
DragonFightUI::HeadStatus DragonFightUI::headStatus(int side, int pos) const {
    return (side == dragonfight::kOwn ? sides_->ownHeads : sides_->enemyHeads)
        .at(static_cast<std::size_t>(pos - 1))
        .status;
}

// Records the status for headStatus() and shows it as a flag over a darkening mask; None hides
// both. Positions outside 1 to 5 are ignored, so a round without a fighter on one side does no
// harm here.
void DragonFightUI::changeMemberHeadStatus(int side, int pos, HeadStatus state) {
    if (pos < 1 || pos > 5) {
        return;
    }
    Head& head = (side == dragonfight::kOwn ? sides_->ownHeads
                                            : sides_->enemyHeads)[static_cast<std::size_t>(pos - 1)];
    head.status = state;
    head.flag->setVisible(state != HeadStatus::None);
    head.mask->setVisible(state != HeadStatus::None);
    if (state == HeadStatus::None) {
        return;
    }
    const bool retired = state == HeadStatus::Retired;
    head.flag->loadTexture(retired ? "dragonlegend/mansanchang.png" : "dragonlegend/yiluobai.png");
    head.mask->setOpacity(retired ? dragonfight::kRetiredMask : dragonfight::kDefeatedMask);
    // The flag lands like a stamp: from 1.8 it shrinks to 0.8, swells to 1.2 and settles at 1.0,
    // in 0.27 seconds altogether.
    head.flag->setScale(1.8f);
    head.flag->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 0.8f),
                                                  engine::ScaleTo::create(0.05, 1.2f),
                                                  engine::ScaleTo::create(0.02, 1.0f)));
}

void DragonFightUI::selectHead(int side, int pos) {
    if (pos >= 1 && pos <= 5) {
        (side == dragonfight::kOwn ? sides_->ownHeads : sides_->enemyHeads)[static_cast<std::size_t>(pos - 1)]
            .select->setVisible(true);
    }
}

void DragonFightUI::unSelectHead(int side, int pos) {
    if (pos >= 1 && pos <= 5) {
        (side == dragonfight::kOwn ? sides_->ownHeads : sides_->enemyHeads)[static_cast<std::size_t>(pos - 1)]
            .select->setVisible(false);
    }
}

// round_ counts from 1. A null result means the record holds no such round, which is how the
// playback finds its end.
const pkt::TeamPvpOneRound* DragonFightUI::currentRound() const {
    return dragonfight::pool().getOneRound(round_);
}

// Looks the member up by the position stored in the stand, which changes only when readyOneRound()
// refills that stand. Null when the pool has no member there.
const pkt::TeamMemberInfo* DragonFightUI::fighterOf(int side) const {
    const Stand& stand = side == dragonfight::kOwn ? sides_->own : sides_->enemy;
    return dragonfight::pool().getFightMemeber(side, stand.pos);
}

// Gives a reference into the pool's running hp, so that playDecHpAnim() can both read the old
// value and store the new one. Own fighters are in down, enemies in up, both from position 1.
// Without battle data or for a position out of range, the reference goes to a shared zero and
// whatever is written there is lost.
std::int64_t& DragonFightUI::leftHpOf(int side, int pos) {
    // kept across resets: a sink zeroed at each use
    static std::int64_t none = 0;
    std::optional<DragonDataPool::BattleInfo>& battle = dragonfight::pool().battleInfo();
    if (!battle || pos < 1) {
        return none = 0;
    }
    std::vector<DragonDataPool::FighterState>& states = side == dragonfight::kOwn ? battle->down : battle->up;
    return static_cast<std::size_t>(pos) <= states.size() ? states[static_cast<std::size_t>(pos - 1)].leftHp
                                                          : (none = 0);
}

// Both stands count as empty at the start, so the first round brings in two fighters. A record
// without a first round still ends in the detail window, one second later.
void DragonFightUI::startFight() {
    round_ = 1;
    emptyPos_ = eEmptyPos::EP_Both;
    if (!readyOneRound()) {
        engine::log::error("team battle: the record has no round {}", round_);
        GlobalFun::delayPerform(
            frameNode.get(), [this] { showDetail(); }, 1);
        return;
    }
    heroEnterBattleMap();
}

// Fills only the stands that emptyPos_ names. A winner who stays keeps the figure, the position
// and the hp bar from the round before: after an own defeat only the own stand is set up again.
// Both heads are selected in either case. Returns false, with nothing changed, when the record has
// no such round.
bool DragonFightUI::readyOneRound() {
    const pkt::TeamPvpOneRound* round = currentRound();
    if (round == nullptr) {
        return false;
    }
    if (emptyPos_ == eEmptyPos::EP_Friend || emptyPos_ == eEmptyPos::EP_Both) {
        sides_->own.pos = round->downpos;
        initFightHero(dragonfight::kOwn, round->downpos);
    }
    if (emptyPos_ == eEmptyPos::EP_Enemy || emptyPos_ == eEmptyPos::EP_Both) {
        sides_->enemy.pos = round->uppos;
        initFightHero(dragonfight::kEnemy, round->uppos);
    }
    selectHead(dragonfight::kOwn, round->downpos);
    selectHead(dragonfight::kEnemy, round->uppos);
    return true;
}

// Prepares a stand for a newcomer. Full opacity comes first because goDie() left the stand faded
// to 0. An unknown member leaves the rest of the stand as it was. The bar starts at 100 and gets
// its real value after the fight in playDecHpAnim().
void DragonFightUI::initFightHero(int side, int pos) {
    Stand& stand = standOf(side);
    const pkt::TeamMemberInfo* member = dragonfight::pool().getFightMemeber(side, pos);
    stand.root->setOpacity(255);
    if (member == nullptr) {
        return;
    }
    stand.name->setString(member->name);
    stand.power->setString(GlobalFun::GetWan(std::floor(member->zdl), 100000));
    dragonlegend::drawVip(stand.vipBg, stand.vip, member->vip, "text/txt-common/VIP.png",
                          "text/txt-common/SVIP.png");
    stand.hp->setPercent(100);
    const DragonDataPool::TitleText title = DragonDataPool::getTitleName(member->sort, member->lwry);
    stand.title->setString(title.name);
    dragonlegend::paintQuality(stand.title, title.color);
    // The figure is created once and then reused by later fighters. The placeholder picture is
    // hidden only if that worked, so a stand without the effect still shows something.
    if (!stand.figure) {
        stand.figure = GlobalFun::createUiEffect("effect_longwang_fighter", 0, {}, false);
        if (stand.figure) {
            stand.figure->setPosition({stand.root->getContentSize().width / 2, 0});
            stand.root->addChild(stand.figure);
            stand.placeholder->setVisible(false);
        }
    }
    if (stand.figure) {
        // The reused figure still wears the previous fighter, so the new model is put on before it
        // is shown; goDie() had hidden it.
        dragonlegend::attachModelToBones(*stand.figure, member->model, {"renwu1"}, member->wing);
        stand.figure->setVisible(true);
    }
}

void DragonFightUI::setFighterInfoVisible(bool shown) {
    sides_->own.info->setVisible(shown);
    sides_->enemy.info->setVisible(shown);
}

// Brings in the fighters of the stands that emptyPos_ names, then shows the name plates and, half
// a second later, the versus cards. With two newcomers the step goes on only after both have
// landed.
void DragonFightUI::heroEnterBattleMap() {
    setFighterInfoVisible(false);
    // Shared because the callback is copied into each jump's action; with a plain captured int
    // each copy would count for itself.
    auto arrivals = std::make_shared<int>(0);
    const auto arrived = [this, arrivals] {
        if (--*arrivals > 0) {
            return;
        }
        setFighterInfoVisible(true);
        GlobalFun::delayPerform(
            frameNode.get(),
            [this] {
                initPvpPanel();
                showPvpInfo();
            },
            dragonfight::kCardsDelay);
    };
    const auto jumpIn = [&](Stand& stand, engine::Vec2 away, double height) {
        // Counted before the action is started. The landings come later, when the actions run, so
        // by then the count covers both jumps.
        ++*arrivals;
        stand.root->setPosition(stand.home + away);
        stand.root->runAction(
            engine::Sequence::create(engine::JumpTo::create(dragonfight::kJumpSeconds, stand.home, height, 1),
                                     engine::CallFunc::create([&stand, arrived] {
                                         stand.root->setPosition(stand.home);
                                         arrived();
                                     })));
    };
    const int empty = emptyPos_;
    if (empty == eEmptyPos::EP_Friend || empty == eEmptyPos::EP_Both) {
        jumpIn(sides_->own, dragonfight::kOwnAway, dragonfight::kOwnJump);
    }
    if (empty == eEmptyPos::EP_Enemy || empty == eEmptyPos::EP_Both) {
        jumpIn(sides_->enemy, dragonfight::kEnemyAway, dragonfight::kEnemyJump);
    }
    // With nobody to bring in, one arrival is counted and reported at once, so the round goes on
    // along the same path.
    if (*arrivals == 0) {
        ++*arrivals;
        arrived();
    }
}

// Puts both current fighters on the versus cards. The mark for the first side stays hidden until
// showPvpInfo() has compared them; a card without a member is left unchanged.
void DragonFightUI::initPvpPanel() {
    for (const int side : {dragonfight::kOwn, dragonfight::kEnemy}) {
        Card& card = side == dragonfight::kOwn ? sides_->ownCard : sides_->enemyCard;
        const pkt::TeamMemberInfo* member = fighterOf(side);
        if (member == nullptr) {
            continue;
        }
        GlobalFun::setHeroModle(card.hero, member->model);
        card.hero->setScale(dragonfight::kCardScale);
        card.name->setString(member->name);
        card.power->setString(GlobalFun::GetWan(std::floor(member->zdl), 100000));
        card.first->setVisible(false);
    }
}

// Shows the cards over the mask, plays the versus effect and goes on to the fight half a second
// after it completes. Without the effect the same wait starts immediately, so a missing resource
// does not stop the playback.
void DragonFightUI::showPvpInfo() {
    widgets_->pvpPanel->setVisible(true);
    widgets_->mask->setVisible(true);
    const pkt::TeamMemberInfo* own = fighterOf(dragonfight::kOwn);
    const pkt::TeamMemberInfo* enemy = fighterOf(dragonfight::kEnemy);
    // The own side is marked only when both members are known and its zdl is strictly higher. With
    // 5000 against 5000, or with a member missing, the mark goes to the enemy's card.
    const bool ownFirst = own != nullptr && enemy != nullptr && own->zdl > enemy->zdl;
    sides_->ownCard.first->setVisible(ownFirst);
    sides_->enemyCard.first->setVisible(!ownFirst);
    const auto onward = [this] {
        GlobalFun::delayPerform(
            frameNode.get(),
            [this] {
                widgets_->pvpPanel->setVisible(false);
                widgets_->mask->setVisible(false);
                playFightAnim();
            },
            dragonfight::kAfterVersus);
    };
    if (!pvpEffect_) {
        onward();
        return;
    }
    pvpEffect_->getAnimation().setMovementEventCallFunc(
        [onward](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::COMPLETE) {
                onward();
            }
        });
    pvpEffect_->getAnimation().playWithIndex(0, -1, 0);
}

// Swaps the two stands for a single effect in the centre that shows both fighters, then swaps back
// and goes on to playDecHpAnim(). The name plates are hidden first and return a short pause after
// the stands do.
void DragonFightUI::playFightAnim() {
    setFighterInfoVisible(false);
    GlobalFun::delayPerform(
        frameNode.get(),
        [this] {
            sides_->own.root->setVisible(false);
            sides_->enemy.root->setVisible(false);
            widgets_->centre->setVisible(true);
            if (!fightEffect_) {
                fightEffect_ = GlobalFun::createUiEffect("effect_longwang_zhandou", 0, {}, false);
                if (fightEffect_) {
                    widgets_->centre->addChild(fightEffect_);
                }
            }
            // The one way out of this step, used when the effect completes and also when it could
            // not be created.
            const auto back = [this] {
                widgets_->centre->setVisible(false);
                sides_->own.root->setVisible(true);
                sides_->enemy.root->setVisible(true);
                GlobalFun::delayPerform(
                    frameNode.get(),
                    [this] {
                        setFighterInfoVisible(true);
                        playDecHpAnim();
                    },
                    dragonfight::kShortPause);
            };
            if (!fightEffect_) {
                back();
                return;
            }
            // The effect is kept between rounds, so both models are put on anew each time: the own
            // fighter on renwu1, the enemy on renwu2.
            if (const pkt::TeamMemberInfo* own = fighterOf(dragonfight::kOwn)) {
                dragonlegend::attachModelToBones(*fightEffect_, own->model, {"renwu1"});
            }
            if (const pkt::TeamMemberInfo* enemy = fighterOf(dragonfight::kEnemy)) {
                dragonlegend::attachModelToBones(*fightEffect_, enemy->model, {"renwu2"});
            }
            fightEffect_->getAnimation().setMovementEventCallFunc(
                [back](engine::Armature*, engine::MovementEventType type, const std::string&) {
                    if (type == engine::MovementEventType::COMPLETE) {
                        back();
                    }
                });
            fightEffect_->getAnimation().playWithIndex(0, -1, 0);
        },
        dragonfight::kShortPause);
}

// Applies the round's remaining hp to both fighters. With 1000 left before and 400 in the record,
// the change is -600, the number shown is ;600 and, for a maxhp of 1000, the bar drops to 40. The
// stored 400 is what the next round counts from if this fighter stays.
void DragonFightUI::playDecHpAnim() {
    const pkt::TeamPvpOneRound* round = currentRound();
    if (round == nullptr) {
        return;
    }
    std::int64_t& ownHp = leftHpOf(dragonfight::kOwn, sides_->own.pos);
    std::int64_t& enemyHp = leftHpOf(dragonfight::kEnemy, sides_->enemy.pos);
    // Both differences are taken before either value is overwritten; afterwards the old hp is
    // gone.
    const std::int64_t ownChange = static_cast<std::int64_t>(round->downhpleft) - ownHp;
    const std::int64_t enemyChange = static_cast<std::int64_t>(round->uphpleft) - enemyHp;
    ownHp = round->downhpleft;
    enemyHp = round->uphpleft;
    for (const int side : {dragonfight::kOwn, dragonfight::kEnemy}) {
        const pkt::TeamMemberInfo* member = fighterOf(side);
        // A missing member or a maxhp of zero is replaced by 1, so the division below cannot be by
        // zero.
        const double maxhp = member != nullptr && member->maxhp > 0 ? member->maxhp : 1;
        standOf(side).hp->setPercent(static_cast<float>(leftHpOf(side, standOf(side).pos) / maxhp * 100));
    }
    // Counts the numbers still rising. The last one to finish leads on to performDieProcess(); if
    // neither side's hp changed there is no number to wait for, and the check at the end calls it
    // directly.
    pendingWords_ = 0;
    const auto done = [this] {
        if (--pendingWords_ == 0) {
            performDieProcess();
        }
    };
    for (const auto& [stand, change] :
         {std::pair{&sides_->own, ownChange}, std::pair{&sides_->enemy, enemyChange}}) {
        if (change != 0) {
            ++pendingWords_;
            createBubbleWord(*stand, change, done);
        }
    }
    if (pendingWords_ == 0) {
        performDieProcess();
    }
}

// Shows an hp change as a number rising from the stand and calls done when it has faded, about
// 0.67 seconds later. The number removes itself just after that call, so it is still a child of
// the stand while done runs.
void DragonFightUI::createBubbleWord(Stand& stand, std::int64_t change, const std::function<void()>& done) {
    engine::ui::TextAtlas::Ptr word = GlobalFun::createTextAtlas("battle/text/word_red.png", 12, "0");
    word->setTag(dragonfight::kWordTag);
    word->setCellCharacters(battlewords::kNumberCells);
    // The sign is written with the atlas's own characters, a colon for a gain and a semicolon for
    // a loss, followed by the amount without sign: 250 becomes :250.
    word->setString((change > 0 ? ":" : ";") + std::to_string(std::llabs(change)));
    word->setPosition({stand.root->getContentSize().width / 2, 200});
    word->setLocalZOrder(99);
    stand.root->addChild(word);
    word->runAction(engine::Spawn::create(
        engine::Sequence::create(
            engine::ScaleTo::create(0.2, 2.0f), engine::ScaleTo::create(0.067, 1.0f),
            engine::DelayTime::create(0.2),
            engine::Spawn::create(engine::ScaleTo::create(0.2, 0.1f), engine::FadeOut::create(0.2)),
            engine::CallFunc::create(done), engine::RemoveSelf::create()),
        engine::MoveBy::create(0.3, {0, 80})));
}

// Texts of the numbers now on screen, the own stand's first. The cast relies on the tag, so
// kWordTag must stay reserved for the TextAtlas that createBubbleWord() adds.
std::vector<std::string> DragonFightUI::risingNumbers() const {
    std::vector<std::string> texts;
    for (const Stand* stand : {&sides_->own, &sides_->enemy}) {
        for (const engine::Node::Ptr& child : stand->root->getChildren()) {
            if (child->getTag() == dragonfight::kWordTag) {
                texts.push_back(std::static_pointer_cast<engine::ui::TextAtlas>(child)->getString());
            }
        }
    }
    return texts;
}

float DragonFightUI::hpPercent(int side) const {
    return (side == dragonfight::kOwn ? sides_->own : sides_->enemy).hp->getPercent();
}

const std::string& DragonFightUI::killTitle() const {
    return widgets_->killTitle->getString();
}

// Settles the round: a win of 1 means the enemy won and the own fighter falls, any other value the
// reverse. A skipped replay stops here, as this is one of the two places where the chain looks at
// playStop_.
void DragonFightUI::performDieProcess() {
    if (playStop_) {
        return;
    }
    const pkt::TeamPvpOneRound* round = currentRound();
    if (round == nullptr) {
        return;
    }
    const int loser = round->win == 1 ? eEmptyPos::EP_Friend : eEmptyPos::EP_Enemy;
    const int loserSide = loser == eEmptyPos::EP_Friend ? dragonfight::kOwn : dragonfight::kEnemy;
    const int winnerSide = loserSide == dragonfight::kOwn ? dragonfight::kEnemy : dragonfight::kOwn;
    // The streak follows the winning side. Three rounds with win 1 give 1, 2, 3; a round won by
    // the other side starts again at 1. win_ must be compared before it is overwritten.
    continuKill_ = round->win != win_ ? 1 : continuKill_ + 1;
    win_ = round->win;
    unSelectHead(loserSide, standOf(loserSide).pos);
    changeMemberHeadStatus(loserSide, standOf(loserSide).pos, HeadStatus::Defeated);
    goDie(standOf(loserSide), [this, loser, winnerSide] {
        // Below the limit only the loser's stand is refilled. At three wins the winner goes too,
        // after the loser has gone, and both stands are marked empty for the next round.
        if (continuKill_ < dragonfight::kRetireStreak) {
            emptyPos_ = loser;
            showKillInfo();
            return;
        }
        unSelectHead(winnerSide, standOf(winnerSide).pos);
        changeMemberHeadStatus(winnerSide, standOf(winnerSide).pos, HeadStatus::Retired);
        goDie(standOf(winnerSide), [this] {
            emptyPos_ = eEmptyPos::EP_Both;
            showKillInfo();
            // The retirement ends the streak: the next round's winner starts at 1.
            win_ = 0;
        });
    });
}

// Fades a fighter out and calls then at the end: 0.2 seconds of waiting and 0.5 of fading, 0.7 in
// all. The stand itself stays and is made visible again by initFightHero().
void DragonFightUI::goDie(Stand& stand, std::function<void()> then) {
    if (stand.figure) {
        stand.figure->getAnimation().playWithIndex(0, -1, 1);
    }
    // Makes the fade of the root reach the figure, the name plate and the death effect, which are
    // its children.
    stand.root->setCascadeOpacityEnabled(true);
    GlobalFun::delayPerform(
        stand.root,
        [&stand, then] {
            if (engine::Armature::Ptr death = BattleHelper::createEffect("effect_death", std::nullopt, 100)) {
                death->setPosition({stand.root->getContentSize().width / 2, 100});
                stand.root->addChild(death);
                // The effect's own callback gets a plain pointer, since a shared one would keep
                // the effect alive through itself. Removal goes through an action so that the
                // effect is not destroyed while its animation is still calling back.
                engine::Armature* raw = death.get();
                death->getAnimation().setMovementEventCallFunc(
                    [raw](engine::Armature*, engine::MovementEventType type, const std::string&) {
                        if (type == engine::MovementEventType::COMPLETE) {
                            raw->runAction(engine::RemoveSelf::create());
                        }
                    });
                death->getAnimation().playWithIndex(0, -1, 0);
            }
            // The figure is hidden 0.2 seconds into the 0.5 second fade. This delay must stay the
            // shorter one, or it would hide the figure of the next fighter on the same stand.
            GlobalFun::delayPerform(
                stand.root,
                [&stand] {
                    if (stand.figure) {
                        stand.figure->setVisible(false);
                    }
                },
                0.2);
            stand.root->runAction(
                engine::Sequence::create(engine::FadeTo::create(0.5, 0), engine::CallFunc::create(then)));
        },
        0.2);
}

// Shows the banner with winner and loser, plus a second line when the winner retires, and starts
// the next round when it is hidden again. The winner is read from the round and not from win_,
// which the retirement resets.
void DragonFightUI::showKillInfo() {
    static const std::array<const char*, 3> kTitles{"第一滴血", "势不可挡", "疯狂杀戮"};
    const pkt::TeamPvpOneRound* round = currentRound();
    if (round == nullptr) {
        return;
    }
    // Keeps the index within the three titles: a streak of 1 takes the first, 3 or more the last.
    const int streak = std::clamp(continuKill_, 1, 3);
    widgets_->killTitle->setString(kTitles[static_cast<std::size_t>(streak - 1)]);
    const int winnerSide = round->win == 1 ? dragonfight::kEnemy : dragonfight::kOwn;
    const int loserSide = winnerSide == dragonfight::kOwn ? dragonfight::kEnemy : dragonfight::kOwn;
    const pkt::TeamMemberInfo* winner = fighterOf(winnerSide);
    const pkt::TeamMemberInfo* loser = fighterOf(loserSide);
    widgets_->killLine1[0]->setString(winner != nullptr ? winner->name : "");
    widgets_->killLine1[2]->setString(loser != nullptr ? loser->name : "");
    widgets_->killLine2[0]->setString(winner != nullptr ? winner->name : "");
    widgets_->killLine2Panel->setVisible(continuKill_ >= dragonfight::kRetireStreak);
    const auto layoutLine = [this](std::initializer_list<engine::ui::Text*> labels) {
        constexpr float kGap = 10;
        // Starts one gap below zero because n labels have n - 1 gaps. Widths of 60, 40 and 60 give
        // 180; in a banner 400 wide the labels then start at 110, 180 and 230. The texts must be
        // set before this, as their widths depend on them.
        float width = -kGap;
        for (engine::ui::Text* label : labels) {
            width += label->getContentSize().width + kGap;
        }
        float x = widgets_->kill->getContentSize().width / 2 - width / 2;
        for (engine::ui::Text* label : labels) {
            label->setAnchorPoint({0, 0.5f});
            // x is measured in the banner. Labels of the second line sit in a panel of their own,
            // so that panel's offset is taken off.
            label->setPositionX(
                x - (label->getParent() == widgets_->kill ? 0 : widgets_->killLine2Panel->getPositionX()));
            x += label->getContentSize().width + kGap;
        }
    };
    layoutLine({widgets_->killLine1[0], widgets_->killLine1[1], widgets_->killLine1[2]});
    layoutLine({widgets_->killLine2[0], widgets_->killLine2[1]});
    // Stopping old actions also drops their call to beginNextRound(), so only one chain goes on.
    // Resetting the position undoes the last rise of 50, which would otherwise add up round after
    // round.
    widgets_->kill->stopAllActions();
    widgets_->kill->setPosition(killHome_);
    widgets_->kill->setScale(0.8f);
    widgets_->kill->setVisible(true);
    widgets_->kill->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.08, 1.0f), engine::MoveBy::create(0.04, {0, 50}),
                                 engine::DelayTime::create(0.8), engine::Hide::create(),
                                 engine::CallFunc::create([this] { beginNextRound(); })));
}

// The second place that checks playStop_, for a skip made while a fighter was leaving or the
// banner was showing. When the record has no next round, the result follows after one second.
void DragonFightUI::beginNextRound() {
    if (playStop_) {
        return;
    }
    ++round_;
    if (!readyOneRound()) {
        GlobalFun::delayPerform(
            frameNode.get(), [this] { showDetail(); }, 1);
        return;
    }
    heroEnterBattleMap();
}

// Both the end of the record and a skip can lead here, even one after the other; the flag lets
// only the first through. Only a live battle reports back to the team, a replay just opens the
// window.
void DragonFightUI::showDetail() {
    if (detailShown_) {
        return;
    }
    detailShown_ = true;
    if (!args_.isReplay) {
        sendTeamBattleBack();
    }
    openWindow(eUI::UI_DRAGON_BATTLEDETAIL);
}

// For replays only, checked here as well as by hiding the button. Steps already under way run on
// behind the hidden battle area until performDieProcess() or beginNextRound() sees playStop_ and
// ends the chain.
void DragonFightUI::skipFight() {
    if (!args_.isReplay) {
        return;
    }
    playStop_ = true;
    widgets_->battleArea->setVisible(false);
    showDetail();
}
