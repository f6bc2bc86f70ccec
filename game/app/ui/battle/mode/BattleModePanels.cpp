/*
 * Fills the side panels that certain battle types show during a fight and plays the intro that
 * comes before it. initPanels picks the panel by the pool's battle type, and events registered on
 * the window then keep its labels current. startWithIntro chooses one intro, and each intro ends
 * by calling BattleManager::startFight. Steps are chained by passing the next one as a callback;
 * delayed callbacks go through guard, which drops them once life_ has expired. Both halves read
 * BattleDataPool, so the pool must already hold the current battle.
 */
#include "app/ui/battle/mode/BattleModePanels.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildTables.h"
#include "app/public/config/TextFormat.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/words/ActorWords.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kFadeSeconds = 1;
constexpr double kHoldSeconds = 1.5;
constexpr float kHalfRise = 40;
// A whole label or text cycle: fade in, hold, fade out.
constexpr double kCycleSeconds = kFadeSeconds + kHoldSeconds + kFadeSeconds;
// Positions 1 to 6 are the player's fighters; this first position after them bounds the death
// count.
constexpr int kPlayerWeaponPos = 7;
// A battle with this talk group starts its scripted entrance with position 2 instead of 1.
constexpr std::int64_t kTutorialTalkGroup = 10000;
constexpr int kPositionTalk = 3;
constexpr const char* kEntranceEffect = "effect_wgappear";
constexpr const char* kArenaEffect = "effect_JJC_zhandou";
constexpr float kEntranceRise = 70;

std::string wholeText(double value) {
    return std::to_string(engine::floorWhole(value));
}

// The live fighters of the player's side that carry a figure able to show labels.
std::vector<std::shared_ptr<Actor>> friendFigures() {
    // Returns owning pointers, so the figures stay alive while the caller walks the list. Missing
    // or fallen fighters, pets and figures without a root node are left out, which lets callers
    // dereference each entry unchecked.
    std::vector<std::shared_ptr<Actor>> figures;
    for (const FighterPtr& fighter : BattleDataPool::get().getAllHeros(eArmyType::AT_Friend)) {
        if (!fighter || fighter->hasFallen()) {
            continue;
        }
        const std::shared_ptr<Actor>& figure = fighter->getActor();
        if (figure && !figure->isPet() && figure->getRootNode() != nullptr) {
            figures.push_back(figure);
        }
    }
    return figures;
}

// Builds a new action for each figure, so no two labels share one action's progress.
void playAddition(Actor& figure, double multiplier) {
    playAddtionAnim(figure, multiplier, additionLabelAction());
}

void playCampAddition(Actor& figure) {
    playCampAddtionAnim(figure, additionLabelAction());
}

// Quality numbers start at 1 and the colour array at 0, so quality 3 reads entry 2. Numbers out of
// range are clamped: 0 gives the first colour, and anything above kQualityCount gives the last.
engine::Color4B qualityColour(int colour) {
    const int index = std::clamp(colour, 1, GlobaVar::kQualityCount) - 1;
    const auto& rgb = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(index)];
    return engine::Color4B{rgb.r, rgb.g, rgb.b, 255};
}

// Right end of a node in its parent's space.
float rightEdge(const engine::Node& node) {
    return node.getPositionX() + (1 - node.getAnchorPoint().x) * node.getContentSize().width;
}

// Leaves a gap of 5 and allows for both anchors. A title at x 100 with anchor 0 and width 80 ends
// at 180; a value 40 wide with anchor 0.5 then goes to 180 + 5 + 20 = 205. Both widths come from
// the current content, so set the strings before calling this.
void placeRightOf(const engine::Node& title, engine::Node& value) {
    value.setPositionX(rightEdge(title) + 5 + value.getAnchorPoint().x * value.getContentSize().width);
}

}  // namespace

