/*
 * Runs the faction prayer window, the list of gains from a ten-prayer and the window that shows
 * which faction is on duty. The first and last read the pool held by ShopMgr, while the gains list
 * works from its arguments alone. A prayer goes from pray through check to the server, and
 * praying_ stays set until the answer has come in through onUpdate, the effects have played and
 * endPrayer has shown the gain. Screen updates that arrive in between are held back until then. An
 * exchange takes another path: the choice window sends back a position by event, and onChoice
 * turns it into a hero and sends the request.
 */
#include "app/ui/shenjiang_shop/ShenYuWindows.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShopPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/handbook/Handbook.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

HG_REGISTER_WINDOW(ShenYu);
HG_REGISTER_WINDOW(ShenYuResult);
HG_REGISTER_WINDOW(TimeTurningUI);

namespace {

constexpr const char* kNoPrayersTip = "英雄，神谕次数不够！";
constexpr const char* kNoLuckyTip = "英雄，神谕值不够！";
constexpr std::int64_t kRed = 6;
// The order matters: build lets the end of the last entry finish the prayer. Both names must also
// stand in kEffectFiles, or teardown would leave their armature data loaded.
constexpr std::array<const char*, 2> kPrayerEffects{"effect_shenyu_qidao_bolang",
                                                    "effect_shenyu_qidao_faguang"};
constexpr std::array<const char*, 8> kEffectFiles{"effect_shenyu_bg_fushi",     "effect_shenyu_bg_huiguang",
                                                  "effect_shenyu_bg_liushui",   "effect_shenyu_bg_xingkong",
                                                  "effect_shenyu_qidao_bolang", "effect_shenyu_qidao_faguang",
                                                  "effect_shenyu_qidao_qiu",    "effect_shenyu_shuichi"};

// Null while ShopMgr has no such pool, so callers test it. They ask again on each use instead of
// keeping the pointer, and so read the current pool.
const pkt::XBBaseInfo* factionPool() {
    return ShopMgr::get().pool(PoolType::Shan);
}

// The order of this list counts: the exchange options are built from it and the chosen position is
// looked up in it again.
std::vector<std::int64_t> redHeroesOf(std::int64_t camp) {
    return handbook::campHeroes(camp, kRed);
}

// Gives 0 when the hero has no table row.
std::int64_t modelOf(std::int64_t defineid) {
    const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(defineid);
    return row != nullptr ? row->modelID : 0;
}

}  // namespace

// Maps the lucky value linearly to the bar's height: 0 gives kBarEmpty, half of kLuckyFull gives
// kBarEmpty plus half of kBarRise. The clamp holds the bar at its top when the value runs past
// full.
float ShenYu::barTop(std::int64_t lucky) {
    const double fraction = std::clamp(static_cast<double>(lucky) / kLuckyFull, 0.0, 1.0);
    return kBarEmpty + static_cast<float>(fraction) * kBarRise;
}

// Decides what a press on a prayer button leads to without changing anything. The order of the
// tests sets which refusal the player sees: missing prayers are reported before missing diamonds.
ShenYu::Press ShenYu::check(const pkt::XBBaseInfo& pool, int count, double diamonds) {
    // A freecnt of 0 means the free prayer is still there. It passes before the limit and the
    // price are looked at, and it holds for a single prayer, never for ten.
    if (count == 1 && pool.freecnt == 0) {
        return Press::Send;
    }
    // Both counters become int before the subtraction, so a curcnt above maxcnt gives a negative
    // remainder, not a huge one. With maxcnt 50 and curcnt 45 five are left: ten prayers are
    // refused, one goes on to the price.
    if (static_cast<int>(pool.maxcnt) - static_cast<int>(pool.curcnt) < count) {
        return Press::NoPrayersLeft;
    }
    // num10 is the price of all ten together, not of one among them. Having exactly the price is
    // enough.
    const double price = count == 1 ? pool.num1 : pool.num10;
    return price > diamonds ? Press::TooFewDiamonds : Press::Send;
}

