/*
 * Drives the two windows that reveal recruited heroes. In the single window a result event resets
 * the state and starts a timed reveal; a later pools update fills in the price of another draw,
 * and the again button sends that draw while the window stays open for its answer. The multi-hero
 * window splits its list into pages of at most twelve and steps through them from its heartbeat,
 * each step waiting until the one before has landed. Hero looks come from the partnerbase table
 * through one shared lookup, and a file-level flag lets an again draw skip the intro.
 */
#include "app/ui/shenjiang_shop/ResultWindows.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/ShopShared.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "app/ui/shenjiang_shop/ZhaoJiangUI.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <random>

// Both windows delay work through callbacks on their own nodes, so a new result has to stop the
// old actions before it sets up its own.
HG_REGISTER_WINDOW(ZhaoJiangResultUI);
HG_REGISTER_WINDOW(TenResultUI);

namespace {

// From this colour upwards a hero opens the special cue window, and the multi-hero board gives it
// one of the first ranks.
constexpr std::int64_t kResultRareQuality = 4;
constexpr std::int64_t kResultTextHeld = 110330;
constexpr engine::Color4B kResultShort{200, 0, 0, 255};
constexpr engine::Color4B kResultWhite{255, 255, 255, 255};

// The part of a partnerbase row that the reveals need. The zero defaults matter: they are what a
// hero without a row is shown with.
struct ResultHero {
    std::string name;
    std::int64_t color = 0;
    std::int64_t model = 0;
    std::int64_t faction = 0;
    std::int64_t occupation = 0;
    std::int64_t sound = 0;
};

// A missing row is logged but does not stop the reveal: the id serves as the name and the rest
// stays 0, which means the lowest colour, no occupation picture and no voice.
ResultHero resultHeroOf(std::int64_t hero) {
    const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(hero);
    if (row == nullptr) {
        engine::log::error("recruit result: hero {} has no partnerbase row", hero);
        return {std::to_string(hero)};
    }
    return {row->name, row->color, row->modelID, row->faction, row->occupation, row->sound};
}

// Colours count from 1 while the array counts from 0, so colour 4 reads entry 3. The clamp keeps
// 0, as from a missing row, at entry 0 and anything too large at the last entry.
engine::Color4B resultQualityColour(std::int64_t color) {
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount) - 1);
    const auto tint = GlobaVar::COLOR_ARRAY[index];
    return {tint.r, tint.g, tint.b, 255};
}

void resultPlayHeroSound(const ResultHero& hero) {
    if (hero.sound > 0) {
        GlobalFun::PlaySoundEffect(static_cast<int>(hero.sound));
    }
}

// One engine, seeded on first use, serves every shuffle here, so successive shuffles carry on one
// sequence instead of each being seeded anew.
std::mt19937& resultRandom() {
    // kept across resets: counters and random engines whose values only have to differ
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// kept across resets: counters and random engines whose values only have to differ
bool resultSkipIntroMark = false;

// Hidden, then shown and faded in over 0.5 s after the delay.
void resultFadeInAfter(engine::Node* node, double delay) {
    // A fade left from an earlier result would otherwise still run and show the node ahead of its
    // new delay.
    node->stopAllActions();
    node->setVisible(false);
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                             engine::FadeIn::create(0.5)));
}

}  // namespace

// True from an accepted again draw until the next reveal(), which reads the flag once and clears
// it.
bool ZhaoJiangResultUI::skipIntro() {
    return resultSkipIntroMark;
}

void ZhaoJiangResultUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .effectHost = binder.ref<engine::Node>("//Panel_effect"),
        .hero = binder.ref<engine::ui::Widget>("//Panel_hero"),
        .namePanel = binder.ref<engine::Node>("//Panel_name"),
        .name = binder.ref<engine::ui::Text>("//Panel_name//Label_name"),
        .faction = binder.ref<engine::ui::ImageView>("//Panel_name//Image_faction"),
        .occupation = binder.ref<engine::ui::ImageView>("//Image_occupation"),
        .info = binder.ref<engine::ui::Widget>("//Button_info"),
        .bottom = binder.ref<engine::Node>("//Panel_bottom"),
        .priceLine = binder.ref<engine::Node>("//Panel_bottom//Panel_price"),
        .price = binder.ref<engine::ui::Text>("//Panel_bottom//Panel_price//Label_price"),
        .tokenLine = binder.ref<engine::Node>("//Panel_bottom//Panel_token"),
        .token = binder.ref<engine::ui::Text>("//Panel_bottom//Panel_token//Label_token"),
        .discount = binder.ref<engine::Node>("//Panel_bottom//Image_discount"),
        .notice = binder.ref<engine::Node>("//Panel_bottom//Panel_notice"),
        .noticeText = binder.ref<engine::ui::Text>("//Panel_bottom//Panel_notice//Label_notice"),
        .tip = binder.ref<engine::Node>("//Label_tip"),
        // Never null: the binder stands in for a missing button.
        .close = *DialogParts::onClick(binder, "//Panel_bottom//Button_close",
                                       [this] {
                                           guide::touchEnd(eUI::UI_ZhaoJiangResult);
                                           close();
                                       }),
    };
    // The resting height must be taken from the layout now, because reveal() moves the panel down
    // to kBottomHiddenY and later slides it back to this value.
    bottomY_ = widgets_->bottom->getPositionY();
    DialogParts::onClick(binder, "//Panel_bottom//Button_again", [this] { again(); });
    DialogParts::onClick(binder, "//Button_info",
                         [this] { GlobalFun::showInfo(hero_id_, ItemShowType::partner); });
    // The root panel covers taps anywhere, but they count only after a result of a kind other than
    // 0 has finished showing; a recruit is closed with its button.
    DialogParts::onClick(binder.need<engine::ui::Widget>("//Panel_Root"), [this] {
        if (tapCloses_) {
            close();
        }
    });
    registEvent([this](const evt::RECV_ZHAOJIANGRESULT& result) { onResult(result.defineid, result.kind); },
                this);
    // Updates with `results` set are passed over; only the others may fill in the price line.
    registEvent(
        [this](const evt::RECV_UPDATEINFO& update) {
            if (!update.results) {
                onPools();
            }
        },
        this);
}

// Stopping the actions matters as much as hiding: a pending Show would bring a node back, and the
// hero's breathing loop would never end by itself. Used both before a new result and while an
// again draw waits for its answer.
void ZhaoJiangResultUI::hideHero() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             widgets_->hero, widgets_->namePanel, widgets_->occupation, widgets_->info, widgets_->bottom}) {
        node->stopAllActions();
        node->setVisible(false);
    }
}

// Resets everything the previous result left behind before the new hero is set, since an again
// draw delivers its result to this same open window. Both ways of going on, the again button and
// the closing tap, stay off until reveal() has run its course.
void ZhaoJiangResultUI::onResult(std::int64_t hero, int kind) {
    close(eUI::UI_ZhaoJiang);
    hideHero();
    // The tip is also the node that reveal() hands its delayed calls to, so it is stopped before
    // they are set up and not after.
    widgets_->tip->stopAllActions();
    widgets_->tip->setVisible(false);
    againEnabled_ = false;
    tapCloses_ = false;
    hero_id_ = hero;
    kind_ = kind;

    const ResultHero look = resultHeroOf(hero);
    GlobalFun::setHeroModle(widgets_->hero, look.model);
    // Larger than the breathing range of 0.95 to 1.0, so the first breath shrinks the hero from
    // 1.25. After an intro that happens while it is still hidden; without one the hero appears at
    // 0.25 s, at a scale of about 1.18, and is seen to settle.
    widgets_->hero->setScale(1.25F);
    widgets_->name->setString(look.name);
    widgets_->name->setTextColor(resultQualityColour(look.color));
    widgets_->faction->loadTexture(baseinfo::FactionTypeIcon(look.faction));
    // Occupations count from 1, so occupation 1 reads entry 0. The range check keeps the 0 of a
    // missing row from indexing before the start.
    if (look.occupation >= 1 &&
        look.occupation <= static_cast<std::int64_t>(GlobaVar::OccupationType.size())) {
        widgets_->occupation->loadTexture(
            std::string(GlobaVar::OccupationType[static_cast<std::size_t>(look.occupation - 1)]));
        widgets_->occupation->ignoreContentAdaptWithSize(true);
    }
    // Only a recruit (kind 0) offers another draw, so only then does onPools() have a price to
    // fill in.
    updatePending_ = kind == 0;
    reveal();
}