// Gives the rule's title, the caption of the running value and that value's text before any event
// has arrived. A win type outside the three cases yields nullopt, and the caller then keeps the
// panel hidden. The doubled percent sign in the format prints a single one.
std::optional<WinConditionTexts> winConditionTexts(int winType, double param) {
    const auto whole = engine::floorWhole(param);
    switch (winType) {
        case g_BattleWinType::MaxRound:
            return WinConditionTexts{gamedata::formatText("在%d回合内获胜", {whole}), "当前回合：", "0"};
        case g_BattleWinType::HpLeft:
            return WinConditionTexts{gamedata::formatText("我方总血量高于%d%%", {whole}), "我方血量：",
                                     "100%"};
        case g_BattleWinType::FighterLeft:
            return WinConditionTexts{gamedata::formatText("我方死亡不超过%d人", {whole}), "阵亡人数：", "0"};
        default:
            return std::nullopt;
    }
}

std::string hpLeftText(double totalHp, double lost) {
    if (totalHp <= 0) {
        return "0%";
    }
    const double percent = std::floor((totalHp - lost) / totalHp * 100);
    return wholeText(std::max(0.0, percent)) + "%";
}

// Adds a bonus of up to 20 to the base, in proportion to the damage measured against one member's
// share of the enemy's health. With 1000000 health and a cap of 50 the share is 20000, so 5000
// damage adds 5 and 20000 or more adds 20. If the share is not positive, because the cap or the
// health is 0, any damage earns the full 20. No damage leaves the base alone.
double guildContribution(double base, double damage, double enemyTotalHp, double memberCap) {
    if (damage <= 0) {
        return base;
    }
    const double share = memberCap > 0 ? enemyTotalHp / memberCap : 0;
    const double bonus = share > 0 ? std::min(20.0, damage / share * 20) : 20.0;
    return base + bonus;
}

// Starts with an instant fade to 0 so that the label is transparent whatever its opacity was. It
// rises 40 while fading in and another 40 while fading out, 80 in all over 3.5 seconds, which is
// kCycleSeconds; callers that wait for the labels rely on the two staying equal.
engine::FiniteTimeActionPtr additionLabelAction() {
    using namespace engine;
    return Sequence::create(
        FadeTo::create(0, 0),
        Spawn::create(FadeTo::create(kFadeSeconds, 255), MoveBy::create(kFadeSeconds, {0, kHalfRise})),
        DelayTime::create(kHoldSeconds),
        Spawn::create(FadeTo::create(kFadeSeconds, 0), MoveBy::create(kFadeSeconds, {0, kHalfRise})));
}

BattleModePanels::BattleModePanels(GameUI& window, WidgetBinder& layout)
    : window_(window), root_(layout.root()), widgets_(bindWidgets(window, layout)) {}

BattleModePanels::Widgets BattleModePanels::bindWidgets(GameUI& window, WidgetBinder& layout) {
    // This second binder is rooted at uiLayer, so the paths below are relative to that node and
    // not to the layout's root.
    WidgetBinder ui(window, *layout.need<engine::Node>("//uiLayer"), layout.layout() + " uiLayer");
    const auto text = [&ui](const std::string& path) -> engine::ui::Text& {
        return ui.ref<engine::ui::Text>(path);
    };
    // Both duel cards have the same child names, so one path prefix is enough to bind either side.
    const auto card = [&ui, &text](const std::string& name) {
        const std::string path = "panel_pvp/" + name;
        return DuelCard{.card = ui.ref<engine::Node>(path),
                        .firstMark = ui.ref<engine::Node>(path + "/img_frist"),
                        .head = ui.ref<engine::ui::Widget>(path + "/head"),
                        .name = text(path + "/text_name"),
                        .power = text(path + "/text_power")};
    };
    return Widgets{
        .winCondition = {.panel = ui.ref<engine::Node>("panel_win_condition"),
                         .title = text("panel_win_condition/panel_1/title"),
                         .subtitle = text("panel_win_condition/panel_2/title"),
                         .value = text("panel_win_condition/panel_2/value")},
        .merit = {.panel = ui.ref<engine::Node>("panel_gongxun"),
                  .damage = text("panel_gongxun/panel_1/value"),
                  .merit = text("panel_gongxun/panel_2/value")},
        .contribution = {.panel = ui.ref<engine::Node>("panel_drop_extral"),
                         .unused = ui.ref<engine::Node>("panel_drop_extral/panel_1"),
                         .damageTitle = text("panel_drop_extral/panel_2/title"),
                         .damageValue = text("panel_drop_extral/panel_2/value"),
                         .gainTitle = text("panel_drop_extral/panel_3/title"),
                         .gainValue = text("panel_drop_extral/panel_3/value")},
        .duel = {.panel = ui.ref<engine::Node>("panel_pvp"),
                 .friendCard = card("panel_friend"),
                 .enemyCard = card("panel_enemy")},
    };
}