void ShenYu::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .faction = binder.ref<engine::ui::ImageView>("//Image_faction"),
        .luckyText = binder.ref<engine::ui::Text>("//Text_lucky"),
        .bar = binder.ref<engine::Node>("//Panel_bar"),
        .exchangeRed = binder.ref<engine::Node>("//Image_exchangered"),
        .hint = binder.ref<engine::ui::RichText>("//RichText_hint"),
        .freePanel = binder.ref<engine::Node>("//Panel_free"),
        .pricePanel = binder.ref<engine::Node>("//Panel_diamond"),
        .price1 = binder.ref<engine::ui::Text>("//Text_price1"),
        .price10 = binder.ref<engine::ui::Text>("//Text_price10"),
        .left = binder.ref<engine::ui::Text>("//Text_left"),
        .countdown = binder.ref<engine::ui::Text>("//Text_cd"),
        .hero = binder.ref<engine::ui::ImageView>("//Image_hero"),
    };
    binder.onClick("//Button_one", [this] { pray(1); });
    binder.onClick("//Button_ten", [this] { pray(10); });
    // Opens whether or not the lucky value is full; onChoice tests that once a hero is picked. The
    // options follow the order of heroes_, since the answer is a position and not a hero id.
    binder.onClick("//Button_exchange", [this] {
        std::vector<ChoiceReward> options;
        for (const std::int64_t hero : heroes_) {
            options.push_back({static_cast<int>(RewardType::partner), static_cast<int>(hero), 1});
        }
        showUI(eUI::UI_SevenDayChoiseUI);
        // Sent after showUI, so that the choice window is there to take the options. The window id
        // travels along as the key by which the answer is recognised below.
        EventManager::sendEvent(evt::SEVEN_CHOISEENTER{eUI::UI_ShenYu, options});
    });
    binder.onClick("//Button_close", [this] { close(); });
    engine::Node* effects = binder.need<engine::Node>("//Panel_effect");
    for (std::size_t index = 0; index < kPrayerEffects.size(); ++index) {
        // The effect's callback may run after the window is gone, so it holds a weak pointer and
        // does nothing once that can't be locked.
        std::weak_ptr<GameUI> weak = weak_from_this();
        const bool last = index + 1 == kPrayerEffects.size();
        engine::Armature::Ptr effect = GlobalFun::createUiEffect(
            kPrayerEffects[index], 0,
            [weak, last](engine::Armature*) {
                if (const auto self = std::dynamic_pointer_cast<ShenYu>(weak.lock()); self && last) {
                    self->endPrayer();
                }
            },
            false);
        if (effect) {
            prayerEffects_[index] = effect;
            effects->addChild(effect);
        }
    }
    registEvent([this](const evt::RECV_UPDATEINFO& update) { onUpdate(update.results); });
    // A prayer the server never answered would keep both prayer buttons dead until the window is opened
    // again: a wait that ends without the result releases them, a frame later so a result that ended it
    // counts.
    registEvent([this](const evt::UI_HIDE& hidden) {
        if (hidden.window != static_cast<int>(eUI::UI_WAITINGLAYER) || !praying_ || result_) {
            return;
        }
        std::weak_ptr<GameUI> weak = weak_from_this();
        widgets_->hero->scheduleOnce(
            [weak] {
                if (const auto self = std::dynamic_pointer_cast<ShenYu>(weak.lock())) {
                    self->releaseUnanswered();
                }
            },
            0);
    });
    // The choice window answers by a general event, so results keyed for another window are passed
    // over here.
    registEvent([this](const evt::SEVEN_CHOISERESULT& result) {
        const auto* key = std::get_if<WindowId>(&result.key);
        if (key != nullptr && *key == eUI::UI_ShenYu) {
            onChoice(result.chosen);
        }
    });
    // Counts down locally between server updates; onUpdate sets secondsLeft_ afresh from the pool.
    // The fraction is cut off for display, so 59.9 seconds are drawn as 59.
    widgets_->hero->scheduleUpdate([this](double dt) {
        if (secondsLeft_ <= 0) {
            return;
        }
        secondsLeft_ = std::max(0.0, secondsLeft_ - dt);
        widgets_->countdown->setString(gettimestr(static_cast<std::int64_t>(secondsLeft_)));
    });
    // Draws what the pool already holds, without waiting for the next update. Passing no results
    // marks it as a plain refresh.
    onUpdate(std::nullopt);
}

void ShenYu::teardown() {
    for (const char* name : kEffectFiles) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(name));
    }
}

void ShenYu::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    openShenYuMsg();
    TopBarUI::entrance(widgets_->topBar, this, 1);
}

