/*
 * Draws one hero's awakening tab and runs the awakening itself: four item slots, the pill, soul
 * coin and copy costs, the request and the animation after it. An OPEN_WJJX_DATA notice brings the
 * hero to onHero, which redraws or, with levelUp set, starts the animation. startAwakening raises
 * busy_ and a delayed effect leads to endAwakening, which lowers it and redraws, or shows a
 * message at the top level. While busy_ is up, the preview and a further request are held back and
 * a redraw leaves the flying slots alone.
 */
#include "app/ui/wujiangchengzhang/WJAwakeUI.h"
#include "app/global/EVT.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/GrowthModel.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/dropinfo/DropInfoJueXingUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/midas/Midas.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <cstdio>

#include <map>

HG_REGISTER_WINDOW(WJAwakeUI);

namespace {

using growth::kLackRed;

constexpr std::int64_t kAwakeningFunction = 26;
constexpr std::int64_t kAwakeningShopJump = 18;
constexpr engine::Color3B kCoins{124, 92, 65};
constexpr engine::Color3B kCanFill{20, 161, 1};
constexpr engine::Color3B kCanCompose{255, 229, 108};
constexpr engine::Color3B kMissingGrey{125, 125, 125};
constexpr engine::Color3B kPlainWhite{255, 255, 255};

std::int64_t held(std::int64_t itemId) {
    return InventoryData::get().GetItemCount(ItemShowType::jxcom, itemId);
}

}  // namespace

std::pair<bool, std::optional<std::int64_t>> WJAwakeUI::checkLevel(std::int64_t heroLevel,
                                                                   std::int64_t nextAwakeningLevel) {
    return knight::awakeningLevelCheck(heroLevel, nextAwakeningLevel);
}

// Asks about the level after the current one: a hero at jxlevel 4 is checked for 5. Without a hero
// nothing is allowed and no required level is named.
std::pair<bool, std::optional<std::int64_t>> WJAwakeUI::checkLevel() const {
    if (!hero_) {
        return {false, std::nullopt};
    }
    return checkLevel(hero_->data.level, static_cast<std::int64_t>(hero_->data.jxlevel) + 1);
}

bool WJAwakeUI::mainHero() const {
    return hero_ && itemloader::IsMainPartner(hero_->data.defineid);
}

void WJAwakeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    Widgets w{
        .hero = binder.ref<engine::ui::ImageView>("//Image_hero"),
        .starPanel = binder.ref<engine::Node>("//Panel_star"),
        .star = binder.ref<engine::ui::Text>("//Text_star"),
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .stars = refsOf<engine::ui::ImageView, 7>([&](std::size_t index) -> engine::ui::ImageView& {
            // The layout counts its stars from 1: index 0 binds Image_star1 and index 6
            // Image_star7.
            return binder.ref<engine::ui::ImageView>("//Image_star" + std::to_string(index + 1));
        }),
        .milestone = binder.ref<engine::Node>("//Panel_milestone"),
        .milestoneText = binder.ref<engine::ui::Text>("//Text_milestone"),
        .levelstr = binder.ref<engine::ui::Text>("//Text_levelstr"),
        .required = binder.ref<engine::ui::Text>("//Text_required"),
        .slots = partsOf<Slot, 4>([&](std::size_t index) {
            // Panels count from 1 as well, but touchSlot gets the index from 0, as it is used on
            // slotItems and jxitems.
            const std::string panel = "//Panel_slot" + std::to_string(index + 1);
            return Slot{
                .panel = binder.onClickRef<engine::ui::Widget>(panel, [this, index] { touchSlot(index); }),
                .base = binder.ref<engine::ui::ImageView>(panel + "/Image_base"),
                .background = binder.ref<engine::ui::ImageView>(panel + "/Image_bg"),
                .icon = binder.ref<engine::ui::ImageView>(panel + "/Image_icon"),
                .frame = binder.ref<engine::ui::ImageView>(panel + "/Image_frame"),
                .plus = binder.ref<engine::Node>(panel + "/Image_plus"),
                .state = binder.ref<engine::ui::Text>(panel + "/Text_state"),
            };
        }),
        .ready = binder.ref<engine::Node>("//Node_ready"),
        .bind = binder.ref<engine::ui::Text>("//Text_bind"),
        .pill = binder.onClickRef<engine::ui::ImageView>(
            "//Image_pill",
            [this] {
                showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = gamedata::ITEM_ID_JXD,
                                                                        .showType = ItemShowType::nomalcom});
            }),
        .pillCount = binder.ref<engine::ui::Text>("//Text_pillcount"),
        .copy = binder.ref<engine::Node>("//Panel_copy"),
        .copyName = binder.ref<engine::ui::Text>("//Text_copyname"),
        .copyCount = binder.ref<engine::ui::Text>("//Text_copycount"),
    };
    binder.onClick("//Button_awaken", [this] { onAwaken(); });
    binder.onClick("//Button_preview", [this] {
        if (!busy_ && hero_) {
            showUI(eUI::UI_AwakePreview);
            // The window is shown first and gets its hero by this notice. The tab listens to the
            // same notice, so onHero runs here too; with levelUp and flag empty it takes the same
            // hero again and redraws.
            EventManager::sendEvent(evt::OPEN_WJJX_DATA{hero_, std::nullopt, std::nullopt});
        }
    });
    binder.onClick("//Button_shop", [] { TransitionManager::jump_(kAwakeningShopJump); });
    widgets_ = w;
    engine::Node& heroImage = *widgets_->hero;
    heroImage.setScale(0.5F);
    // The resting place is read before any entry can move the image; playEntry and startAwakening
    // both reckon from it.
    heroHome_ = heroImage.getPosition();
    awakenEffect_ = GlobalFun::createUiEffectOver(kAwakenEffect, heroImage);
    appearEffect_ = GlobalFun::createUiEffectOver(kAppearEffect, heroImage);
    readyEffect_ = GlobalFun::createUiEffectOver(kReadyEffect, *widgets_->ready);

    // Handlers are registered last because they draw through widgets_ and the effects without
    // checking that these are set.
    registMember<&WJAwakeUI::onHero>();
    registEvent(EVT::UPDATE_JUEXING_UI, EventHandler([this](const EventArgs&) { redraw(); }));
    // This notice refreshes the pill count alone and leaves slots, stars and the other costs
    // untouched.
    registEvent(EVT::UPDATE_CHENGZHANG_UI, EventHandler([this](const EventArgs&) { drawPills(); }));
}

// Mirrors the three createUiEffectOver calls in build: an effect added there needs its own removal
// here.
void WJAwakeUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kAwakenEffect));
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kAppearEffect));
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kReadyEffect));
}

void WJAwakeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The tab can be shown before a notice has brought a hero; the first draw then comes from
    // onHero.
    if (hero_) {
        redraw();
    }
}

void WJAwakeUI::onHero(const evt::OPEN_WJJX_DATA& data) {
    // The notice carries an optional pointer: an absent value and a null pointer both leave the
    // tab as it was.
    if (!data.hero || !*data.hero) {
        return;
    }
    hero_ = *data.hero;
    EventManager::sendEvent(evt::UPDATE_KNIGHT_DATA{hero_});
    // With levelUp the new hero is stored but not drawn at once: the former stars and costs stay
    // on screen until endAwakening redraws, unless an UPDATE_JUEXING_UI notice does so earlier.
    if (data.levelUp.value_or(false)) {
        startAwakening();
    } else {
        redraw();
    }
    // The entry has to follow the redraw, which stops the slots' actions, puts them back in place
    // and sets the milestone's visibility; in the other order it would cut the entry short.
    if (data.flag.value_or(false)) {
        playEntry();
    }
}