// Wraps a callback so that it does nothing once life_ has been released, which keeps a late timer
// or action from using a destroyed object. Holding only a weak pointer means the wrapper does not
// prolong that lifetime. An empty function is accepted and ignored, so callers may pass on an
// optional continuation unchecked.
std::function<void()> BattleModePanels::guard(std::function<void()> fn) const {
    return [alive = std::weak_ptr<int>(life_), fn = std::move(fn)] {
        if (!alive.expired() && fn) {
            fn();
        }
    };
}

void BattleModePanels::after(double seconds, std::function<void()> fn) {
    GlobalFun::delayPerform(root_, guard(std::move(fn)), seconds);
}

// Each call tests the battle type itself and the four types differ, so at most one of them sets up
// its panel.
void BattleModePanels::initPanels() {
    showWinCondition();
    showGongxun();
    showGongXian();
    initPvpPanel();
}

// The panel is hidden first and shown only after the level, its config row and a known win type
// have all been found; any gap leaves it hidden. The event registered at the end matches the win
// type, so a single source drives the value label.
void BattleModePanels::showWinCondition() {
    BattleDataPool& pool = BattleDataPool::get();
    if (pool.getBattleType() != eFightType::FT_SJZD) {
        return;
    }
    engine::Node* conditionPanel = widgets_.winCondition.panel;
    conditionPanel->setVisible(false);
    const std::optional<std::int64_t> level = pool.getBattleUiCfg().currlevel;
    const auto* row = level ? gamedata::loader().row<gamedata::SjzdWinTypeRow>(*level) : nullptr;
    if (row == nullptr) {
        return;
    }
    const std::optional<WinConditionTexts> texts =
        winConditionTexts(static_cast<int>(row->wintype), row->param);
    if (!texts) {
        return;
    }
    conditionPanel->setVisible(true);
    widgets_.winCondition.title->setString(texts->title);
    widgets_.winCondition.subtitle->setString(texts->subtitle);
    engine::ui::Text* value = widgets_.winCondition.value;
    value->setString(texts->firstValue);

    switch (row->wintype) {
        case g_BattleWinType::MaxRound:
            window_.registEvent([value](const evt::BATTLE_UPDATE_ROUND& update) {
                value->setString(std::to_string(update.round));
            });
            break;
        case g_BattleWinType::HpLeft:
            // The total is taken once, before the fight, and stays the fixed base for the
            // percentage; the event carries the health lost so far, not the health left.
            friendTotalHp_ = pool.getFriendTotalHp();
            window_.registEvent([this, value](const evt::BATTLE_UPDATE_LEFT_HP& update) {
                value->setString(hpLeftText(friendTotalHp_, update.lostHp));
            });
            break;
        case g_BattleWinType::FighterLeft:
            window_.registEvent([this, value](const evt::BATTLE_POS_DIE& death) {
                // The player's fighters only: the hidden weapon stands at 7.
                if (death.position < kPlayerWeaponPos) {
                    // Incremented before printing, so the first death shows 1.
                    value->setString(std::to_string(++deaths_));
                }
            });
            break;
        default:
            break;
    }
}

// Each event replaces both labels, so the damage it carries is treated as a running total. Merit
// is one point per full thousand: 12345.6 damage shows as 12345 and 12.
void BattleModePanels::showGongxun() {
    if (BattleDataPool::get().getBattleType() != eFightType::FT_MoShen) {
        return;
    }
    widgets_.merit.panel->setVisible(true);
    engine::ui::Text* damage = widgets_.merit.damage;
    engine::ui::Text* merit = widgets_.merit.merit;
    damage->setString("0");
    merit->setString("0");
    window_.registEvent([damage, merit](const evt::BATTLE_UPDATE_HURT& update) {
        const double total = std::floor(update.damage);
        damage->setString(wholeText(total));
        merit->setString(wholeText(total / 1000));
    });
}