// Takes in each pool update. The countdown and the hero list change at once, but during a prayer
// the drawing is left to endPrayer, so the new lucky value does not appear before the effects have
// ended.
void ShenYu::onUpdate(const std::optional<std::vector<pkt::OneZhenyingGet>>& results) {
    const pkt::XBBaseInfo* pool = factionPool();
    if (pool == nullptr) {
        return;
    }
    secondsLeft_ = pool->cd;
    heroes_ = redHeroesOf(pool->pooltype);
    if (praying_) {
        // A prayer is out: only its own result counts, and it waits for the animation's end.
        if (results && !result_) {
            // The first result is kept and later ones are ignored until endPrayer clears it.
            // Storing it also stops releaseUnanswered from freeing the buttons while the effects
            // play.
            result_ = results;
            for (const MadeWidget<engine::Armature>& effect : prayerEffects_) {
                if (effect) {
                    GlobalFun::playerUIEffect(effect.get(), 0);
                }
            }
        }
        return;
    }
    redraw();
    drawHero();
}

void ShenYu::redraw() {
    const pkt::XBBaseInfo* pool = factionPool();
    if (pool == nullptr) {
        return;
    }
    widgets_->faction->loadTexture(baseinfo::FactionTypeIcon(pool->pooltype));
    widgets_->luckyText->setString(std::to_string(pool->lucky) + "/" + std::to_string(kLuckyFull));
    widgets_->bar->setPositionY(barTop(pool->lucky));
    widgets_->exchangeRed->setVisible(pool->lucky >= kLuckyFull);
    // The hint is built again on each redraw; without clearing, the runs would pile up behind the
    // old ones.
    widgets_->hint->clearElements();
    const auto run = [this](engine::Color3B colour, const char* text) {
        widgets_->hint->pushBackElement(engine::ui::RichElement::makeText(0, colour, 255, text, "", 20));
    };
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B red{255, 0, 0};
    run(white, "祈祷可获得");
    run(red, "英雄碎片");
    run(white, "和");
    run(red, "神谕值");
    run(white, "  神谕满可兑换该阵营红色Vashtor");
    // The same test as in check, so the free panel shows exactly when a single prayer would pass
    // without a price.
    widgets_->freePanel->setVisible(pool->freecnt == 0);
    widgets_->pricePanel->setVisible(pool->freecnt != 0);
    widgets_->price1->setString(std::to_string(pool->num1));
    widgets_->price10->setString(std::to_string(pool->num10));
    widgets_->left->setString(
        std::to_string(static_cast<int>(pool->maxcnt) - static_cast<int>(pool->curcnt)) + "次");
    widgets_->countdown->setString(gettimestr(pool->cd));
}

// Starts the hero picture from a known state: the first hero, breathing between scale 0.7 and
// 0.71, and with two or more heroes also fading from one to another.
void ShenYu::drawHero() {
    // The actions below repeat forever, so a second call would stack them. Stopping may catch the
    // picture in mid-fade or mid-scale, hence the reset of both values.
    widgets_->hero->stopAllActions();
    widgets_->hero->setScale(0.7f);
    widgets_->hero->setOpacity(255);
    if (heroes_.empty()) {
        widgets_->hero->setVisible(false);
        return;
    }
    widgets_->hero->setVisible(true);
    shownHero_ = 0;
    GlobalFun::setHeroModle(widgets_->hero, modelOf(heroes_.front()));
    widgets_->hero->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1, 0.71f), engine::ScaleTo::create(1, 0.7f))));
    if (heroes_.size() < 2) {
        return;
    }
    std::weak_ptr<GameUI> weak = weak_from_this();
    // One round takes five seconds: two at rest, 1.5 fading out, the swap while nothing is
    // visible, and 1.5 fading in.
    widgets_->hero->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(2), engine::FadeOut::create(1.5), engine::CallFunc::create([weak] {
            // The size is tested again because onUpdate may replace heroes_ during a prayer
            // without calling drawHero, leaving this loop running over a shorter list.
            if (const auto self = std::dynamic_pointer_cast<ShenYu>(weak.lock());
                self && self->heroes_.size() >= 2) {
                // Flips between 0 and 1, so a third hero in the list is not shown here, though it
                // is offered in the exchange.
                self->shownHero_ = 1 - self->shownHero_;
                GlobalFun::setHeroModle(self->widgets_->hero, modelOf(self->heroes_[self->shownHero_]));
            }
        }),
        engine::FadeIn::create(1.5))));
}