void WJAwakeUI::playEntry() {
    // Both panels come back in the sequence's last step, 0.6 seconds in: 0.1 wait, 0.1 move, twice
    // 0.1 for the squash and 0.2 wait.
    widgets_->starPanel->setVisible(false);
    widgets_->milestone->setVisible(false);
    engine::Node& hero = *widgets_->hero;
    // An entry still running would compete with the new one for place and scale. Stopping can
    // leave both midway, so they are set afresh.
    hero.stopAllActions();
    hero.setScale(0.5F);
    hero.setPosition(*heroHome_ + kEntryOffset);
    // The steps hold the tab weakly: when it is gone by the time a step is due, that step does
    // nothing.
    std::weak_ptr<GameUI> weak = weak_from_this();
    const auto onTab = [weak](void (*fn)(WJAwakeUI&)) {
        return engine::CallFunc::create([weak, fn] {
            if (const auto self = weak.lock()) {
                fn(static_cast<WJAwakeUI&>(*self));
            }
        });
    };
    hero.runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1), engine::MoveTo::create(0.1, *heroHome_),
        onTab([](WJAwakeUI& tab) { GlobalFun::playerUIEffect(tab.appearEffect_.get(), 0, [] {}); }),
        engine::ScaleTo::create(0.1, 0.5F, 0.45F), engine::ScaleTo::create(0.1, 0.5F, 0.5F),
        engine::DelayTime::create(0.2), onTab([](WJAwakeUI& tab) {
            tab.widgets_->starPanel->setVisible(true);
            // The level is asked again because the hero may have changed during the entry; a hero
            // below the required level keeps the milestone hidden, as in redraw.
            tab.widgets_->milestone->setVisible(tab.checkLevel().first);
            GlobalFun::breatheAni(tab.widgets_->hero, 0.5F);
        })));
    GlobalFun::leftEaseEnterAction(widgets_->slots[0].panel, 0.2);
    GlobalFun::leftEaseEnterAction(widgets_->slots[1].panel);
    GlobalFun::rightEaseEnterAction(widgets_->slots[2].panel);
    GlobalFun::rightEaseEnterAction(widgets_->slots[3].panel, 0.2);
}

void WJAwakeUI::startAwakening() {
    // Raised before the slots start, so that a redraw during the flight does not stop them and
    // send them home.
    busy_ = true;
    engine::Node& hero = *widgets_->hero;
    for (std::size_t index = 0; index < widgets_->slots.size(); ++index) {
        engine::Node& slot = *widgets_->slots[index].panel;
        const engine::Node* parent = slot.getParent();
        const engine::Vec2 landing = *heroHome_ + kFlightOffset;
        // heroHome_ is in the space of the hero image's parent, while MoveTo works in that of the
        // slot's parent, so the landing point is converted by way of world space. When either
        // parent is absent it is used unconverted.
        const engine::Vec2 target =
            parent != nullptr && hero.getParent() != nullptr
                ? parent->convertToNodeSpace(hero.getParent()->convertToWorldSpace(landing))
                : landing;
        slot.stopAllActions();
        // A reply in the middle of the entry starts the slots from their places.
        if (slotHomes_) {
            slot.setPosition((*slotHomes_)[index]);
            slot.setScale(1);
        }
        // The slots bounce together and then leave one after another: they wait 1, 2, 3 and 4
        // times kSlotStagger before flying and scaling at once.
        slot.runAction(engine::Sequence::create(
            engine::EaseBounceOut::create(engine::MoveBy::create(kBounceSeconds, {0, kBounceHeight})),
            engine::DelayTime::create(static_cast<double>(index + 1) * kSlotStagger),
            engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, target),
                                  engine::ScaleTo::create(kFlightSeconds, kFlightScale))));
    }
    std::weak_ptr<GameUI> weak = weak_from_this();
    // This delay runs apart from the slots' sequences. The last slot lands after kBounceSeconds +
    // 4 * kSlotStagger + kFlightSeconds, so whoever changes one of these times has to look at
    // kAwakenSeconds too.
    GlobalFun::delayPerform(
        awakenEffect_.get(),
        [weak] {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            auto& tab = static_cast<WJAwakeUI&>(*self);
            // The effect's end callback gets the weak pointer, not self, so a playing effect does
            // not keep the tab alive.
            GlobalFun::playerUIEffect(tab.awakenEffect_.get(), 0, [weak] {
                if (const auto alive = weak.lock()) {
                    static_cast<WJAwakeUI&>(*alive).endAwakening();
                }
            });
        },
        kAwakenSeconds);
}

