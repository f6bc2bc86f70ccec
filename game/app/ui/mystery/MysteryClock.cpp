/*
 * Counts a play time and a claim time down by one per tick and reports each end as a flag. arm
 * runs a callback on a timer until stop kills it.
 */
#include "app/ui/mystery/MysteryClock.h"

#include "app/global/TimerMgr.h"
#include "app/ui/mystery/MysteryTypes.h"

MysteryClock::Tick MysteryClock::tick() {
    Tick tick;
    if (play_ > 0) {
        --play_;
        tick.running = true;
        tick.playEnded = play_ == 0;
    } else {
        // Below zero play_ measures the time since play ended. With kSettleSeconds at 2, settled
        // is true on the second tick after the end and on no later one.
        --play_;
        tick.settled = play_ == -Mystery::kSettleSeconds;
    }
    if (claim_ > 0) {
        --claim_;
        tick.running = true;
        tick.claimEnded = claim_ == 0;
    }
    return tick;
}

void MysteryClock::arm(std::function<void()> perSecond) {
    // Kills an earlier timer first, so arming twice does not leave two running.
    stop();
    auto timer = TimerData::create();
    timer->elapse = Mystery::kTimerLife;
    timer->TimerMgrFrameFunc = [perSecond = std::move(perSecond)](int, double) { perSecond(); };
    timer_ = TimerMgr::SetTimer(timer);
}

void MysteryClock::stop() {
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
}

bool MysteryClock::armed() const {
    // A stored handle is not enough: the timer must still exist in TimerMgr.
    return timer_ != 0 && TimerMgr::GetTimerByHand(timer_) != nullptr;
}
