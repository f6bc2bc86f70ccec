/*
 * Keeps the last pushed state of the draw and turns it into two signals for the rest of the
 * client: whether the top button shows and whether the red point is lit. A push replaces the whole
 * state, while draw and claim replies patch one field of it, and each of these paths ends in
 * showRedPoint, so the signals follow the data. Until the first push, and after a reset, there is
 * no state: patches are dropped and the list getters return empty vectors.
 */
#include "app/ui/MonthEndDraw/MonthEndDrawDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"

MonthEndDrawDataPool& MonthEndDrawDataPool::get() {
    static MonthEndDrawDataPool instance;
    return instance;
}

// Reads state_ without a check, so callers must make sure it is set. The button goes off at the
// end second itself: with endtime 1000 it shows at 999 and hides at 1000.
void MonthEndDrawDataPool::showTopButton() const {
    const bool running = static_cast<std::int64_t>(state_->endtime) > GlobalFun::getServerTime();
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, running});
}

void MonthEndDrawDataPool::showRedPoint() const {
    if (!getIsOpen()) {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_MonthEndDrawUI});
        return;
    }
    if (!state_) {
        return;
    }
    showTopButton();
    // Closed first and reopened below only if something is due, so a red point left from an
    // earlier state can't stay lit.
    EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_MonthEndDrawUI});
    bool lit = false;
    // The first cost entry is taken as the price of one draw; with no cost entries only the boxes
    // can light the point.
    if (!state_->costitem.empty()) {
        const pkt::OneReward& once = state_->costitem.front();
        lit = GlobalFun::isItemEnough(RewardType::commodity, once.defineid, once.count, false);
    }
    for (const pkt::TimesEnclist& box : state_->timesenclist) {
        // A box counts when unclaimed and reached: one needing 10 draws lights the point at 10
        // made, not at 9.
        lit = lit || (box.isget == 0 && box.times <= state_->alreaydtimes);
    }
    if (lit) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_MonthEndDrawUI});
    }
}

void MonthEndDrawDataPool::updateInfo(const pkt::SC_XYCJ_OpenDlg& state) {
    state_ = state;
    showTopButton();
    showRedPoint();
}

void MonthEndDrawDataPool::updateTimes(std::uint32_t count) {
    if (state_) {
        state_->alreaydtimes = count;
    }
    showRedPoint();
}

std::optional<std::vector<pkt::OneReward>> MonthEndDrawDataPool::updatTimesEncList(std::uint32_t box,
                                                                                   std::uint8_t isget) {
    if (!state_) {
        return std::nullopt;
    }
    for (pkt::TimesEnclist& entry : state_->timesenclist) {
        if (entry.no == box) {
            // The flag must be set before showRedPoint runs, or the box just claimed would still
            // count as claimable.
            entry.isget = isget;
            showRedPoint();
            return entry.enclist;
        }
    }
    return std::nullopt;
}

std::vector<pkt::RandomEnclist> MonthEndDrawDataPool::getRandomItemList() const {
    return state_ ? state_->randomenclist : std::vector<pkt::RandomEnclist>{};
}

std::vector<pkt::TimesEnclist> MonthEndDrawDataPool::getTimesEncList() const {
    return state_ ? state_->timesenclist : std::vector<pkt::TimesEnclist>{};
}

std::vector<pkt::OneReward> MonthEndDrawDataPool::getCostItems() const {
    return state_ ? state_->costitem : std::vector<pkt::OneReward>{};
}

void MonthEndDrawDataPool::reset() {
    state_.reset();
}

HG_REGISTER_POOL("MonthEndDrawDataPool", [] { MonthEndDrawDataPool::get().reset(); });