void WJAwakeUI::endAwakening() {
    // At the top level the tab finishes here: busy_ stays up, nothing is redrawn, and confirming
    // the message opens the hero store and closes this window.
    if (hero_ && hero_->data.jxlevel >= maxJXLevel) {
        // The main hero goes by the player's name, any other by the name in its definition row.
        const std::string name = mainHero() ? PlayerData::get().getName() : hero_->row->name;
        char text[256];
        std::snprintf(text, sizeof text, "恭喜Vashtor，%s天启等级已满！", name.c_str());
        std::weak_ptr<GameUI> weak = weak_from_this();
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = text, .kind = 1, .confirm = [weak] {
                                       // Holding self keeps the window alive through all three
                                       // calls; close comes last, after the store is shown and has
                                       // been told its page.
                                       if (const auto self = weak.lock()) {
                                           self->showUI(eUI::UI_HEROSTORESTORE);
                                           EventManager::sendEvent(evt::HEROSTORE_UPDATE_PAGE{1});
                                           self->close();
                                       }
                                   }});
        return;
    }
    // Lowered before the redraw, because redraw brings the slots back from the hero to their
    // places only when busy_ is down.
    busy_ = false;
    redraw();
}

void WJAwakeUI::redraw() {
    if (!hero_) {
        return;
    }
    GlobalFun::setHeroModle(widgets_->hero, growth::heroModel(*hero_));
    const std::int64_t jxlevel = hero_->data.jxlevel;
    const gamedata::StarLevel stars = gamedata::awakeningDisplay(jxlevel);
    widgets_->star->setString(GlobalFun::getConsStr(110361, stars.stars));
    widgets_->level->setString(GlobalFun::getConsStr(110362, stars.level));
    // With 3 stars, images 0 to 2 are lit and 3 to 6 show the empty star.
    for (std::size_t index = 0; index < widgets_->stars.size(); ++index) {
        widgets_->stars[index]->loadTexture(static_cast<std::int64_t>(index) < stars.stars
                                                ? "common/xingxing2.png"
                                                : "yangcheng/xingxingdi.png");
    }
    // The milestone and the required level exclude each other: a hero that may awaken sees its
    // next milestone, another the hero level it still has to reach.
    const auto [allowed, required] = checkLevel();
    widgets_->milestone->setVisible(allowed);
    widgets_->required->setVisible(!allowed);
    // A hero without a definition row is looked up under awakening id 0.
    const std::int64_t juexingid = hero_->row != nullptr ? hero_->row->juexingid : 0;
    if (allowed) {
        if (const gamedata::AwakeningMilestone* next = gamedata::nextAwakeningMilestone(juexingid, jxlevel)) {
            const gamedata::StarLevel at = gamedata::awakeningDisplay(next->level);
            widgets_->milestoneText->setString(GlobalFun::getConsStr(110363, at.stars, at.level));
            widgets_->levelstr->setString(next->levelstr);
        }
    } else {
        widgets_->required->setString(required ? "英雄等级达到" + std::to_string(*required) + "级可觉醒"
                                               : "");
    }
    const std::optional<gamedata::AwakeningCost> cost =
        gamedata::awakeningCost(juexingid, jxlevel, mainHero());
    // Without a cost entry the drawing ends here, and the slots, prices and copies below keep what
    // they last showed.
    if (!cost) {
        return;
    }
    // Read only once, since a later reading could catch a panel in the middle of a move. Redraws
    // and startAwakening put the panels back to these places.
    if (!slotHomes_) {
        slotHomes_.emplace();
        for (std::size_t index = 0; index < widgets_->slots.size(); ++index) {
            (*slotHomes_)[index] = widgets_->slots[index].panel->getPosition();
        }
    }
    bool allFilled = true;
    for (std::size_t index = 0; index < widgets_->slots.size(); ++index) {
        Slot& slot = widgets_->slots[index];
        // jxitems may be shorter than the four slots; a slot beyond its end counts as empty.
        const bool filled = index < hero_->data.jxitems.size() && hero_->data.jxitems[index] > 0;
        allFilled = allFilled && filled;
        const std::int64_t item = cost->slotItems[index];
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, item);
        slot.icon->loadTexture(info.icon);
        slot.frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
        // An item count that changes while the slots fly redraws them: the flight goes on.
        if (!busy_) {
            slot.panel->stopAllActions();
            slot.panel->setScale(1);
            slot.panel->setPosition((*slotHomes_)[index]);
        }
        // Four cases follow. A filled slot shows its icon alone; an empty one with the item held
        // shows the plus and the fill text, without the icon; one that can be composed shows the
        // plus, a grey icon and the compose text; otherwise only the grey icon is left.
        const bool have = held(item) > 0;
        slot.plus->setVisible(!filled && (have || GlobalFun::getJXComIsCompose(item)));
        slot.state->setVisible(!filled);
        slot.icon->setVisible(filled || !have);
        for (engine::Node* part :
             {static_cast<engine::Node*>(slot.icon), static_cast<engine::Node*>(slot.frame),
              static_cast<engine::Node*>(slot.background)}) {
            part->setColor(!filled && !have ? kMissingGrey : kPlainWhite);
        }
        if (!filled && have) {
            slot.state->setString(GlobalFun::getConsStr(110359));
            slot.state->setColor(kCanFill);
        } else if (!filled) {
            const bool composable = GlobalFun::getJXComIsCompose(item);
            // Overrides the visibility set above: an item neither held nor composable gets no
            // text.
            slot.state->setVisible(composable);
            slot.state->setString(GlobalFun::getConsStr(110360));
            slot.state->setColor(kCanCompose);
        }
    }
    // The effect starts only while hidden, so repeated redraws with all slots filled do not
    // restart it.
    if (allFilled && !readyEffect_->isVisible()) {
        GlobalFun::playerUIEffect(readyEffect_.get());
    } else if (!allFilled) {
        readyEffect_->getAnimation().stop();
        readyEffect_->setVisible(false);
    }
    widgets_->bind->setString(std::to_string(cost->soulCoins));
    // Red means short: holding exactly the price still shows the normal colour.
    widgets_->bind->setColor(PlayerData::get().getBind() < static_cast<double>(cost->soulCoins) ? kLackRed
                                                                                                : kCoins);
    drawPills();
    // The main hero is never asked for copies, so its panel stays hidden whatever the cost entry
    // says.
    const bool copies = cost->sameKindHeroes > 0 && !mainHero();
    widgets_->copy->setVisible(copies);
    if (copies) {
        const std::int64_t have = InventoryData::get().getAwakeMaterialCnt(hero_->data.defineid);
        const bool enough = have >= cost->sameKindHeroes;
        widgets_->copyName->setString(hero_->row->name);
        // A count that falls short is written as 0: with 2 copies held and 3 needed, the text gets
        // 0 and 3.
        widgets_->copyCount->setString(
            GlobalFun::getConsStr(110288, enough ? have : 0, cost->sameKindHeroes));
        widgets_->copyCount->setColor(enough ? kPlainWhite : kLackRed);
    }
}

