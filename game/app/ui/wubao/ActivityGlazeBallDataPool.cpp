/*
 * Keeps one shared pool current from server replies and a timer. A main reply replaces the points,
 * flag, times and wheel, then starts the countdown if the flag asks for it; a ranking reply
 * replaces one list and the player's place in it. Each timer step lowers the two countdowns, and
 * changes go out as events that listeners can answer by reading the pool.
 */
#include "app/ui/wubao/ActivityGlazeBallDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/helper/TopButtonEvents.h"
#include "app/ui/wubao/GlazeBallEvents.h"
#include "app/ui/wubao/GlazeBallTables.h"

#include <algorithm>
#include <any>

namespace {

constexpr std::uint8_t kClosed = 0;
constexpr std::uint8_t kCounting = 1;
constexpr std::uint8_t kOpenWithoutCount = 2;
constexpr std::uint8_t kOrdinaryRanking = 1;
constexpr std::uint8_t kEliteRanking = 2;

std::int64_t drawPoints(std::int64_t row) {
    const BallRow* found = gamedata::loader().row<BallRow>(row);
    return found != nullptr ? found->jifen : 0;
}

}  // namespace

ActivityGlazeBallDataPool& ActivityGlazeBallDataPool::get() {
    static ActivityGlazeBallDataPool instance;
    return instance;
}

void ActivityGlazeBallDataPool::setInfoData(const pkt::SC_BallMian& reply) {
    // Cleared first, so a slot missing from the new reply does not keep its old reward.
    wheel_.clear();
    points_ = reply.jifensorce;
    openFlag_ = reply.openflag;
    secondsToEnd_ = reply.opentime;
    // An opentime of 90000 shows 3600; one of 50000 is already inside the settlement and is held
    // at 0, not below.
    shownSeconds_ = std::max<std::int64_t>(0, secondsToEnd_ - kSettlementSeconds);
    if (reply.jihuostate == 1) {
        chest_ = true;
    }
    for (const pkt::Onepos& slot : reply.posList) {
        wheel_[slot.pos] = slot.reward;
    }
    if (openFlag_ == kClosed) {
        closeEvent();
    } else if (openFlag_ == kCounting) {
        startTimer();
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
    } else if (openFlag_ == kOpenWithoutCount) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
    }
}

void ActivityGlazeBallDataPool::closeEvent() {
    EventManager::sendEvent(EVT::GLAZEBALL_CLOSE);
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
}

void ActivityGlazeBallDataPool::upateJifen(std::size_t results) {
    if (results == 1) {
        points_ += static_cast<std::uint32_t>(drawPoints(GlazeBallTables::kSingleDraw));
        return;
    }
    // Ten results, or none from a server that sent an empty success: the ten draw's points and the chest.
    points_ += static_cast<std::uint32_t>(drawPoints(GlazeBallTables::kTenDraw));
    chest_ = true;
}

// Gives a place counted from 1 by the list's order: a match at index 4 returns 5. 0 means the
// player is not in the list, which setRankData() relies on.
int ActivityGlazeBallDataPool::ownPlace(const std::vector<pkt::FiveBaoLiuLISort>& list) {
    const std::string me = PlayerData::get().getPalyerId();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].playerid == me) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void ActivityGlazeBallDataPool::setRankData(const pkt::SC_FiveBaoLiuLISort& reply) {
    // Only the ordinary ranking sends events, after its list and place are stored; the elite one
    // is stored silently. The first event also needs the player to be placed.
    if (reply.utype == kOrdinaryRanking) {
        normalList_ = reply.FiveBaoLiuLISortList;
        normalRank_ = ownPlace(normalList_);
        if (normalRank_ > 0) {
            EventManager::sendEvent(EVT::GLAZEBALL_UPDATE_RANK);
        }
        EventManager::sendEvent(EVT::GLAZEBALL_UPDATE_RANKUI);
    } else if (reply.utype == kEliteRanking) {
        highList_ = reply.FiveBaoLiuLISortList;
        highRank_ = ownPlace(highList_);
    }
}

void ActivityGlazeBallDataPool::updateTime() {
    bool shownChanged = false;
    if (shownSeconds_ > 0) {
        --shownSeconds_;
        shownChanged = true;
    } else {
        // Reached once the shown countdown is 0: with 86401 seconds left it drops to 0 on the
        // first step and the flag changes on the next. On the step that reaches the end, kClosed
        // below overrides this.
        openFlag_ = kOpenWithoutCount;
    }
    if (secondsToEnd_ > 0) {
        --secondsToEnd_;
        if (secondsToEnd_ <= 0) {
            closeEvent();
            openFlag_ = kClosed;
        }
    }
    if (shownChanged) {
        EventManager::sendEvent(EVT::GLAZEBALL_UPDATE_TIME);
    }
}

void ActivityGlazeBallDataPool::startTimer() {
    // Two timers would both call updateTime() and run the countdown at double speed, so the old
    // one goes first.
    TimerMgr::KillTimerMgr(timer_);
    timer_ = 0;
    auto timer = TimerData::create();
    timer->elapse = static_cast<double>(secondsToEnd_);
    timer->TimerMgrFrameFunc = [](int, double) { ActivityGlazeBallDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

bool ActivityGlazeBallDataPool::timerRunning() const {
    // The handle alone does not prove the timer still exists, so the manager is asked as well.
    return timer_ != 0 && TimerMgr::GetTimerByHand(timer_) != nullptr;
}

void ActivityGlazeBallDataPool::reset() {
    // Must come before the assignment, which sets timer_ back to 0 and would lose the handle of a
    // running timer.
    TimerMgr::KillTimerMgr(timer_);
    *this = ActivityGlazeBallDataPool();
}

HG_REGISTER_POOL("ActivityGlazeBallDataPool", [] { ActivityGlazeBallDataPool::get().reset(); });