// Every delay is counted from d. With the intro d is 1: the cue opens at 1.1 s, the hero shows at
// 1.25 s, the name at 1.5 s, and the bottom panel slides from 2.0 to 2.2 s. Without it each of
// these comes one second earlier.
void ZhaoJiangResultUI::reveal() {
    const double d = resultSkipIntroMark ? 0 : kIntroSeconds;
    const bool fromIntro = !resultSkipIntroMark;
    // Cleared only after both values above have read it, so that one again draw skips one intro.
    resultSkipIntroMark = false;
    const ResultHero look = resultHeroOf(hero_id_);

    // The effect is created on the first reveal and then kept; later reveals only replay it.
    if (!effect_) {
        effect_ = GlobalFun::createUiEffect(kRevealEffect, 0, {}, false);
        widgets_->effectHost->addChild(effect_);
    }
    // The intro plays once and hands over to the looping movement 1, which sends no completion.
    engine::Armature* effect = effect_.get();
    effect->getAnimation().setMovementEventCallFunc(
        [](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::COMPLETE) {
                armature->getAnimation().playWithIndex(1, -1, 1);
            }
        });
    effect->getAnimation().playWithIndex(fromIntro ? 0 : 1, -1, fromIntro ? 0 : 1);
    GlobalFun::PlaySoundEffect(kRevealSound);

    // The hero breathes for as long as it shows.
    widgets_->hero->stopAllActions();
    // The fade and the breathing run side by side as separate actions. Hidden at opacity 0, the
    // hero is first made visible by Show and then faded in, so it does not flash up at full
    // strength.
    widgets_->hero->setVisible(false);
    widgets_->hero->setOpacity(0);
    widgets_->hero->runAction(engine::Sequence::create(engine::DelayTime::create(d + 0.25),
                                                       engine::Show::create(), engine::FadeIn::create(0.5)));
    widgets_->hero->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1, 0.95F), engine::ScaleTo::create(1, 1.0F))));
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{widgets_->namePanel, widgets_->occupation, widgets_->info}) {
        resultFadeInAfter(node, d + 0.5);
    }

    const std::int64_t hero = hero_id_;
    if (look.color >= kResultRareQuality) {
        // The hero is captured by value, so the cue keeps the one this reveal began with. Whether
        // the guide is running is asked when the delay ends, not now. The window is shown before
        // the event is sent, so that it is there to receive it; nothing here waits for the cue to
        // finish, hence the empty callback.
        GlobalFun::delayPerform(
            widgets_->tip,
            [this, hero] {
                if (!guide::isGuiding()) {
                    showUI(eUI::UI_SpecialCueUI);
                    EventManager::sendEvent(evt::SPECIAL_OPEN{hero, evt::SpecialDone([] {})});
                }
            },
            d + 0.1);
    }

    // A recruit ends with the bottom panel. It starts below the screen with its close button off,
    // and only when the slide ends do the close and again buttons work and the hero's voice play.
    if (kind_ == 0) {
        widgets_->bottom->setVisible(true);
        widgets_->bottom->setPositionY(kBottomHiddenY);
        widgets_->close->setTouchEnabled(false);
        widgets_->notice->setVisible(false);
        widgets_->bottom->runAction(engine::Sequence::create(
            engine::DelayTime::create(d + 0.5), engine::DelayTime::create(0.5),
            engine::MoveTo::create(0.2, engine::Vec2(widgets_->bottom->getPositionX(), bottomY_)),
            engine::CallFunc::create([this, look] {
                widgets_->close->setTouchEnabled(true);
                // The notice belongs to the JiPin pool alone; its text is written by onPools().
                widgets_->notice->setVisible(ShopMgr::get().zhaojiangtype == PoolType::JiPin);
                againEnabled_ = true;
                resultPlayHeroSound(look);
            })));
        return;
    }
    // Other kinds get no bottom panel. The blinking tip appears instead, and from then on a tap
    // anywhere closes the window.
    GlobalFun::delayPerform(
        widgets_->tip,
        [this, look] {
            widgets_->tip->setVisible(true);
            GlobalFun::BlinkAni(widgets_->tip, 0.3);
            tapCloses_ = true;
            resultPlayHeroSound(look);
        },
        d + 0.5);
}