void WJAwakeUI::drawPills() {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    // Looks the cost up itself because the UPDATE_CHENGZHANG_UI notice calls this without a
    // redraw.
    const auto cost = gamedata::awakeningCost(hero_->row->juexingid, hero_->data.jxlevel, mainHero());
    if (!cost) {
        return;
    }
    const std::int64_t pills =
        InventoryData::get().GetItemCount(ItemShowType::nomalcom, gamedata::ITEM_ID_JXD);
    widgets_->pillCount->setString(GlobalFun::getConsStr(110288, pills, cost->pills));
    widgets_->pillCount->setColor(pills < cost->pills ? kLackRed : kPlainWhite);
}

void WJAwakeUI::touchSlot(std::size_t index) {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const auto cost = gamedata::awakeningCost(hero_->row->juexingid, hero_->data.jxlevel, mainHero());
    if (!cost) {
        return;
    }
    const std::int64_t item = cost->slotItems[index];
    const bool filled = index < hero_->data.jxitems.size() && hero_->data.jxitems[index] > 0;
    // Page 1 is for a filled slot, 2 for an item in hand and 3 for one still to be got. Filled is
    // tested first, so a filled slot opens page 1 even when more of the item is held.
    const int page = filled ? 1 : held(item) > 0 ? 2 : 3;
    // The window counts slots from 1, so index 0 is passed as slot 1. The hero's uuid follows in
    // the notice, once the window is shown.
    showUI(eUI::UI_DropInfoJueXing,
           DropInfoJueXingUI::Args{
               .defineid = item, .pageType = page, .slot = static_cast<std::int64_t>(index) + 1});
    EventManager::sendEvent(evt::OPEN_JXITEM_DATA{hero_->data.uuid});
}

