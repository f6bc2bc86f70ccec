/*
 * Runs the summoning screen: it checks the balance, sends the request and plays the effect before
 * handing the reply to the result window. summonOne and summonFive lock the pressed button and
 * send; the success event registered in init leads to playSummon, whose end callback unlocks the
 * buttons and opens the result. Free flag, remaining count and red point come from ShenHeDataPool
 * and are read anew at each redraw, not kept here. The event handlers draw through the widgets
 * that build binds, so they depend on build having run.
 */
#include "app/ui/shenHe/ShenHeAltarUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"

#include <string>

HG_REGISTER_WINDOW(ShenHeAltarUI);

void ShenHeAltarUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SHENHE_ALTAR_FREETIME, EventHandler([this](const EventArgs&) { updateShow(); }), this);
    // The red point has its own handler, so a change to it redraws neither the prices nor the
    // hints.
    registEvent(EVT::SHENHE_UPDATE_REDPOINT, EventHandler([this](const EventArgs&) { drawChartPoint(); }),
                this);
    // The event carries the server's reply, which is passed through the effect to the result
    // window unchanged.
    registEvent(EventHandler([this](const evt::SHENHE_ALTAR_SUCC& done) { playSummon(done.reply); }), this);
}

void ShenHeAltarUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .top = binder.ref<engine::Node>("//ProjectNode_top"),
        .anim = binder.ref<engine::Node>("//Panel_anim"),
        .topPanel = binder.ref<engine::Node>("//Panel_top"),
        .bottomPanel = binder.ref<engine::Node>("//Panel_bottom"),
        .free = binder.ref<engine::Node>("//Label_free"),
        .singlePrice = binder.ref<engine::Node>("//Panel_price1"),
        .douhun = binder.ref<engine::ui::Text>("//Label_douhun"),
        .times = binder.ref<engine::ui::Text>("//Label_times"),
        .hint1 = binder.ref<engine::Node>("//Panel_hint1"),
        .hint2 = binder.ref<engine::Node>("//Panel_hint2"),
        .chartPoint = binder.ref<engine::Node>("//Image_red_chart"),
        .one = binder.onClickRef<engine::ui::Button>("//Button_one", [this] { summonOne(); }),
        .five = binder.onClickRef<engine::ui::Button>("//Button_five", [this] { summonFive(); }),
    };
    // These three start hidden; the updateShow call at the end of build then shows either the free
    // label or the price, and onShow decides on the red point.
    w_->free->setVisible(false);
    w_->singlePrice->setVisible(false);
    w_->chartPoint->setVisible(false);
    binder.need<engine::ui::ImageView>("//Image_douhun")
        ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::douhunshi, 0));
    binder.need<engine::ui::Text>("//Label_jihuo")
        ->setString(std::to_string(ShenHeDataPool::get().getActivityZhenTuNum()));
    binder.need<engine::ui::Text>("//Label_price1")->setString(std::to_string(kSinglePrice));
    binder.need<engine::ui::Text>("//Label_price5")->setString(std::to_string(kFivePrice));
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_bag", [this] { showUI(eUI::UI_SHENHE_BAGUI); });
    binder.onClick("//Button_review", [this] { showUI(eUI::UI_SHENHE_ALTARREVIEW_UI); });
    binder.onClick("//Button_douhunshop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::douhun)); });
    binder.onClick("//Button_chart", [this] { showUI(eUI::UI_SHENHE_BATTLECHARTUI); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(shenhe::kHelpRow); });
    updateShow();
}

// build has already drawn the rest through updateShow, so this renews what may have changed while
// the window was out of sight: the balance and the red point.
void ShenHeAltarUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->top, this, 1, false);
    w_->douhun->setString(std::to_string(static_cast<std::int64_t>(PlayerData::get().getDouHunShi())));
    drawChartPoint();
}