void BattleModePanels::showGongXian() {
    BattleDataPool& pool = BattleDataPool::get();
    if (pool.getBattleType() != eFightType::FT_LEGION) {
        return;
    }
    // Computed only when no value is set yet; an existing total is kept and used for the share.
    if (!enemyTotalHp) {
        enemyTotalHp = pool.calcEnemyTotalHp();
    }
    const std::optional<std::int64_t> dungeon = BattleServices::get().legionAttackDungeon();
    const auto* row = dungeon ? gamedata::loader().row<gamedata::FactionDupRow>(*dungeon) : nullptr;
    // The empty check has to precede front(), which has no valid result on an empty list. Without
    // a dungeon, a row or a base gain, the panel is left untouched and no events are registered.
    if (row == nullptr || row->atkgetgx.empty()) {
        return;
    }
    const double base = static_cast<double>(row->atkgetgx.front());
    widgets_.contribution.panel->setVisible(true);
    widgets_.contribution.unused->setVisible(false);

    engine::ui::Text* damageValue = widgets_.contribution.damageValue;
    widgets_.contribution.damageTitle->setString(GlobalFun::getConsStr(110371));
    damageValue->setString("0");
    placeRightOf(*widgets_.contribution.damageTitle, *damageValue);

    engine::ui::Text* gainValue = widgets_.contribution.gainValue;
    widgets_.contribution.gainTitle->setString(GlobalFun::getConsStr(110602));
    gainValue->setString(wholeText(base));
    placeRightOf(*widgets_.contribution.gainTitle, *gainValue);

    const double memberCap = static_cast<double>(BattleServices::get().legionMemberCap());
    // The gain does not go straight to its label: it is sent out as update_drop_extral, and the
    // handler below writes it, as it would for the same event from any other sender. The label
    // drops fractions, so a base of 10 with a bonus of 5.5 shows 15.
    window_.registEvent([this, base, memberCap, damageValue](const evt::BATTLE_UPDATE_HURT& update) {
        const double damage = update.damage;
        damageValue->setString(wholeText(damage));
        EventManager::sendEvent(
            evt::update_drop_extral{guildContribution(base, damage, enemyTotalHp.value_or(0), memberCap)});
    });
    window_.registEvent([gainValue](const evt::update_drop_extral& gain) {
        gainValue->setString(wholeText(gain.contribution));
    });
}

// Fills the two cards but does not show the duel panel; showPvpInfo does that later. Both
// first-strike marks start hidden, even on a side without a record, because only one of them is
// revealed after the powers are compared.
void BattleModePanels::initPvpPanel() {
    BattleDataPool& pool = BattleDataPool::get();
    if (pool.getBattleType() != eFightType::FT_Arena) {
        return;
    }
    const std::pair<const DuelCard*, int> sides[] = {{&widgets_.duel.friendCard, eArmyType::AT_Friend},
                                                     {&widgets_.duel.enemyCard, eArmyType::AT_Enemy}};
    for (const auto& [card, side] : sides) {
        const pkt::BattleOtherInfo* info = pool.getOtherInfo(side);
        card->firstMark->setVisible(false);
        if (info == nullptr) {
            engine::log::error("arena duel card: the battle reply has no record of side {}", side);
            continue;
        }
        GlobalFun::setHeroModle(card->head, info->model);
        card->head->setScale(0.6f);
        card->name->setString(info->name);
        card->name->setTextColor(qualityColour(info->color));
        card->power->setString(wholeText(info->zdl));
    }
}

