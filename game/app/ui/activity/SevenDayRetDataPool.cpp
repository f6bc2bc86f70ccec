/*
 * Holds the latest event record from the server and turns changes to it into events for the
 * window, the top button and the red point. Packets enter through the three `on...` handlers,
 * which update the record before sending an event, so listeners read the new values. A timer,
 * rearmed on each entry to the main scene, drives the countdown and the red point. All state sits
 * in one static object that `reset` replaces.
 */
#include "app/ui/activity/SevenDayRetDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/SevenReturnPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/ActivityEvents.h"

#include <vector>

namespace SevenDayRetDataPool {
namespace {

struct State {
    std::optional<pkt::SC_OpenSevenReturnUnbindUI> record;
    // The button is shown by the first open record only; later ones wait for the next entry to the main
    // scene.
    bool buttonShown = false;
    int timer = 0;
};

State& state() {
    static State held;
    return held;
}

// The time event goes out even without a record, so listeners have to check for one themselves.
void tick() {
    EventManager::sendEvent(EVT::UPDATE_SEVENDAY_TIME);
    if (!state().record) {
        return;
    }
    // The red point covers the claim period, both ends included. With `endtime` 1000 and
    // `encendtime` 2000, server time 1500 gives -500 and 500 and opens it; 2001 gives a claim time
    // of -1 and closes it.
    if (spendLeft() <= 0 && claimLeft() >= 0) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_QiRiFanZhuan});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_QiRiFanZhuan});
    }
}

void onEnterMain(const EventArgs&) {
    SevenDayRetRewardTimer();
}

void load() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_OpenSevenReturnUnbindUI& msg) { onRecord(msg); });
    RegistScriptPacket([](const pkt::SC_SynConsumeUnbindNum& msg) { onSpent(msg); });
    RegistScriptPacket([](const pkt::SC_GetSevenRewardRet& msg) { onClaimReply(msg); });
    static const EventHandler enterMain(onEnterMain);
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    EnterMainCall::replace("check_SevenDayRetIsOpen", check_SevenDayRetIsOpen);
    MainSceneExit::keepForReconnect("SevenDayRetDataPool", reset);
}

}  // namespace

const std::optional<pkt::SC_OpenSevenReturnUnbindUI>& getSevenDayRetData() {
    return state().record;
}

void check_SevenDayRetIsOpen() {
    if (const auto& record = state().record) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, record->open == 1});
    }
}

void getCS_GetSevenReward() {
    SendGamePacket(pkt::CS_GetSevenReward{});
}

void SevenDayRetRewardTimer() {
    // The old timer has to go first, or each entry to the main scene would add another one ticking
    // beside it.
    TimerMgr::KillTimerMgr(state().timer);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { tick(); };
    state().timer = TimerMgr::SetTimer(timer);
}

// Widened to 64 bits before the subtraction, so an end that has passed comes out negative. The 0
// returned without a record looks like a period just over, hence the separate record checks in
// `tick` and the window.
std::int64_t spendLeft() {
    const auto& record = state().record;
    return record ? static_cast<std::int64_t>(record->endtime) - GlobalFun::getServerTime() : 0;
}

std::int64_t claimLeft() {
    const auto& record = state().record;
    return record ? static_cast<std::int64_t>(record->encendtime) - GlobalFun::getServerTime() : 0;
}

void onRecord(const pkt::SC_OpenSevenReturnUnbindUI& record) {
    State& held = state();
    held.record = record;
    // A record with another `open` value is stored but sends no button event here;
    // `check_SevenDayRetIsOpen` passes that state on.
    if (record.open == 1 && !held.buttonShown) {
        held.buttonShown = true;
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
    }
}

void onSpent(const pkt::SC_SynConsumeUnbindNum& spent) {
    auto& record = state().record;
    if (!record) {
        return;
    }
    record->costUnbind = spent.costUnbind;
    EventManager::sendEvent(EVT::UPDATE_SEVENDAY_RET_UI);
}

// The reply brings no amount that is used here: the award is worked out from the stored spending,
// so 1259 spent shows 125. `isget` drops to 0 before the event so that the window redraws as
// claimed.
void onClaimReply(const pkt::SC_GetSevenRewardRet& reply) {
    auto& record = state().record;
    if (reply.errorcode != 0 || !record) {
        return;
    }
    record->isget = 0;
    EventManager::sendEvent(EVT::UPDATE_SEVENDAY_BUTTON_STATE);
    const std::vector<RewardEntry> rewards{
        CommonAwardTips::make(static_cast<int>(RewardType::unbind), 0, returnAmount(record->costUnbind))};
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

void reset() {
    // The timer id lives in the state, so it must be killed before the state is replaced;
    // afterwards the id would be lost and the timer would run on.
    TimerMgr::KillTimerMgr(state().timer);
    state() = State{};
}

}  // namespace SevenDayRetDataPool

HG_REGISTER_POOL("SevenDayRetDataPool", [] { SevenDayRetDataPool::reset(); });
HG_REGISTER_MODULE("app/ui/activity/SevenDayRetDataPool", SevenDayRetDataPool::load);