// Redraws what depends on the free flag, the balance and the remaining count. Free label and price
// panel are exact opposites, so one of them is always visible after this.
void ShenHeAltarUI::updateShow() {
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    const bool free = pool.getAltartFreeTime() > 0;
    w_->free->setVisible(free);
    w_->singlePrice->setVisible(!free);
    // The cast drops the fraction, since to_string on a floating value would print six decimals.
    w_->douhun->setString(std::to_string(static_cast<std::int64_t>(PlayerData::get().getDouHunShi())));
    const std::int64_t left = pool.getGoodTimes();
    w_->times->setString(std::to_string(left) + "次");
    // With 3 left the first hint shows, with 0 the second. A negative count would show neither.
    w_->hint1->setVisible(left > 0);
    w_->hint2->setVisible(left == 0);
    // The event takes its field list as plain ints, so the style's enum values are converted one
    // by one. Listeners to UPDATE_PRO, such as the card bag, then redraw their own balances.
    std::vector<int> fields;
    for (const TopBarUI::TYPE field : TopBarUI::styleFields(1)) {
        fields.push_back(static_cast<int>(field));
    }
    EventManager::sendEvent(evt::UPDATE_PRO{fields});
}

void ShenHeAltarUI::drawChartPoint() {
    w_->chartPoint->setVisible(ShenHeDataPool::get().checkZhenTuCanUpdate());
}

void ShenHeAltarUI::summonOne() {
    // The flag is read again at the press, not taken from the label, so the decision rests on the
    // pool's current value. A free summon skips the balance check; otherwise 1887 opens the shop
    // hint and 1888 is enough.
    const bool free = ShenHeDataPool::get().getAltartFreeTime() > 0;
    if (!free && PlayerData::get().getNewUnBind() < static_cast<double>(kSinglePrice)) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = "", .moneyType = RewardType::liquan});
        return;
    }
    // Locked before sending, so a second tap cannot send the same request again while the reply
    // and the effect are pending. The early return above leaves the button usable, as nothing was
    // sent.
    w_->one->setTouchEnabled(false);
    sendShenHeZhaoJiang(1);
}

// Works like summonOne but never looks at the free flag: the five-fold summon always needs the
// full price. The 2 it sends is the summon kind, the same value the result window uses for its
// five-fold repeat.
void ShenHeAltarUI::summonFive() {
    if (PlayerData::get().getNewUnBind() < static_cast<double>(kFivePrice)) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = "", .moneyType = RewardType::liquan});
        return;
    }
    w_->five->setTouchEnabled(false);
    sendShenHeZhaoJiang(2);
}

bool ShenHeAltarUI::buttonsTouchable() const {
    return w_->one->isTouchEnabled() && w_->five->isTouchEnabled();
}

// Unlocks both buttons because nothing records which one was pressed; enabling one that was never
// locked changes nothing.
void ShenHeAltarUI::giveButtonsBack() {
    w_->one->setTouchEnabled(true);
    w_->five->setTouchEnabled(true);
}

void ShenHeAltarUI::playSummon(const pkt::SC_ShenHe_ZhaoJiangRet& reply) {
    // Clears the effect of an earlier summon, which would otherwise stay under the new one.
    w_->anim->removeAllChildren();
    engine::Armature::Ptr effect = GlobalFun::createUiEffect(
        kEffect, 0,
        [this, reply](engine::Armature*) {
            giveButtonsBack();
            w_->top->setVisible(true);
            w_->topPanel->setVisible(true);
            w_->bottomPanel->setVisible(true);
            showUI(eUI::UI_SHENHE_ALTARSHOW_UI, reply);
        },
        false);
    w_->anim->addChild(effect);
    // The three panels stay hidden while the effect plays, and the end callback is the place that
    // shows them again. A panel added to this list must be added there too.
    w_->top->setVisible(false);
    w_->topPanel->setVisible(false);
    w_->bottomPanel->setVisible(false);
    effect->getAnimation().playWithIndex(0, -1, 0);
}