// Moves the two cards onto bones of the arena effect, plays it, then stamps the first-strike mark
// and calls the continuation. The normal time scale set here lasts until the finish callback
// resets it, so every path through the intro has to reach that callback.
void BattleModePanels::showPvpInfo(std::function<void()> then) {
    BattleDataPool& pool = BattleDataPool::get();
    engine::Node* pvpPanel = widgets_.duel.panel;
    engine::Node* friendCard = widgets_.duel.friendCard.card;
    engine::Node* enemyCard = widgets_.duel.enemyCard.card;
    engine::Armature::Ptr effect = createBattleEffect(kArenaEffect);
    const engine::Size size = pvpPanel->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    pvpPanel->addChild(effect);
    pvpPanel->setVisible(true);
    BattleManager::setNormalTimeScale();

    const pkt::BattleOtherInfo* own = pool.getOtherInfo(eArmyType::AT_Friend);
    const pkt::BattleOtherInfo* foe = pool.getOtherInfo(eArmyType::AT_Enemy);
    // A tie gives the first strike to the enemy.
    const bool playerFirst = own != nullptr && foe != nullptr && own->zdl > foe->zdl;
    // When either side's record is missing the comparison is false, so the enemy's mark is used,
    // as in a tie. The shared pointer keeps the mark alive between leaving its card and joining
    // the panel.
    engine::Node::Ptr mark =
        (playerFirst ? widgets_.duel.friendCard : widgets_.duel.enemyCard).firstMark->sharedPtr();
    if (mark) {
        // The world position is read while the mark is still on its card, since it depends on that
        // parent, and is then converted to the panel's space. Taking the mark off now also keeps
        // it from moving with the card once the card hangs on a bone.
        const engine::Vec2 world = mark->convertToWorldSpaceAR({0, 0});
        mark->removeFromParent(false);
        pvpPanel->addChild(mark, 10);
        const engine::Vec2 local = pvpPanel->convertToNodeSpace(world);
        mark->setPosition(local);
    }

    const std::pair<engine::Node*, const char*> cards[] = {{enemyCard, "enemy"}, {friendCard, "friend"}};
    for (const auto& [card, boneName] : cards) {
        engine::Bone* bone = effect->getBone(boneName);
        if (bone == nullptr) {
            engine::log::error("arena duel card: \"{}\" has no bone \"{}\"", kArenaEffect, boneName);
            continue;
        }
        // Holding the card here keeps it from being freed when its parent lets go. Its position is
        // zeroed because from now on the bone places it.
        engine::Node::Ptr kept = card->sharedPtr();
        kept->removeFromParent(false);
        kept->setPosition(0, 0);
        bone->addDisplay(kept, 0);
        bone->changeDisplayWithIndex(0, true);
    }

    if (mark) {
        // Scaled to nothing but visible, so that the delayed action can make it appear through
        // scale alone.
        mark->setScale(0);
        mark->setVisible(true);
    }
    effect->getAnimation().playWithIndex(0);
    after(2.0 / 3.0, [this, mark, pvpPanel, then = std::move(then)]() mutable {
        auto finish = guard([pvpPanel, then = std::move(then)] {
            pvpPanel->setVisible(false);
            BattleManager::resetTimeScale();
            if (then) {
                then();
            }
        });
        // Without a mark there is no action to carry the callback, so it is called directly;
        // otherwise the fight would never start.
        if (!mark) {
            finish();
            return;
        }
        using namespace engine;
        // The mark jumps to 2.3 times its size at once and shrinks to normal in 0.2 seconds, and
        // only then does the intro finish.
        mark->runAction(Sequence::create(ScaleTo::create(0, 2.3f), ScaleTo::create(0.2, 1),
                                         CallFunc::create(std::move(finish))));
    });
}

// Shows one image in the middle of the screen for 3.5 seconds, the same length as the labels over
// the figures, so both end together. It offers the image to the battle window by event and checks
// for a parent straight afterwards. An image without a parent would not run its action, and the
// continuation would not come.
void BattleModePanels::textCycle(const std::string& image, std::function<void()> then) {
    engine::Node::Ptr text = engine::ui::ImageView::create(image);
    const engine::Director& director = engine::Director::get();
    const engine::Vec2 centre{director.visibleWidth() / 2, director.visibleHeight() / 2};
    EventManager::sendEvent(evt::ADD_EFFECT_TO_BATTLE{text, centre});
    if (text->getParent() == nullptr) {
        // No battle window took it: the intro must still end.
        text->setPosition(centre);
        root_->addChild(text, 1);
    }
    using namespace engine;
    // Weak, because the image owns the action and the action owns this callback; a strong pointer
    // would close a cycle.
    std::weak_ptr<Node> weakText = text;
    text->runAction(Sequence::create(FadeTo::create(0, 0), FadeTo::create(kFadeSeconds, 255),
                                     DelayTime::create(kHoldSeconds), FadeTo::create(kFadeSeconds, 0),
                                     CallFunc::create(guard([weakText, then = std::move(then)] {
                                         if (auto gone = weakText.lock()) {
                                             gone->removeFromParent();
                                         }
                                         if (then) {
                                             then();
                                         }
                                     }))));
}

