/*
 * Carries the online time forward between the server's reports and tells the screens about it by
 * events. A report without an error code goes to `startRun`, which stores it, rebuilds the claimed
 * flags and, while gifts remain, lets `run` start the timer. Each tick then moves one second from
 * `left_` to `onlineSec_` and sends the new time. `isOpenCC` repeats `run` from the stored report.
 * Claim replies change no state here; they become a success or a failure event.
 */
#include "app/ui/activity/ChargeCardDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/OnlineRewardPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/SignInTables.h"

#include "engine/base/Log.h"

namespace {

constexpr double kTimerLife = 86400;
constexpr std::int64_t kTextCardRefused = 112302;

}  // namespace

ChargeCardDataPool& ChargeCardDataPool::get() {
    static ChargeCardDataPool pool;
    return pool;
}

// The index counts from 1 and the row's time is in minutes: a time of 10 gives 600 seconds.
std::int64_t ChargeCardDataPool::giftSeconds(int index) {
    const auto gifts = SignInTables::onlineGifts();
    if (index < 1 || static_cast<std::size_t>(index) > gifts.size()) {
        return 0;
    }
    return gifts[static_cast<std::size_t>(index - 1)]->time * 60;
}

// `claimed_` has one entry more than there are gifts, so the gift number is used directly as the
// index and entry 0 stays unused.
bool ChargeCardDataPool::getDataList(int index) const {
    return index >= 1 && index <= kGifts && claimed_[static_cast<std::size_t>(index)];
}

void ChargeCardDataPool::setDataList(int index) {
    if (index >= 1 && index <= kGifts) {
        claimed_[static_cast<std::size_t>(index)] = true;
    }
}

// The flags are cleared first so that no claim from an earlier report lingers. The run is open
// while the number of claimed gifts differs from the number of table rows: with six rows, a list
// of five keeps it open and a list of six closes it and stops the timer.
void ChargeCardDataPool::startRun(const pkt::SC_OnlineReward& report) {
    claimed_ = {};
    report_ = report;
    open_ = report.GetList.size() != SignInTables::onlineGifts().size();
    if (!open_) {
        stopTimer();
        EventManager::sendEvent(evt::ONLINEGIFT_ICON{false});
        return;
    }
    for (const std::uint32_t index : report.GetList) {
        setDataList(static_cast<int>(index));
    }
    run();
}

void ChargeCardDataPool::run() {
    EventManager::sendEvent(evt::ONLINEGIFT_ICON{true});
    onlineSec_ = report_ ? report_->OnlineSec : 0;
    for (const std::uint32_t index : report_ ? report_->GetList : std::vector<std::uint32_t>{}) {
        setDataList(static_cast<int>(index));
    }
    const auto gifts = SignInTables::onlineGifts();
    // The last row's time stands for the whole run, so the rows must be in rising order of time.
    // With 120 minutes in the last row and 7000 seconds online, 200 are left; with 8000 online
    // `left_` is -800 and the first tick stops the timer.
    const std::int64_t total = gifts.empty() ? 0 : gifts.back()->time * 60;
    left_ = total - onlineSec_;
    startTimer();
}

void ChargeCardDataPool::isOpenCC() {
    if (open_) {
        run();
    } else {
        EventManager::sendEvent(evt::ONLINEGIFT_ICON{false});
    }
}

void ChargeCardDataPool::startTimer() {
    // The old timer goes first; two running at once would count each second twice.
    stopTimer();
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { ChargeCardDataPool::get().tick(); };
    timer_ = TimerMgr::SetTimer(timer);
}

void ChargeCardDataPool::stopTimer() {
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
}

// `onlineSec_` and `left_` change together, so their sum stays the run's total. The tick that
// brings `left_` to 0 still sends its event; the one after it stops the timer.
void ChargeCardDataPool::tick() {
    if (left_ > 0) {
        --left_;
        ++onlineSec_;
        EventManager::sendEvent(evt::ONLINEGIFT_CHANGEBTN{onlineSec_});
    } else {
        stopTimer();
    }
}

void ChargeCardDataPool::reset() {
    // This must come before the assignment, which sets `timer_` to 0 and would lose the number
    // needed to end the timer.
    stopTimer();
    *this = ChargeCardDataPool();
}

void send_CS_OnlineRewardGet(std::uint32_t index) {
    SendGamePacket(pkt::CS_OnlineRewardGet{index}, awaits<pkt::SC_OnlineRewardGet>);
}

void Recv_SC_OnlineReward(const pkt::SC_OnlineReward& report) {
    // The button is hidden first and comes back through `run` if gifts remain. After an error code
    // it stays hidden, while the stored report and the count are kept.
    EventManager::sendEvent(evt::ONLINEGIFT_ICON{false});
    if (report.errorcode != 0) {
        engine::log::info("online gift: the server's report carries code {}; the last state stays",
                          report.errorcode);
        return;
    }
    ChargeCardDataPool::get().startRun(report);
}

void Recv_SC_OnlineRewardGet(const pkt::SC_OnlineRewardGet& reply) {
    if (reply.errorcode == 0) {
        EventManager::sendEvent(EVT::ONLINEGIFT_CHARGEBACK);
        return;
    }
    engine::log::info("online gift: the server refused the claim (code {})", reply.errorcode);
    GlobalFun::showTips(kTextCardRefused);
    // Lifts the window's claim block, so the player can press again after a refusal.
    EventManager::sendEvent(EVT::ONLINEGIFT_CHARGEFAIL);
}

namespace {

void loadChargeCardPool() {
    ScriptPacketManager::RegistScriptPacket(Recv_SC_OnlineReward);
    ScriptPacketManager::RegistScriptPacket(Recv_SC_OnlineRewardGet);
    EnterMainCall::replace("ChargeCardDataPool.isOpenCC", [] { ChargeCardDataPool::get().isOpenCC(); });
    MainSceneExit::keepForReconnect("ChargeCardDataPool", [] { ChargeCardDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ChargeCardDataPool", loadChargeCardPool);
HG_REGISTER_POOL("ChargeCardDataPool", [] { ChargeCardDataPool::get().reset(); });
