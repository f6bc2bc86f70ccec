/*
 * Holds the tower's last known state and runs its countdown. A state reply replaces the fields,
 * and an open tower starts a timer whose callback counts down, announces each step and finally
 * announces the close. A claim is remembered when sent and settled when answered. The timer
 * callbacks reach the pool through its single instance, so they stay valid across a reset.
 */
#include "app/ui/energyTower/energyTowerDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/energyTower/DrawLineEvents.h"
#include "app/ui/helper/TopButtonEvents.h"

#include <algorithm>
#include <any>

energyTowerDataPool& energyTowerDataPool::get() {
    static energyTowerDataPool pool;
    return pool;
}

void energyTowerDataPool::setInfoData(const pkt::SC_DrawLineMainRet& state) {
    openflag_ = state.openflag;
    points_ = state.point;
    // What is kept is the time left, not the end: an end of 1000 at server time 940 leaves 60. It
    // may be negative when the end has passed, and startTimer then starts nothing.
    remaining_ = static_cast<std::int64_t>(state.endtime) - GlobalFun::getServerTime();
    claimed_ = state.rewardid;
    // A flag other than 0 or 1 is stored but sends no event and leaves the timer as it is.
    if (state.openflag == 0) {
        EventManager::sendEvent(EVT::DRAWLINE_CLOSE);
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
    } else if (state.openflag == 1) {
        startTimer();
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
    }
}

void energyTowerDataPool::startTimer() {
    // The old timer goes first; two running at once would count remaining_ down twice as fast. An
    // id of 0 stands for no timer.
    TimerMgr::KillTimerMgr(timer_);
    timer_ = 0;
    if (remaining_ <= 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = static_cast<double>(remaining_);
    timer->TimerMgrFrameFunc = [](int, double) { energyTowerDataPool::get().updateTime(); };
    timer->TimerMgrFunc = [](int) { energyTowerDataPool::get().timer_ = 0; };
    timer_ = TimerMgr::SetTimer(timer);
}

// Takes one off per call. The call that goes from 1 to 0 announces the close and sends no time
// update, so listeners of the update see a positive value.
void energyTowerDataPool::updateTime() {
    if (remaining_ > 0) {
        --remaining_;
    }
    if (remaining_ <= 0) {
        EventManager::sendEvent(EVT::DRAWLINE_CLOSE);
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
        openflag_ = 0;
        return;
    }
    EventManager::sendEvent(EVT::DRAWLINE_UPDATE_TIME);
}

bool energyTowerDataPool::isClaimed(std::int64_t box) const {
    return std::any_of(claimed_.begin(), claimed_.end(), [box](std::uint8_t id) { return id == box; });
}

void energyTowerDataPool::setRewardID(std::uint8_t box) {
    if (!isClaimed(box)) {
        claimed_.push_back(box);
    }
}

void energyTowerDataPool::claimAnswered(bool granted) {
    // An answer with no claim waiting adds nothing. The waiting box is forgotten either way, so a
    // later answer can't grant it.
    if (granted && pendingClaim_) {
        setRewardID(*pendingClaim_);
    }
    pendingClaim_.reset();
}

void energyTowerDataPool::reset() {
    // Must come before the assignment, which sets timer_ to 0 and would lose the id of a timer
    // still running.
    TimerMgr::KillTimerMgr(timer_);
    *this = energyTowerDataPool();
}

HG_REGISTER_POOL("energyTowerDataPool", [] { energyTowerDataPool::get().reset(); });