// A press during a running prayer is dropped, so one request at most is out at a time.
void ShenYu::pray(int count) {
    const pkt::XBBaseInfo* pool = factionPool();
    if (praying_ || pool == nullptr) {
        return;
    }
    switch (check(*pool, count, PlayerData::get().getNewUnBind())) {
        case Press::NoPrayersLeft:
            GlobalFun::showErroTips(kNoPrayersTip);
            return;
        case Press::TooFewDiamonds:
            showUI(eUI::UI_ShopGoldNotEnough,
                   ShopGoldNotEnoughUI::Args{.title = "钻石不足，请充值", .moneyType = RewardType::liquan});
            return;
        case Press::Send:
            break;
    }
    kind_ = count == 1 ? 1 : 2;
    // The flag is set and the old result cleared before the request goes out, because onUpdate
    // accepts a result only in this state.
    praying_ = true;
    result_.reset();
    sendFactionZhaoJiang(kind_);
}

// Runs a frame after the waiting layer has closed and tests the state again: a result that came in
// meanwhile keeps the prayer going, and endPrayer will finish it.
void ShenYu::releaseUnanswered() {
    if (praying_ && !result_) {
        engine::log::info("ShenYu: the prayer got no answer; the prayer buttons take touches again");
        praying_ = false;
    }
}

// Called when the last prayer effect ends. Outside a prayer it does nothing.
void ShenYu::endPrayer() {
    if (!praying_) {
        return;
    }
    praying_ = false;
    redraw();
    drawHero();
    if (!result_) {
        return;
    }
    // Copied out before the reset, since result_ has to be empty again for the next prayer.
    const std::vector<pkt::OneZhenyingGet> results = *result_;
    result_.reset();
    if (kind_ == 1) {
        if (const auto shown = prayerTips(results)) {
            // The tips window takes its lines from this shared store, so they are put there before
            // it is shown.
            knight::setAttrTipsTemp(*shown);
            showUI(eUI::UI_AttrTips, knight::AttrTipsArgs{.window = eUI::UI_ShenYu});
        }
    } else {
        showUI(eUI::UI_ShenYuResult, ShenYuResult::Args{results});
    }
}

// Builds two lines from the first entry, the item with its count and the lucky value gained. With
// no entry or no item row it logs and returns nothing, and endPrayer then shows no tip.
std::optional<knight::AttrTipsPurchase> ShenYu::prayerTips(const std::vector<pkt::OneZhenyingGet>& results) {
    if (results.empty()) {
        engine::log::error("ShenYu: a prayer result without entries");
        return std::nullopt;
    }
    const pkt::OneZhenyingGet& entry = results.front();
    const auto* item = gamedata::loader().row<gamedata::CommodityRow>(entry.spid);
    if (item == nullptr) {
        engine::log::error("ShenYu: recruit item {} has no row", entry.spid);
        return std::nullopt;
    }
    // Oracle value colours: blue up to 10, purple up to 30, orange up to 100, red above.
    const std::uint32_t lucky = entry.lucky;
    const int luckyQuality = lucky <= 10 ? 3 : lucky <= 30 ? 4 : lucky <= 100 ? 5 : 6;
    return knight::AttrTipsPurchase{{
        {item->name + "X" + std::to_string(entry.spcount),
         GlobaVar::qualityColor(static_cast<int>(item->color))},
        {"神谕值X" + std::to_string(lucky), GlobaVar::qualityColor(luckyQuality)},
    }};
}

// The choice counts from 1. With two heroes, 1 and 2 pick the first and second, while 0 or 3 is
// logged and nothing is sent.
void ShenYu::onChoice(int chosen) {
    const pkt::XBBaseInfo* pool = factionPool();
    // Tested here and not at the button, so the request depends on the lucky value at the moment
    // of choosing.
    if (pool == nullptr || pool->lucky < kLuckyFull) {
        GlobalFun::showErroTips(kNoLuckyTip);
        return;
    }
    if (chosen < 1 || static_cast<std::size_t>(chosen) > heroes_.size()) {
        engine::log::error("faction exchange: choice {} of {} heroes; nothing sent", chosen, heroes_.size());
        return;
    }
    if (GlobalFun::bagIsFull(ItemShowType::partner)) {
        return;
    }
    sendFactionExchange(heroes_[static_cast<std::size_t>(chosen) - 1]);
}