// Runs once for each recruit result and shows what the next draw would cost. Only the JiPin pool
// has such a line; for another pool, or without a pools record, the lines stay hidden and short_
// stays false.
void ZhaoJiangResultUI::onPools() {
    if (!updatePending_) {
        return;
    }
    // Cleared before the checks below, so later updates do not redraw the line until another
    // recruit result arrives.
    updatePending_ = false;
    const std::optional<int> pool = ShopMgr::get().zhaojiangtype;
    const std::optional<pkt::SC_XBBaseInfo>& pools = ShopMgr::get().zhaojiangdata;
    widgets_->priceLine->setVisible(false);
    widgets_->tokenLine->setVisible(false);
    widgets_->discount->setVisible(false);
    short_ = false;
    if (!pool || *pool != PoolType::JiPin || !pools) {
        return;
    }
    const pkt::XBBaseInfo* premium = ShopMgr::get().pool(PoolType::JiPin);
    if (premium == nullptr) {
        engine::log::error("recruit result: the pools record has no premium pool");
        return;
    }
    // Tokens go first: with even one held, the diamond price and the discount mark stay hidden and
    // short_ stays false, however few diamonds there are.
    const std::int64_t tokens =
        InventoryData::get().GetItemCount(ItemShowType::nomalcom, ZhaoJiangUI::kPremiumToken);
    if (tokens > 0) {
        widgets_->tokenLine->setVisible(true);
        widgets_->token->setString(GlobalFun::getConsStr(kResultTextHeld, tokens));
        widgets_->token->setTextColor(kResultWhite);
    } else {
        const double diamonds = PlayerData::get().getNewUnBind();
        widgets_->priceLine->setVisible(true);
        widgets_->price->setString(
            std::to_string(premium->num1) + "  " +
            GlobalFun::getConsStr(kResultTextHeld, static_cast<std::int64_t>(diamonds)));
        // Having exactly the price is enough: at a price of 300, 299 diamonds are short and 300
        // are not. The flag also turns the price red and makes again() open the shortage window.
        short_ = diamonds < premium->num1;
        widgets_->price->setTextColor(short_ ? kResultShort : kResultWhite);
        widgets_->discount->setVisible(pools->priceoff > 0);
    }
    widgets_->noticeText->setString(shopShared::guaranteeNotice(*pools));
}

// Sends one more draw from the same pool. Checks run from cheap to costly: button state and kind,
// room for heroes, then means to pay. A full hero store or a shortage closes this window without
// sending anything.
void ZhaoJiangResultUI::again() {
    const std::optional<int> pool = ShopMgr::get().zhaojiangtype;
    if (!againEnabled_ || !pool || kind_ != 0) {
        return;
    }
    if (InventoryData::get().HeroStoreFull()) {
        close();
        return;
    }
    const std::optional<pkt::SC_XBBaseInfo>& pools = ShopMgr::get().zhaojiangdata;
    // short_ is known only for the JiPin pool, so for the others check() decides from the current
    // diamonds and tickets. Without a pools record it is given an empty one.
    if (short_ || ZhaoJiangUI::check(
                      *pool, 1, pools ? *pools : pkt::SC_XBBaseInfo{}, PlayerData::get().getNewUnBind(),
                      InventoryData::get().GetItemCount(ItemShowType::nomalcom, ZhaoJiangUI::kPremiumToken),
                      InventoryData::get().GetItemCount(
                          ItemShowType::nomalcom, ZhaoJiangUI::kTwentyTicket)) == ZhaoJiangUI::Check::Short) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = std::string(), .moneyType = RewardType::liquan});
        close();
        return;
    }
    // Switched off before sending, so a second tap cannot order a second draw; the next reveal
    // switches it on again.
    againEnabled_ = false;
    sendZhaoJiang(1, *pool);
    hideHero();
    // Set last, once the draw is really on its way: the refusals above must leave the next reveal
    // with its intro.
    resultSkipIntroMark = true;
}

// The recruit flag is cleared here as well as in teardown(), so hiding the window and destroying
// it both release it.
void ZhaoJiangResultUI::onHide() {
    GameUI::onHide();
    StoreUI::setIsZhaoJiang(false);
}

void ZhaoJiangResultUI::teardown() {
    StoreUI::setIsZhaoJiang(false);
    for (const char* effect :
         {"effect_cloud", "eff_ui_function_fuben_1", "effect_monster_appear", "effect_sunshine"}) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}

