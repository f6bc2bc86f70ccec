/*
 * Keeps the arena's state in one shared pool and turns server replies into the records the windows
 * read. Numbers that arrive as doubles pass through wholePart before they are stored, and rewards
 * are looked up from the rank, not taken from the reply. The server boss adds a countdown:
 * setLookDownData stores the rest seconds and starts a timer, whose steps call updateTime until
 * they reach 0. The timer callbacks go through get(), so they hold no pointer of their own.
 */
#include "app/ui/arena/ArenaDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/public/RankedArenaPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A hostile server may send any double: an infinity counts as nothing, a finite value saturates.
std::int64_t wholePart(double value) {
    // isfinite is false for NaN as well, so NaN also becomes 0.
    return std::isfinite(value) ? engine::saturatingWhole(value) : 0;
}

}  // namespace

ArenaDataPool& ArenaDataPool::get() {
    static ArenaDataPool pool;
    return pool;
}

ArenaRewardList ArenaDataPool::rewardOf(std::uint32_t rank) {
    ArenaRewardList rewards;
    // A rank outside the reward bands has no value here, and the list stays empty.
    if (const auto band = GlobalFun::getRankingListReward(rank)) {
        for (const gamedata::RewardEntry& entry : *band) {
            rewards.push_back({entry.DefineID, entry.RewardType, entry.Count});
        }
    }
    return rewards;
}

void ArenaDataPool::updateObjectList(const pkt::S2C_ArenaPlayerList& reply, const std::string& playerGuid) {
    objects_.clear();
    for (const pkt::ArenaPlayerInfo& player : reply.List) {
        ArenaObject object;
        object.guid = player.PlayerID;
        object.id = player.Model;
        object.job = player.Job;
        object.icon = player.Icon;
        object.color = player.Color;
        object.rank = player.Rank;
        object.name = player.Name;
        object.level = player.Level;
        object.isRobot = player.Robot;
        object.bind = player.Bind;
        object.fight = player.Power;
        object.wing = player.wing;
        objects_.push_back(object);
        // An empty guid matches no entry. If the own entry isn't in the list, the own record keeps
        // its earlier values.
        if (!playerGuid.empty() && object.guid == playerGuid) {
            ArenaDataInfo own;
            own.myCount = object.rank;
            own.fightCost = kFightCost;
            own.rewardList = rewardOf(object.rank);
            setDataInfo(own);
        }
    }
}

// Copies field by field, because updateObjectList passes a record whose maxCount is 0; assigning
// it whole would wipe the best rank.
void ArenaDataPool::setDataInfo(const ArenaDataInfo& info) {
    info_.myCount = info.myCount;
    info_.fightCost = info.fightCost;
    info_.rewardList = info.rewardList;
}

void ArenaDataPool::updateRankingList(const pkt::SC_GetSortData& reply) {
    rankingList_.clear();
    for (const pkt::SortData& row : reply.sortlist) {
        ArenaRankEntry entry;
        entry.guid = row.playerid;
        // The rank arrives as a double: 12.7 becomes 12, and a negative value is raised to 0
        // before the cast, which would otherwise wrap it to a huge rank.
        entry.rank = static_cast<std::uint32_t>(std::max<std::int64_t>(0, wholePart(row.value)));
        entry.name = row.name;
        entry.faction = row.faction;
        entry.job = row.job;
        entry.color = row.color;
        entry.level = row.level;
        entry.icon = row.icon;
        entry.avatarbox = row.avatarbox;
        entry.rewards = rewardOf(entry.rank);
        rankingList_.push_back(std::move(entry));
    }
}

void ArenaDataPool::setLookDownData(const pkt::SC_LookDownService_Main& reply) {
    ArenaLookDownData record;
    static_cast<pkt::SC_LookDownService_Main&>(record) = reply;
    record.Hp = static_cast<double>(wholePart(reply.Hp));
    record.CurrentHp = std::max<std::int64_t>(0, wholePart(reply.SurplusBlood));
    lookDown_ = std::move(record);
    canTime_ = reply.cantime;
    // Sent after the record and the rest seconds are stored, so listeners read the new values.
    EventManager::sendEvent(EVT::LOOKDOWN_MAIN);
    if (canTime_ > 0) {
        startTimer();
    }
}

void ArenaDataPool::setSortList(const std::vector<pkt::LookDownServicetData>& list) {
    sortList_ = list;
    openWindow(eUI::UI_ArenaLookDownServiceRankUI);
}

void ArenaDataPool::setHurtData(const pkt::SC_LookDownService_Fight& reply) {
    hurt_ = wholePart(reply.dechp);
}

// The timer's life only bounds it: the step itself ends it when the rest seconds run out, so a rest longer
// than any fixed life is counted to the end.
void ArenaDataPool::startTimer() {
    // A running countdown is ended first; two timers at once would take the seconds off twice as
    // fast.
    stopTimer();
    auto timer = TimerData::create();
    // With 10 rest seconds the life is 12, so the tenth step ends the countdown before the life
    // does.
    timer->elapse = static_cast<double>(canTime_) + 2;
    timer->TimerMgrFrameFunc = [](int, double) { get().updateTime(); };
    timer->TimerMgrFunc = [](int handle) {
        // The handle is cleared only if it is still this timer's own, so an old timer's end can't
        // erase the handle of a newer one.
        if (get().timer_ == handle) {
            get().timer_ = 0;
        }
    };
    timer_ = TimerMgr::SetTimer(timer);
}

void ArenaDataPool::updateTime() {
    // The counter is unsigned, so a step at 0 must return here or it would wrap to a huge value.
    if (canTime_ == 0) {
        return;
    }
    --canTime_;
    EventManager::sendEvent(EVT::LOOKDOWNSERVICE_TIME);
    if (canTime_ == 0) {
        stopTimer();
    }
}

void ArenaDataPool::stopTimer() {
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
}

void ArenaDataPool::reset() {
    // Must come before the assignment, which sets the handle to 0 and would leave a running timer
    // that could no longer be stopped.
    stopTimer();
    *this = ArenaDataPool();
}

HG_REGISTER_POOL("ArenaDataPool", [] { ArenaDataPool::get().reset(); });
