/*
 * Shows the event's state, a countdown and the claim button, all driven by server replies. build()
 * binds the widgets, subscribes to the two events and asks for the state; the reply comes back as
 * an event and ends in draw(). A press on the button sends the claim, whose reply reaches
 * claimResult() the same way. The countdown lives in the timer manager, with its id in timer_, and
 * teardown() stops it.
 */
#include "app/ui/FirstTitle/FirstTitleMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/public/FirstTitlePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/FirstTitle/FirstTitleMsg.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <cstdio>
#include <memory>

HG_REGISTER_WINDOW(FirstTitleMainUI);

// Negative input counts as zero. 90061 seconds give 25 hours, 1 minute and 1 second, since only
// minutes and seconds are reduced to their remainder.
std::string FirstTitleMainUI::countdownText(std::int64_t seconds) {
    const std::int64_t left = seconds < 0 ? 0 : seconds;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld小时%02lld分%02lld秒", static_cast<long long>(left / 3600),
                  static_cast<long long>(left % 3600 / 60), static_cast<long long>(left % 60));
    return text;
}

void FirstTitleMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .root = binder.ref<engine::ui::Layout>("//Panel_root"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .claimed = binder.ref<engine::Node>("//get_icon"),
        .claim = binder.onClickRef<engine::ui::Button>("//Button_get", [] { SendCS_FirstChargeLingQu(); }),
    };
    binder.need<engine::Node>("//Text_show")->setVisible(false);
    // Mark and button both stay hidden until a reply tells which of them applies.
    w_->claimed->setVisible(false);
    w_->claim->setVisible(false);
    binder.onClick("//Panel_4", [this] { close(); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_click_continue"));
    // Both subscriptions come before the request, so its reply finds a listener.
    registEvent([this](const evt::FIRSTTITLE_REFRESH& state) { draw(state.reply); });
    registEvent([this](const evt::FIRSTTITLE_GET& result) { claimResult(result.reply); });
    SendTheFirstCharge();
}

void FirstTitleMainUI::teardown() {
    stopCountdown();
}

void FirstTitleMainUI::stopCountdown() {
    TimerMgr::KillTimerMgr(timer_);
    timer_ = 0;
}

void FirstTitleMainUI::draw(const pkt::SC_TheFirstCharge& reply) {
    if (reply.openflag == 0) {
        close();
        return;
    }
    const gamedata::Json* row = gamedata::loader().getConfigByID("ones", reply.defineid);
    if (row != nullptr && row->is_object() && row->contains("pic")) {
        w_->root->setBackGroundImage("ones/" + (*row)["pic"].dump() + ".png");
    }
    // State 1 offers the claim, state 2 shows the claimed mark, and any other state shows neither.
    // Only state 0 goes on to the countdown.
    w_->claim->setVisible(reply.state == 1);
    w_->claimed->setVisible(reply.state == 2);
    if (reply.state != 0) {
        return;
    }
    // Every reply with state 0 starts anew, so an earlier timer must go first or two would write
    // the same label.
    stopCountdown();
    if (reply.opentime == 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = reply.opentime;
    // The remaining seconds are held by shared pointer, so copies of the callback count down the
    // same number.
    auto left = std::make_shared<std::int64_t>(reply.opentime);
    // A weak reference keeps the timer from prolonging the window's life; once the window is gone,
    // the callbacks do nothing.
    std::weak_ptr<GameUI> self = weak_from_this();
    timer->TimerMgrFrameFunc = [self, left](int, double) {
        auto window = std::static_pointer_cast<FirstTitleMainUI>(self.lock());
        if (window) {
            --*left;
            window->w_->time->setString(countdownText(*left));
        }
    };
    timer->TimerMgrFunc = [self](int) {
        if (auto window = self.lock()) {
            window->close();
        }
    };
    timer_ = TimerMgr::SetTimer(timer);
}

void FirstTitleMainUI::claimResult(const pkt::SC_FirstChargeLingQu& reply) {
    // Code 1 leaves the button up for another try, code 0 swaps it for the mark and shows the
    // award, and other codes hide both.
    w_->claim->setVisible(reply.errorcode == 1);
    w_->claimed->setVisible(reply.errorcode == 0);
    if (reply.errorcode == 0) {
        showUI(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{.rewards = {CommonAwardTips::make(
                                         reply.etype, static_cast<int>(reply.defineid), reply.num)}});
    }
}