// On a page of ten, rank 3 stays on panel 3, rank 4 moves to 6 and rank 10 lands on 12, the last
// panel. Other page sizes, eleven included, use the rank itself.
std::size_t TenResultUI::panelFor(std::size_t rank, std::size_t pageSize) {
    return pageSize == 10 && rank >= 4 ? rank + 2 : rank;
}

// Heroes are split by colour, each group is shuffled, and the common ones are appended. Colours 2,
// 5, 3, 4 give the 5 and the 4 in either order, then the 2 and the 3 in either order. A hero
// without a row counts as common.
std::vector<std::int64_t> TenResultUI::rankOrder(const std::vector<std::int64_t>& heroes) {
    std::vector<std::int64_t> ordered;
    std::vector<std::int64_t> common;
    for (const std::int64_t hero : heroes) {
        (resultHeroOf(hero).color >= kResultRareQuality ? ordered : common).push_back(hero);
    }
    std::shuffle(ordered.begin(), ordered.end(), resultRandom());
    std::shuffle(common.begin(), common.end(), resultRandom());
    ordered.insert(ordered.end(), common.begin(), common.end());
    return ordered;
}

// Panels are stored in board order, so panels_[n - 1] is Panel_n; revealNext() relies on that. The
// heartbeat registered at the end is what moves the reveal along.
void TenResultUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    for (std::size_t i = 1; i <= kPanels; ++i) {
        auto& node = binder.ref<engine::Node>("//Panel_" + std::to_string(i));
        // Each panel has children of the same names, so they are looked up within the panel and
        // not in the whole layout.
        WidgetBinder cell = binderFor(node, std::string(kLayout) + " panel");
        panels_.push_back(Panel{
            .node = node,
            .effectHost = cell.ref<engine::Node>("//Panel_effect"),
            .shadow = cell.ref<engine::Node>("//Image_shadow"),
            .hero = cell.ref<engine::ui::Widget>("//Panel_hero"),
            .name = cell.ref<engine::ui::Text>("//Label_name"),
            .effect = nullptr,
        });
    }
    widgets_ = Widgets{
        .tip = binder.ref<engine::Node>("//Label_tip"),
    };
    DialogParts::onClick(binder.need<engine::ui::Widget>("//Panel_Root"), [this] { tapped(); });
    registEvent([this](const evt::TENRESULT_OPEN& open) { onResult(open.heroes); }, this);
    registHearbeat();
}

void TenResultUI::onResult(const std::vector<std::uint32_t>& heroes) {
    close(eUI::UI_ZhaoJiang);
    std::vector<std::int64_t> all(heroes.begin(), heroes.end());
    // Shuffled before the split, so chance decides which heroes fall on the second page.
    std::shuffle(all.begin(), all.end(), resultRandom());
    secondPage_.clear();
    if (all.size() > kPanels) {
        // The tail has to be copied before resize() drops it. Fifteen heroes give a first page of
        // twelve and a second of three.
        secondPage_.assign(all.begin() + kPanels, all.end());
        all.resize(kPanels);
    }
    startPage(std::move(all));
    // Comes after startPage(), which stops the tip's actions and would take this delayed start
    // with them.
    GlobalFun::delayPerform(
        widgets_->tip, [this] { proceed_ = true; }, kLeadSeconds);
}

// Clears the board and rewinds the counters, but leaves proceed_ alone: the caller picks the
// start, after the lead for a new result or at once for a second page.
void TenResultUI::startPage(std::vector<std::int64_t> heroes) {
    for (Panel& panel : panels_) {
        panel.node->setVisible(false);
    }
    widgets_->tip->stopAllActions();
    widgets_->tip->setVisible(false);
    std::shuffle(heroes.begin(), heroes.end(), resultRandom());
    page_ = rankOrder(heroes);
    index_ = 0;
    counter_ = 0;
    stage_ = Stage::Revealing;
}

// Does at most one step for each time proceed_ is set, and idles while an effect, a cue or a tap
// is awaited.
void TenResultUI::heartbeat(double) {
    if (!proceed_) {
        return;
    }
    // Cleared before the step, because revealNext() may call advance(), which sets it again for
    // the next beat.
    proceed_ = false;
    // The end of the show is tested before the end of a page. With fifteen heroes, index 12 finds
    // a second page and waits for a tap; index 3 of that page finds none left and ends the show.
    // An empty list ends at once.
    if (index_ >= page_.size() && secondPage_.empty()) {
        waitForTap(Stage::ShowEnd);
    } else if (counter_ >= kPanels || index_ >= page_.size()) {
        waitForTap(Stage::PageEnd);
    } else {
        revealNext();
    }
}

