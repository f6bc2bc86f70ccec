#include "app/ui/FirstTitle/FirstTitleMainUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/EnterMainCall.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <cstdio>
#include <memory>

HG_REGISTER_WINDOW(FirstTitleMainUI);

void SendTheFirstCharge() {
    SendGamePacket(pkt::CS_TheFirstCharge{}, awaits<pkt::SC_TheFirstCharge>);
}

void RecvSC_TheFirstCharge(const pkt::SC_TheFirstCharge& reply) {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{FirstTitleMainUI::kTopButton, reply.openflag == 1});
    EventManager::sendEvent(evt::FIRSTTITLE_REFRESH{reply});
    if (reply.state == 1) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_FirstTitleMainUI});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_FirstTitleMainUI});
    }
}

void SendCS_FirstChargeLingQu() {
    SendGamePacket(pkt::CS_FirstChargeLingQu{}, awaits<pkt::SC_FirstChargeLingQu>);
}

void RecvSC_FirstChargeLingQu(const pkt::SC_FirstChargeLingQu& reply) {
    EventManager::sendEvent(evt::FIRSTTITLE_GET{reply});
}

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
    w_->claimed->setVisible(false);
    w_->claim->setVisible(false);
    binder.onClick("//Panel_4", [this] { close(); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_click_continue"));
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
    w_->claim->setVisible(reply.state == 1);
    w_->claimed->setVisible(reply.state == 2);
    if (reply.state != 0) {
        return;
    }
    stopCountdown();
    if (reply.opentime == 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = reply.opentime;
    auto left = std::make_shared<std::int64_t>(reply.opentime);
    std::weak_ptr<GameUI> self = weak_from_this();
    timer->TimerMgrFrameFunc = [self, left](int, const std::any&, double) {
        auto window = std::static_pointer_cast<FirstTitleMainUI>(self.lock());
        if (window) {
            --*left;
            window->w_->time->setString(countdownText(*left));
        }
    };
    timer->TimerMgrFunc = [self](int, const std::any&) {
        if (auto window = self.lock()) {
            window->close();
        }
    };
    timer_ = TimerMgr::SetTimer(timer);
}

void FirstTitleMainUI::claimResult(const pkt::SC_FirstChargeLingQu& reply) {
    w_->claim->setVisible(reply.errorcode == 1);
    w_->claimed->setVisible(reply.errorcode == 0);
    if (reply.errorcode == 0) {
        showUI(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{.rewards = {CommonAwardTips::make(
                                         reply.etype, static_cast<int>(reply.defineid), reply.num)}});
    }
}

namespace {

void firstTitleLoad() {
    ScriptPacketManager::RegistScriptPacket(RecvSC_TheFirstCharge);
    ScriptPacketManager::RegistScriptPacket(RecvSC_FirstChargeLingQu);
    EnterMainCall::replace("SendTheFirstCharge", SendTheFirstCharge);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/FirstTitle/FirstTitleMainUI", firstTitleLoad);
