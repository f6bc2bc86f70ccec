/*
 * Holds the fair's state from the server: whether it is open, the bought counts per stall and
 * position, and the countdowns for closing and for buffs. Server data enters through the setters,
 * two timers count down from there, and events tell the windows when to read the getters again.
 * End times become remaining times once, on arrival, and each tick then takes one off. The timers
 * reach the pool through get(), so the one static instance carries all the state.
 */
#include "app/ui/NightMarket/NightFairDataPool.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/NightFairPacket.h"
#include "app/ui/NightMarket/NightMarket.h"
#include "app/ui/NightMarket/NightMarketEvents.h"
#include "app/ui/helper/TopButtonEvents.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <any>

NightFairDataPool& NightFairDataPool::get() {
    static NightFairDataPool pool;
    return pool;
}

void NightFairDataPool::setInfo(const pkt::SC_NightFairMainRet& state) {
    // An end time already past gives 0 instead of a negative rest: with server time 1000, an end
    // of 1060 leaves 60 and an end of 990 leaves 0.
    closeCd_ =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(state.endtime) - GlobalFun::getServerTime());
    setBuyTimes(state.buycounts);
    open_ = state.nightopen;
    isOpenNight();
    if (open_) {
        startTimer();
    }
}

// Returns nothing: it announces the state in open_ by event, so open_ must be set before the call.
void NightFairDataPool::isOpenNight() const {
    if (open_) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
    } else {
        closeFair();
    }
}

void NightFairDataPool::closeFair() const {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
    EventManager::sendEvent(EVT::NIGHTFAIR_CLOSE);
}

void NightFairDataPool::setBuyTimes(const std::vector<pkt::NightFairBuyCount>& counts) {
    for (const pkt::NightFairBuyCount& count : counts) {
        // Stalls and positions count from 1. An entry outside the grid is logged and skipped, and
        // the rest of the list still applies.
        if (count.fairtype < 1 || count.fairtype > kFairTypes || count.position < 1 ||
            count.position > kPositions) {
            engine::log::error("NightFairDataPool: a bought count for stall {} position {} outside the grid",
                               count.fairtype, count.position);
            continue;
        }
        // Stall 1, position 1 lands in [0][0]. Cells the list does not name keep their earlier
        // count.
        bought_[count.fairtype - 1u][count.position - 1u] = count.count;
    }
}

void NightFairDataPool::setBuyCount(const pkt::NightFairBuyCount& count) {
    setBuyTimes({count});
    EventManager::sendEvent(evt::NIGHTFAIR_BUYBACK{count.position});
}

std::uint32_t NightFairDataPool::getTimeByPos(int fairType, int position) const {
    if (fairType < 1 || fairType > kFairTypes || position < 1 || position > kPositions) {
        return 0;
    }
    return bought_[static_cast<std::size_t>(fairType - 1)][static_cast<std::size_t>(position - 1)];
}

void NightFairDataPool::startTimer() {
    // The previous timer goes first; two running at once would take two off the countdown per
    // tick.
    TimerMgr::KillTimerMgr(closeTimer_);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { NightFairDataPool::get().updateTime(); };
    closeTimer_ = TimerMgr::SetTimer(timer);
}

void NightFairDataPool::updateTime() {
    // The tick that brings 1 down to 0 still reports a new time; the fair closes on the tick after
    // it.
    if (closeCd_ > 0) {
        --closeCd_;
        EventManager::sendEvent(EVT::NIGHTFAIR_UPDATETIME);
        return;
    }
    TimerMgr::KillTimerMgr(closeTimer_);
    closeTimer_ = 0;
    closeFair();
}

void NightFairDataPool::setBuffData(const std::vector<pkt::FairBuff>& buffs) {
    // The full list is kept because rebuildRunning works the remaining times out again from its
    // end times.
    buffs_ = buffs;
    const std::int64_t now = GlobalFun::getServerTime();
    buffLeft_.emplace();
    buffIds_.emplace();
    for (const pkt::FairBuff& buff : buffs) {
        // Not clamped: a buff that has already ended gets 0 or less and counts as expired on the
        // next tick.
        buffLeft_->push_back(static_cast<std::int64_t>(buff.endtime) - now);
        buffIds_->push_back(buff.defineid);
    }
    startBuffCDTimer();
}

void NightFairDataPool::startBuffCDTimer() {
    TimerMgr::KillTimerMgr(buffTimer_);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { NightFairDataPool::get().updateBuffCdTime(); };
    buffTimer_ = TimerMgr::SetTimer(timer);
}

bool NightFairDataPool::buffTimerRunning() const {
    // A handle alone is not proof, so the manager is also asked whether it still holds the timer.
    return buffTimer_ != 0 && TimerMgr::GetTimerByHand(buffTimer_) != nullptr;
}

void NightFairDataPool::updateBuffCdTime() {
    if (!buffLeft_ || buffLeft_->empty()) {
        return;
    }
    bool expired = false;
    for (std::size_t i = 0; i < buffLeft_->size(); ++i) {
        std::int64_t& left = (*buffLeft_)[i];
        if (left > 0) {
            --left;
            // The event carries the index from 1, as getCDTime takes it: element 0 is reported as
            // 1.
            EventManager::sendEvent(evt::NIGHTFAIR_BUFFTIME{static_cast<int>(i) + 1});
        } else {
            expired = true;
        }
    }
    // The rebuild waits until the loop is over because it replaces the vectors being walked. The
    // event follows it, so listeners read the new list.
    if (expired) {
        rebuildRunning();
        EventManager::sendEvent(EVT::UPDATE_FOODBUFF);
    }
}

// Keeps the buffs that still run by the server's clock, which also corrects any drift of the
// ticks. Later buffs move up: with 0 and 30 left, the second becomes index 1.
void NightFairDataPool::rebuildRunning() {
    const std::int64_t now = GlobalFun::getServerTime();
    buffLeft_.emplace();
    buffIds_.emplace();
    for (const pkt::FairBuff& buff : buffs_.value_or(std::vector<pkt::FairBuff>())) {
        const std::int64_t left = static_cast<std::int64_t>(buff.endtime) - now;
        if (left > 0) {
            buffLeft_->push_back(left);
            buffIds_->push_back(buff.defineid);
        }
    }
    // With nothing running, both lists become unset and the timer stops until setBuffData starts
    // it again.
    if (buffIds_->empty()) {
        buffLeft_.reset();
        buffIds_.reset();
        TimerMgr::KillTimerMgr(buffTimer_);
        buffTimer_ = 0;
    }
}

std::int64_t NightFairDataPool::getCDTime(int index) const {
    // An index outside the running buffs, or no list at all, reads as no time left.
    if (!buffLeft_ || index < 1 || static_cast<std::size_t>(index) > buffLeft_->size()) {
        return 0;
    }
    return (*buffLeft_)[static_cast<std::size_t>(index - 1)];
}

void NightFairDataPool::reset() {
    // Both timers are stopped while their handles are still known; the assignment below overwrites
    // the handles, and a timer left running would go on ticking the fresh pool.
    TimerMgr::KillTimerMgr(closeTimer_);
    TimerMgr::KillTimerMgr(buffTimer_);
    *this = NightFairDataPool();
}

HG_REGISTER_POOL("NightFairDataPool", [] { NightFairDataPool::get().reset(); });
