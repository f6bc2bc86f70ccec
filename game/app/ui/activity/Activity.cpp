/*
 * Forwards the activityCentre calls to the modules that hold the data, so callers need only the
 * public header. It keeps no activity state of its own; it also installs a hook for the arena's
 * result window at program start.
 */
#include "app/ui/activity/Activity.h"

#include "app/ui/activity/ActivityCommon.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityGoldDay.h"
#include "app/ui/activity/MonthCard.h"
#include "app/ui/fightend/Fightend.h"

namespace activityCentre {

const std::vector<ActivityListEntry>& activityList() {
    return ActivityDataPool::get().getActivityList();
}

void delActivityToList(std::int64_t id) {
    ActivityDataPool::get().delActivityToList(id);
}

void updateTipInfo(std::int64_t id, bool on) {
    ActivityDataPool::get().updateTipInfo(id, on);
}

void updateTipList(std::int64_t id) {
    ActivityDataPool::get().updateTipList(id);
}

bool inActivity(ActivityType kind) {
    return ActivityDataPool::get().inActivity(kind);
}

void goEvent(const pkt::ActivityOneItem* record) {
    ActivityCommon::goEvent(record);
}

bool goldDayOpen() {
    return ActivityGoldDay::get().openFlag;
}

bool goldDayRedPoint() {
    return ActivityGoldDay::get().showRedPoint;
}

bool cardBought(std::uint8_t kind) {
    return MonthCard::checkIsBuyed(kind);
}

bool cardCollected(std::uint8_t kind) {
    return MonthCard::checkIsCollect(kind);
}

void claimCard(std::uint8_t kind) {
    MonthCard::getReward(kind);
}

}  // namespace activityCentre

namespace {

// The arena's result window notes the double prestige while its activity runs.
[[maybe_unused]] const bool kFightEndHooksInstalled = [] {
    // The hook asks for the activity on each call, so its answer follows the current list and not
    // the state at installation.
    FightEndServices::get().arenaDoublePrestige = [] {
        return activityCentre::inActivity(ActivityType::ArenaFanBei);
    };
    // The value itself is unused; initialising the constant is what runs the installation.
    return true;
}();

}  // namespace