// Puts the hero's panel on the board with only the effect showing; shadow, hero and name wait for
// landed(), which the effect's completion calls.
void TenResultUI::revealNext() {
    const std::size_t number = panelFor(index_ + 1, page_.size());
    if (number < 1 || number > panels_.size()) {
        engine::log::error("ten-draw result: no panel {} for rank {}", number, index_ + 1);
        // A rank without a panel is skipped rather than awaited, since no effect would ever
        // complete for it and the show would stop.
        advance();
        return;
    }
    Panel& panel = panels_[number - 1];
    panel.node->setVisible(true);
    panel.shadow->setVisible(false);
    panel.hero->setVisible(false);
    panel.name->setVisible(false);
    if (!panel.effect) {
        panel.effect = GlobalFun::createUiEffect(kRevealEffect, 1, {}, false);
        panel.effectHost->addChild(panel.effect);
    }
    const std::uint64_t reveal = ++revealId_;
    const std::int64_t hero = page_[index_];
    const std::size_t at = number - 1;
    panel.effect->getAnimation().setMovementEventCallFunc(
        [this, reveal, at, hero](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::COMPLETE && reveal == revealId_) {
                // Moved on before landing, so a repeated completion of the same playback no longer
                // matches; landing twice would advance twice and skip a hero.
                ++revealId_;
                landed(at, hero);
            }
        });
    panel.effect->getAnimation().playWithIndex(1, -1, 0);
    GlobalFun::PlaySoundEffect(kRevealSound);
}

void TenResultUI::landed(std::size_t at, std::int64_t hero) {
    Panel& panel = panels_[at];
    const ResultHero look = resultHeroOf(hero);
    panel.shadow->setScale(0.5F);
    panel.shadow->setVisible(true);
    GlobalFun::setHeroModle(panel.hero, look.model);
    panel.hero->setScale(0.375F);
    panel.hero->setVisible(true);
    panel.name->setString(look.name);
    panel.name->setFontSize(30);
    panel.name->enableOutline({0, 0, 0, 255}, 1);
    panel.name->setTextColor(resultQualityColour(look.color));
    panel.name->setVisible(true);
    // A common hero lets the show go on at once. A rare one holds it until the special cue window
    // reports that it is done.
    if (look.color < kResultRareQuality) {
        advance();
        return;
    }
    showUI(eUI::UI_SpecialCueUI);
    // The window may be gone by the time the cue ends, so the callback holds it weakly and does
    // nothing if it no longer exists.
    std::weak_ptr<GameUI> weak = weak_from_this();
    EventManager::sendEvent(
        evt::SPECIAL_OPEN{hero, evt::SpecialDone([weak] {
                              if (const auto self = std::dynamic_pointer_cast<TenResultUI>(weak.lock())) {
                                  self->advance();
                              }
                          })});
}

// Only asks for the next step; the following heartbeat takes it.
void TenResultUI::advance() {
    ++index_;
    ++counter_;
    proceed_ = true;
}

void TenResultUI::waitForTap(Stage stage) {
    stage_ = stage;
    widgets_->tip->setVisible(true);
    widgets_->tip->stopAllActions();
    GlobalFun::BlinkAni(widgets_->tip, 1);
}

// Taps count only at the two stops: at the show's end they close the window, at a page's end they
// turn the page. During a reveal they are ignored.
void TenResultUI::tapped() {
    if (stage_ == Stage::ShowEnd) {
        close();
        return;
    }
    if (stage_ != Stage::PageEnd) {
        return;
    }
    std::vector<std::int64_t> next = std::move(secondPage_);
    // A moved-from vector has no guaranteed content, and heartbeat() reads an empty second page as
    // the end of the show, so it is emptied explicitly.
    secondPage_.clear();
    startPage(std::move(next));
    proceed_ = true;
}

void TenResultUI::onHide() {
    GameUI::onHide();
    StoreUI::setIsZhaoJiang(false);
}

// Drops the animation data of the effects by file path, among them the one that revealNext()
// plays.
void TenResultUI::teardown() {
    StoreUI::setIsZhaoJiang(false);
    for (const char* effect : {"effect_cloud", "effect_zhaomu_xin", "effect_sunshine"}) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}