// Two cycles of 3.5 seconds each, with the second started by the end of the first. The first shows
// multiplier 1. In the second, fight kind 2 shows 2.5 and any other kind shows 1 again, while kind
// 1 alone gets its own image. The figures are collected anew for each cycle.
void BattleModePanels::showAddtion(std::function<void()> then) {
    const double multiplier = BattleServices::get().demonFightKind() == 2 ? 2.5 : 1;
    const std::string second = BattleServices::get().demonFightKind() == 1
                                   ? "battle/text/shanghaitishen.png"
                                   : "battle/text/rebel_super_attack.png";
    for (const auto& figure : friendFigures()) {
        playAddition(*figure, 1);
    }
    textCycle("battle/text/rebel_starup.png", [this, multiplier, second, then = std::move(then)]() mutable {
        for (const auto& figure : friendFigures()) {
            playAddition(*figure, multiplier);
        }
        textCycle(second, std::move(then));
    });
}

void BattleModePanels::showWorldBossAddtion(std::function<void()> then) {
    for (const auto& figure : friendFigures()) {
        playAddition(*figure, 1);
    }
    textCycle("battle/text/rebel_starup.png", [this, then = std::move(then)]() mutable {
        // With no main hero id the test below skips nobody and each figure gets the camp label.
        const std::optional<std::int64_t> mainHero = BattleServices::get().mainHeroDefineId();
        for (const auto& figure : friendFigures()) {
            const Hero* owner = figure->getOwner();
            if (mainHero && owner != nullptr && owner->defineid == *mainHero) {
                continue;
            }
            playCampAddition(*figure);
        }
        // This second round has no centre image whose end could continue the chain, so a timer of
        // one label cycle does it.
        after(kCycleSeconds, std::move(then));
    });
}

// When the addition does not apply, the continuation runs at once, so the caller is not left
// waiting. Otherwise the labels show 1.2 and the fight follows after one cycle of 3.5 seconds.
void BattleModePanels::showLegionBossAddtion(std::function<void()> then) {
    if (!BattleServices::get().legionBossAdditionFight()) {
        if (then) {
            then();
        }
        return;
    }
    for (const auto& figure : friendFigures()) {
        playAddition(*figure, 1.2);
    }
    after(kCycleSeconds, std::move(then));
}

// Exactly one branch runs, and the battle type is tested before the server's type, so an arena
// fight gets its duel cards even if the reply is marked as scripted. A guild boss fight without
// the addition falls through to the later tests.
void BattleModePanels::startWithIntro(bool firstWaveBuilt) {
    const BattleDataPool& pool = BattleDataPool::get();
    const std::int64_t type = pool.getBattleType();
    auto start = [] { BattleManager::startFight(); };
    if (type == eFightType::FT_Arena) {
        showPvpInfo(start);
    } else if (type == eFightType::FT_MoShen) {
        showAddtion(start);
    } else if (type == eFightType::FT_WORLDBOSS) {
        showWorldBossAddtion(start);
    } else if (type == eFightType::FT_LEGIONBOSS_BATTLE && BattleServices::get().legionBossAdditionFight()) {
        showLegionBossAddtion(start);
    } else if (pool.getServerBattleType() == g_BattleType::BattlePlay && firstWaveBuilt) {
        beginSpecialFlow();
    } else {
        // Also a battle without wave 1 on the field (its talk comes first): the first step brings it in.
        start();
    }
}

