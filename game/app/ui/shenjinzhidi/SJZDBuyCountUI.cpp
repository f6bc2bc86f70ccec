/*
 * Fixes the remaining purchases and the price in init(), shows them in build(), and sends the
 * request in confirm() if the player can pay. The window closes on cancel or when the success
 * event arrives, which also shows the bought tip.
 */
#include "app/ui/shenjinzhidi/SJZDBuyCountUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/wanfa/Wanfa.h"

#include <string>

HG_REGISTER_WINDOW(SJZDBuyCountUI);

void SJZDBuyCountUI::init(const UIArgs& args) {
    GameUI::init(args);
    buyCount_ = readArgs<Args>(args).buyCount;
    SJZDData& data = SJZDData::get();
    limit_ = data.getTotalBuyCount();
    // The price grows by one step for each attempt already bought: the first costs kBasePrice, the
    // third kBasePrice + 2 * kPriceStep.
    price_ = SJZDData::kBasePrice + SJZDData::kPriceStep * static_cast<std::int64_t>(buyCount_);
    registEvent(EVT::UPDATE_JXTZ_BUYCOUNT_SUCCESS, EventHandler([this](const EventArgs&) {
                    GlobalFun::closeMsgBoxAni(this, widgets_->content);
                    GlobalFun::showTips(kTextBought);
                }),
                this);
}

// Prints left() and price_ once and never refreshes them, so it relies on init() having set both.
void SJZDBuyCountUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.need<engine::ui::Text>("//Label_text")->setString(gamedata::getConsStr(kTextLeft, {left()}));
    binder.need<engine::ui::Text>("//Label_price")->setString(std::to_string(price_));
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    binder.onClick<engine::ui::Widget>("//Button_cancel",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

void SJZDBuyCountUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void SJZDBuyCountUI::confirm() {
    // Stays open until the server confirms; a refusal changes nothing.
    if (PlayerData::get().UnbindEnough(static_cast<double>(price_))) {
        SendCS_Sjzd_JxtzBuyTimes();
    }
}
