/*
 * Keeps the gifts' state and turns server messages into notices for the page. A state message with
 * a trigger time rebuilds the gift list, then the countdowns, then registers the activity page.
 * Record pushes and claim replies change single records and send a redraw event, and the timer
 * callback counts the unlock times down between states. List order, red point and countdowns all
 * derive from the same stored state, so that state has to be stored first.
 */
#include "app/ui/timeGift/TimeGiftDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/TimeGiftPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/timeGift/TimeGiftEvents.h"
#include "app/ui/timeGift/TimeGiftLotteryUI.h"
#include "app/ui/timeGift/TimeGiftMainUI.h"
#include "app/ui/timeGift/TimeGiftWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>

TimeGiftDataPool& TimeGiftDataPool::get() {
    static TimeGiftDataPool pool;
    return pool;
}

// The list holds plain pointers to rows that the config loader owns, so it is valid only while the
// loaded table keeps those rows. The loaded flag is set before sorting because sortConfig returns
// at once without it.
void TimeGiftDataPool::initConfigData() {
    gifts_.clear();
    for (const auto& [key, row] : gamedata::loader().table<BeginnerGiftRow>().rows()) {
        gifts_.push_back(row.get());
    }
    loaded_ = true;
    sortConfig();
}

void TimeGiftDataPool::sortConfig() {
    if (!loaded_) {
        return;
    }
    // A gift is finished only when both halves are claimed; one without a record counts as
    // unfinished.
    auto finished = [this](const BeginnerGiftRow* row) {
        const pkt::S2C_BeginnerGiftRecord* record = getRecordByID(row->DefineID);
        return record != nullptr && record->Normal > 0 && record->Charge > 0;
    };
    // Unfinished gifts come first, and each group runs by rising id: with gifts 1, 2, 3 and gift 1
    // finished, the order becomes 2, 3, 1.
    std::stable_sort(gifts_.begin(), gifts_.end(), [&](const BeginnerGiftRow* a, const BeginnerGiftRow* b) {
        const bool doneA = finished(a);
        const bool doneB = finished(b);
        if (doneA != doneB) {
            return !doneA;
        }
        return a->DefineID < b->DefineID;
    });
}

// Searches the table itself and not the sorted list, so it needs no earlier initConfigData. An
// unknown id gives null, which callers must check.
const BeginnerGiftRow* TimeGiftDataPool::getConfigInfo(std::int64_t defineId) {
    for (const auto& [key, row] : gamedata::loader().table<BeginnerGiftRow>().rows()) {
        if (row->DefineID == defineId) {
            return row.get();
        }
    }
    return nullptr;
}

// The order matters: sorting reads the records just stored, the countdowns walk the sorted list,
// and registering the page evaluates the red point from both. With a trigger time of 0 the state
// is stored, but the list and the countdowns stay as they were.
void TimeGiftDataPool::setInfoData(const pkt::S2C_BeginnerGiftData& state) {
    info_ = state;
    if (state.TriggerTime > 0) {
        initConfigData();
        initCDList();
        regTimeGiftMain();
    }
}

// The pointer leads into the stored record vector, so it must not be held across a new state or an
// appended record.
const pkt::S2C_BeginnerGiftRecord* TimeGiftDataPool::getRecordByID(std::int64_t defineId) const {
    if (!info_) {
        return nullptr;
    }
    for (const pkt::S2C_BeginnerGiftRecord& record : info_->Record) {
        if (record.DefineID == defineId) {
            return &record;
        }
    }
    return nullptr;
}

void TimeGiftDataPool::updateInfoData(const pkt::S2C_BeginnerGiftRecord& pushed) {
    if (!info_) {
        // Nothing to append to before a state; the state that follows carries the record.
        engine::log::info("beginner gifts: record of gift {} before any state; dropped", pushed.DefineID);
        return;
    }
    bool found = false;
    for (pkt::S2C_BeginnerGiftRecord& record : info_->Record) {
        if (record.DefineID == pushed.DefineID) {
            record.Normal = pushed.Normal;
            record.Charge = pushed.Charge;
            record.ChargeValue = pushed.ChargeValue;
            found = true;
        }
    }
    if (!found) {
        info_->Record.push_back(pushed);
    }
    // Sent after the record is stored, since the page answers by drawing from the pool again.
    EventManager::sendEvent(evt::TIMEGIFT_UPDATEMODEL{pushed.DefineID});
}