// Calls the continuation with the position on both paths. If there is no figure it does so
// immediately, before returning, so callers must have their state ready beforehand.
void BattleModePanels::heroEntrance(int pos, std::function<void(int)> then) {
    const FighterPtr fighter = BattleDataPool::get().getHeroByPos(pos);
    const std::shared_ptr<Actor> figure = fighter ? fighter->getActor() : nullptr;
    engine::Node* root = figure ? figure->getRootNode() : nullptr;
    if (root == nullptr) {
        engine::log::error("hero entrance: no figure at position {}", pos);
        if (then) {
            then(pos);
        }
        return;
    }
    figure->setVisible(true);
    const BattleCfgValues& cfg = BattleCfg();
    engine::Armature::Ptr sparkle = GlobalFun::createUiEffect(kEntranceEffect, 0, {}, false);
    root->addChild(sparkle, 99);
    std::weak_ptr<engine::Armature> weakSparkle = sparkle;
    auto sparkleOnce = [weakSparkle] {
        if (auto shown = weakSparkle.lock()) {
            shown->getAnimation().playWithIndex(0);
        }
    };
    using namespace engine;
    std::vector<FiniteTimeActionPtr> steps;
    for (int jump = 0; jump < 3; ++jump) {
        // The three jumps share jumpTime, so 0.9 gives 0.3 seconds each. Each one ends 70 higher
        // than it began, which leaves the figure 210 above where it started.
        steps.push_back(JumpBy::create(cfg.jumpTime / 3, {0, kEntranceRise}, cfg.jumpHeight, 1));
        steps.push_back(CallFunc::create(sparkleOnce));
    }
    // Last in the sequence, so the sparkle is removed and the caller told only after the third
    // jump has ended.
    steps.push_back(CallFunc::create(guard([weakSparkle, pos, then = std::move(then)] {
        if (auto shown = weakSparkle.lock()) {
            shown->removeFromParent();
        }
        if (then) {
            then(pos);
        }
    })));
    root->runAction(Sequence::create(std::move(steps)));
}

// An absent talk and talk 0 both mean nothing to play: the continuation runs at once and the time
// scale is not touched. Otherwise the talk runs at normal time scale, which is reset before the
// continuation. Unlike the other steps here, this one calls the continuation without testing it,
// so it must not be empty.
void BattleModePanels::playTalk(std::optional<std::int64_t> talk, std::function<void()> then) {
    if (!talk || *talk == 0) {
        then();
        return;
    }
    BattleManager::setNormalTimeScale();
    GlobalFun::openStoryTalk(static_cast<int>(*talk), guard([then = std::move(then)] {
                                 BattleManager::resetTimeScale();
                                 then();
                             }));
}

// One fighter enters alone and its position's talk plays before the rest come in. The flag is set
// first because othersEnter uses it to leave that same position out of its list.
void BattleModePanels::beginSpecialFlow() {
    tutorial_ = BattleManager::getBattleTalkGroupId() == kTutorialTalkGroup;
    const int leading = tutorial_ ? 2 : 1;
    heroEntrance(leading, [this](int pos) {
        playTalk(BattleManager::getStoryTalk(kPositionTalk, pos), [this] { othersEnter(); });
    });
}

void BattleModePanels::othersEnter() {
    const std::vector<int> others =
        tutorial_ ? std::vector<int>{1, 3, 4, 5, 6} : std::vector<int>{2, 3, 4, 5, 6};
    std::vector<int> entering;
    for (const int pos : others) {
        const FighterPtr fighter = BattleDataPool::get().getHeroByPos(pos);
        if (fighter && !fighter->hasFallen() && fighter->getActor()) {
            entering.push_back(pos);
        }
    }
    // With nobody to wait for, no arrival would ever bring the counter to zero, so the fight
    // starts here.
    if (entering.empty()) {
        BattleManager::startFight();
        return;
    }
    // The full count is set before the first entrance, since an entrance without a root node
    // reports back within the loop. Counting up as they start could reach zero while others are
    // still to come.
    entering_ = static_cast<int>(entering.size());
    closingTalk_.reset();
    for (const int pos : entering) {
        heroEntrance(pos, [this](int arrived) {
            // The first arrival whose position has a talk decides the closing talk, and later ones
            // do not replace it. With three entering, the counter goes 3, 2, 1, 0, and only the
            // last arrival plays that talk and starts the fight.
            if (!closingTalk_) {
                closingTalk_ = BattleManager::getStoryTalk(kPositionTalk, arrived);
            }
            if (--entering_ == 0) {
                playTalk(closingTalk_, [] { BattleManager::startFight(); });
            }
        });
    }
}