// Checks the press in order: hero level, filled slots, pills and copies, soul coins. The first
// stage that fails answers with a tip or a window and ends the press, so the request goes out only
// when the whole price is covered.
void WJAwakeUI::onAwaken() {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    // Two level gates share one tip: the level at which the function opens, and the one the next
    // awakening level demands.
    if (hero_->data.level < gamedata::getOpenLevel(kAwakeningFunction) || !checkLevel().first) {
        GlobalFun::showTips(110030);
        return;
    }
    for (std::size_t index = 0; index < 4; ++index) {
        // An entry missing from jxitems blocks the awakening just as a 0 does, which matches how
        // redraw decides that a slot is empty.
        if (index >= hero_->data.jxitems.size() || hero_->data.jxitems[index] == 0) {
            GlobalFun::showTips(110365);
            return;
        }
    }
    const auto cost = gamedata::awakeningCost(hero_->row->juexingid, hero_->data.jxlevel, mainHero());
    if (!cost) {
        return;
    }
    // Pills and copies are checked each on their own: both sources open on one press when both are short.
    const InventoryData& inventory = InventoryData::get();
    const bool pillsShort =
        inventory.GetItemCount(ItemShowType::nomalcom, gamedata::ITEM_ID_JXD) < cost->pills;
    const bool copiesShort = cost->sameKindHeroes > 0 &&
                             inventory.getAwakeMaterialCnt(hero_->data.defineid) < cost->sameKindHeroes;
    if (pillsShort) {
        showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = gamedata::ITEM_ID_JXD,
                                                                .showType = ItemShowType::nomalcom});
    }
    if (copiesShort) {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = hero_->data.defineid, .showType = ItemShowType::partner});
    }
    // Waits until both windows have had their chance to open; returning inside the first branch
    // would hide the second shortage.
    if (pillsShort || copiesShort) {
        return;
    }
    if (PlayerData::get().getBind() < static_cast<double>(cost->soulCoins)) {
        // The tip appears only when the shortcut reports that it did not open.
        if (!midas::openMidasShortcut()) {
            GlobalFun::showTips(110036);
        }
        return;
    }
    // busy_ holds back the request alone: during the animation a press still runs the checks above
    // and shows their tips. Sending draws nothing; the tab moves once onHero receives a notice
    // with levelUp set.
    if (!busy_) {
        sendMsg_PartnerJuexing(hero_->data.uuid);
    }
}
