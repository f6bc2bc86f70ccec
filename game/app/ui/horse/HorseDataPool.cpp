/*
 * Keeps the state of the horse race: countdowns, open flag, rates and the list of horses. A main
 * record from the server replaces that state in setBaseInfo, which also starts a timer; each tick
 * lowers the countdowns, works out the phase and tells listeners through events. When the ready
 * countdown ends, the pool asks the server for a new record.
 */
#include "app/ui/horse/HorseDataPool.h"
#include "app/public/HorseRacePacket.h"
#include "app/ui/horse/Horse.h"
#include "app/ui/horse/HorseEvents.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/horse/HorseMsg.h"

#include <any>

HorseDataPool& HorseDataPool::get() {
    static HorseDataPool instance;
    return instance;
}

namespace horse {

void showTopButton() {
    HorseDataPool::get().showHorse();
}

}  // namespace horse

// The horses must be refilled before updateHorseRank, which looks them up by id, and the open flag
// stored before showHorse, which sends it on.
void HorseDataPool::setBaseInfo(const pkt::SC_RacingMainRet& record) {
    readyCd_ = record.DistanceReadytime;
    endCd_ = record.DistanceEndtime;
    openFlag_ = record.OpenFlag;
    uplimit_ = record.Uplimit;
    jifen_ = record.jifen;
    rates_ = {record.Rate1, record.Rate2, record.Rate3, record.Rate4};
    horses_.clear();
    isBuy = false;
    for (const pkt::One_Horse& horse : record.TeamList) {
        isBuy = isBuy || horse.BuyFlag == 1;
        // The size is read before the push, so the first horse gets number 1.
        horses_.push_back(HorseRecord{horse, static_cast<int>(horses_.size()) + 1});
    }
    updatePhase();
    updateHorseRank(record.Rank);
    startTimer();
    showHorse();
    EventManager::sendEvent(EVT::HORSE_UPDATE_DATA);
}

// The ready countdown wins while both run. With both at 0, horseType keeps its last value.
void HorseDataPool::updatePhase() {
    if (readyCd_ > 0) {
        horseType = 0;
    } else if (endCd_ > 0) {
        horseType = 1;
    }
}

void HorseDataPool::showHorse() const {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, openFlag_ > 0});
}

void HorseDataPool::setHorseOpenFlag(std::int64_t flag) {
    openFlag_ = flag;
    showHorse();
}

// Returns the horse and its place in the list, counted from 1. The pointer leads into horses_, so
// it must not be kept across a setBaseInfo call, which clears the list.
std::optional<std::pair<HorseRecord*, int>> HorseDataPool::getHorseDataByID(std::uint16_t horseId) {
    for (std::size_t i = 0; i < horses_.size(); ++i) {
        if (horses_[i].Horse_Id == horseId) {
            return std::pair<HorseRecord*, int>{&horses_[i], static_cast<int>(i) + 1};
        }
    }
    return std::nullopt;
}

// A rank list of {7, 3} gives horse 7 rank 1 and horse 3 rank 2. Unknown ids are skipped, and
// horses not listed keep their rank.
void HorseDataPool::updateHorseRank(const std::vector<std::uint16_t>& rank) {
    for (std::size_t place = 0; place < rank.size(); ++place) {
        if (const auto found = getHorseDataByID(rank[place])) {
            found->first->rank = static_cast<int>(place) + 1;
        }
    }
}

void HorseDataPool::addHorseDistance(std::uint16_t horseId, std::uint32_t distance) {
    if (const auto found = getHorseDataByID(horseId)) {
        // The distance is a step to add, not a new total.
        found->first->Distance += distance;
    }
}

void HorseDataPool::setBuyOk() {
    isBuy = true;
    EventManager::sendEvent(EVT::HORSE_POUR);
}

void HorseDataPool::startTimer() {
    // Without this, a second record would leave two timers running and the countdowns would drop
    // twice as fast.
    TimerMgr::KillTimerMgr(timer_);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { HorseDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

bool HorseDataPool::timerRunning() const {
    return timer_ != 0 && TimerMgr::GetTimerByHand(timer_) != nullptr;
}

// Both countdowns drop in the same tick: 1 and 60 become 0 and 59, and updatePhase then moves
// horseType from 0 to 1.
void HorseDataPool::updateTime() {
    bool counted = false;
    if (readyCd_ > 0) {
        counted = true;
        if (--readyCd_ == 0) {
            sendRacingMain();
        }
    }
    if (endCd_ > 0) {
        counted = true;
        if (--endCd_ == 0) {
            EventManager::sendEvent(EVT::HORSE_END);
            EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
        }
    }
    updatePhase();
    // The tick that reaches 0 is still reported; later ticks with nothing left to count are
    // silent.
    if (counted) {
        EventManager::sendEvent(EVT::HORSE_UPDATECD);
    }
}

void HorseDataPool::reset() {
    // Must come first, because the assignment below overwrites the timer's handle.
    TimerMgr::KillTimerMgr(timer_);
    *this = HorseDataPool();
}

HG_REGISTER_POOL("HorseDataPool", [] { HorseDataPool::get().reset(); });