// Adds up entries with the same spid and keeps the order of first appearance: 7 x2, 9 x1, 7 x3
// becomes 7 x5, 9 x1. Just spcount is summed; the other fields stay those of the first entry.
std::vector<pkt::OneZhenyingGet> ShenYuResult::merged(const std::vector<pkt::OneZhenyingGet>& results) {
    std::vector<pkt::OneZhenyingGet> cells;
    for (const pkt::OneZhenyingGet& one : results) {
        const auto same = std::find_if(cells.begin(), cells.end(), [&](const pkt::OneZhenyingGet& cell) {
            return cell.spid == one.spid;
        });
        if (same != cells.end()) {
            same->spcount += one.spcount;
        } else {
            cells.push_back(one);
        }
    }
    return cells;
}

// Has to run before build, which reads the results from args_.
void ShenYuResult::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void ShenYuResult::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ok", [this] { close(); });
    const std::vector<pkt::OneZhenyingGet> cells = merged(args_.results);
    for (std::size_t index = 0; index < kCells; ++index) {
        const std::string panel = "//Panel_cell" + std::to_string(index + 1);
        engine::Node* cell = binder.need<engine::Node>(panel);
        // The layout's cells are numbered from 1, so index 0 is Panel_cell1. Cells without an
        // entry are hidden and left unfilled.
        cell->setVisible(index < cells.size());
        if (index >= cells.size()) {
            continue;
        }
        const pkt::OneZhenyingGet& one = cells[index];
        const GlobalFun::ShowInfo info = GlobalFun::getCommodityIconName(one.spid);
        auto* icon = binder.need<engine::ui::ImageView>(panel + "//Image_icon");
        icon->loadTexture(info.icon);
        GlobalFun::showFragment(icon, one.spid, RewardType::commodity);
        GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>(panel + "//Image_frame"), info.color,
                               ItemShowType::nomalcom);
        binder.need<engine::ui::Text>(panel + "//Text_count")->setString("X" + std::to_string(one.spcount));
        auto* name = binder.need<engine::ui::Text>(panel + "//Text_name");
        name->setString(info.name);
        name->setColor(baseinfo::qualityColour(info.color));
        // The click handler gets its own copy, because the entry belongs to a local list that ends
        // with this method.
        const std::int64_t spid = one.spid;
        icon->setTouchEnabled(true);
        GlobalFun::minMoveClick(
            icon, [spid](engine::ui::Widget*) { GlobalFun::showInfo(spid, ItemShowType::nomalcom); });
    }
}

// Marks the camp on duty among the four rows and counts down its remaining time. The time label is
// bound inside the loop, since the row that holds it depends on the pool.
void TimeTurningUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_dialog"),
        .time = std::nullopt,
    };
    binder.onClick("//Panel_Root", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_hint"), 0.3);
    const pkt::XBBaseInfo* pool = factionPool();
    // Without a pool this is 0, which matches no row: no arrow and no time panel show, and
    // widgets_->time stays empty.
    const std::int64_t duty = pool != nullptr ? pool->pooltype : 0;
    seconds_ = pool != nullptr ? pool->cd : 0;
    for (std::int64_t camp = 1; camp <= 4; ++camp) {
        const std::string row = "//Panel_camp" + std::to_string(camp);
        auto* arrow = binder.need<engine::ui::ImageView>(row + "//Image_arrow");
        arrow->setVisible(camp == duty);
        arrow->loadTexture("shop/jiantou.png");
        engine::Node* timePanel = binder.need<engine::Node>(row + "//Panel_time");
        timePanel->setVisible(camp == duty);
        if (camp == duty) {
            widgets_->time = binder.ref<engine::ui::Text>(row + "//Text_time");
            (*widgets_->time)->setString(gettimestr(seconds_));
        }
        // The faction one above the one on duty opens next; after the fourth the order is the server's.
        binder.need<engine::Node>(row + "//Text_next")->setVisible(camp == duty + 1);
    }
    // Frame times add up until they pass one second, then one second comes off and the label is
    // redrawn. At 0 the text stays as it is.
    widgets_->panel->scheduleUpdate([this](double dt) {
        gathered_ += dt;
        if (gathered_ <= 1) {
            return;
        }
        gathered_ = 0;
        if (seconds_ > 0 && widgets_->time) {
            seconds_ -= 1;
            (*widgets_->time)->setString(gettimestr(seconds_));
        }
    });
}

// Plays the opening animation on the same panel that the click on the root closes.
void TimeTurningUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