void TimeGiftDataPool::receiveGetReward(const pkt::S2C_BeginnerGiftGetReward& reply) {
    if (reply.RetCode != 0 || !info_) {
        return;
    }
    // Marks only the half that was claimed and leaves the other half and ChargeValue alone.
    auto setHalf = [&reply](pkt::S2C_BeginnerGiftRecord& record) {
        if (reply.Charge == 0) {
            record.Normal = 1;
        } else {
            record.Charge = 1;
        }
    };
    bool found = false;
    for (pkt::S2C_BeginnerGiftRecord& record : info_->Record) {
        if (record.DefineID == reply.DefineID) {
            setHalf(record);
            found = true;
        }
    }
    if (!found) {
        // A gift without a record starts with both halves unclaimed, then gets the one just
        // claimed.
        pkt::S2C_BeginnerGiftRecord record{reply.DefineID, 0, 0, 0};
        setHalf(record);
        info_->Record.push_back(record);
    }
    EventManager::sendEvent(evt::TIMEGIFT_UPDATEMODEL{reply.DefineID});
    if (reply.Charge == 0) {
        if (const BeginnerGiftRow* row = getConfigInfo(reply.DefineID)) {
            std::vector<RewardEntry> rewards;
            for (const gamedata::RewardEntry& reward : row->NormalReward) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                        static_cast<int>(reward.DefineID), reward.Count));
            }
            openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        }
    } else if (lotterySum(reply.Mutiple)) {
        // The condition asks whether there is a sum, not whether it is above zero, so the draw 0,
        // 0, 0 still opens the window. The charge reward isn't listed here, because the lottery
        // window shows it when it ends.
        openWindow(eUI::UI_TimeGiftLotteryUI,
                   TimeGiftLotteryUI::Args{.gift = reply.DefineID, .numbers = reply.Mutiple});
    } else {
        // The draw's images exist for three digits only; any other answer is not shown.
        engine::log::error(
            "beginner gifts: lottery of gift {} came with {} numbers outside three digits; "
            "nothing is shown",
            reply.DefineID, reply.Mutiple.size());
    }
    TimeGift_checkShowRedPoint();
}

void TimeGiftDataPool::initCDList() {
    countdowns_.clear();
    if (!info_ || !loaded_) {
        return;
    }
    const std::int64_t now = GlobalFun::getServerTime();
    for (const BeginnerGiftRow* row : gifts_) {
        // Seconds left at this moment: trigger 1000, unlock 3600 and server time 2000 give 2600,
        // while server time 5000 gives -400. Zero and below mean unlocked.
        countdowns_.emplace_back(row->DefineID,
                                 static_cast<std::int64_t>(info_->TriggerTime) + row->UnlockTime - now);
    }
}

// A gift without a countdown also gives 0 and so reads as unlocked.
std::int64_t TimeGiftDataPool::getCD(std::int64_t defineId) const {
    for (const auto& [gift, seconds] : countdowns_) {
        if (gift == defineId) {
            return seconds;
        }
    }
    return 0;
}

void TimeGiftDataPool::startTimer() {
    // Runs at every entry to the main scene; a previous timer left alive would take a second step
    // off the countdowns each time.
    TimerMgr::KillTimerMgr(timer_);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { TimeGiftDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

// Each call takes one off every running countdown without reading the clock, so the values are
// right only if the calls come once a second. The step from 1 to 0 sends both events, and later
// calls skip the gift. Handlers must not rebuild the countdown list, because this loop is still
// walking it.
void TimeGiftDataPool::updateTime() {
    for (auto& [gift, seconds] : countdowns_) {
        if (seconds <= 0) {
            continue;
        }
        --seconds;
        EventManager::sendEvent(evt::TIMEGIFT_UPDATECD{gift, seconds});
        if (seconds == 0) {
            EventManager::sendEvent(evt::TIMEGIFT_UPDATEMODEL{gift});
        }
    }
}

bool TimeGiftDataPool::checkRedPoint() const {
    if (!info_ || !loaded_) {
        return false;
    }
    for (const BeginnerGiftRow* row : gifts_) {
        if (getCD(row->DefineID) > 0) {
            continue;
        }
        const pkt::S2C_BeginnerGiftRecord* record = getRecordByID(row->DefineID);
        // Either unclaimed half is enough, and ChargeValue plays no part: an unlocked gift with
        // its normal half taken and nothing charged still counts.
        if (record == nullptr || record->Normal == 0 || record->Charge == 0) {
            return true;
        }
    }
    return false;
}

// The numbers 3, 4, 5 give 12, and 0, 0, 0 give a valid 0. Two numbers, or a 10 among three, give
// nothing. The largest sum is 27.
std::optional<std::int64_t> TimeGiftDataPool::lotterySum(const std::vector<std::uint32_t>& numbers) {
    if (numbers.size() != kLotteryNumbers) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (const std::uint32_t number : numbers) {
        if (number > kLotteryDigitMax) {
            return std::nullopt;
        }
        sum += number;
    }
    return sum;
}

// The timer is killed first, because the fresh pool assigned over this one wipes the id needed to
// stop it.
void TimeGiftDataPool::reset() {
    TimerMgr::KillTimerMgr(timer_);
    *this = TimeGiftDataPool();
}

HG_REGISTER_POOL("TimeGiftDataPool", [] { TimeGiftDataPool::get().reset(); });
