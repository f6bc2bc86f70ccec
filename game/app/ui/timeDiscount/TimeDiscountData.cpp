/*
 * Keeps the server's last record in `info_`, patches it from the replies that TimeDiscountMsg
 * hands over, and tells the rest of the client through events. A full record replaces everything
 * and restarts the countdown; the smaller replies change single fields, and those that touch the
 * progress, the buy count or a claim also run showRedPoint, which works out the marks afresh.
 * Fields are written before the event that announces them, because listeners such as the window
 * read the pool again. Before the first record the getters answer with empty lists or zero.
 */
#include "app/ui/timeDiscount/TimeDiscountData.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/timeDiscount/TimeDiscountEvents.h"
#include "app/ui/timeDiscount/TimeDiscountMsg.h"

#include "config/Config.h"

#include <algorithm>

namespace {

void showTimeDiscountReward(const pkt::TimeLimitPreferentialItem& item) {
    openWindow(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{
                   .rewards = {CommonAwardTips::make(static_cast<int>(item.RewardType),
                                                     static_cast<int>(item.DefineID), item.Count)}});
}

// The list getters return references, so their answer without a state must be an object that
// outlives the call; these two stay empty for good.
const std::vector<pkt::TimeLimitPreferentialGood> kTimeDiscountNoGoods;
const std::vector<pkt::TLPRebate> kTimeDiscountNoRebates;

}  // namespace

TimeDiscountData& TimeDiscountData::get() {
    static TimeDiscountData instance;
    return instance;
}

void TimeDiscountData::setInfoData(const State& state) {
    info_ = state;
    auto& rebates = info_->RebateData.Rebates;
    // Rows are listed by rising threshold, whatever order the server sent; equal thresholds keep
    // the server's order.
    std::stable_sort(rebates.begin(), rebates.end(),
                     [](const pkt::TLPRebate& a, const pkt::TLPRebate& b) { return a.BuyTime < b.BuyTime; });
    // Signed on purpose: an end time of 1000 at server time 1030 gives -30, which updateTime
    // treats as already over.
    countdown_ = static_cast<std::int64_t>(info_->ChargeData.ChargeEndTime) - GlobalFun::getServerTime();
    // A fresh timer per state, so a countdown never outlasts its timer's life.
    TimerMgr::KillTimerMgr(timer_);
    // With the handle at 0 timerRunning says no, so startTimer is sure to arm a new timer.
    timer_ = 0;
    startTimer();
    EventManager::sendEvent(EVT::TIMEDISCOUNT_UPDATEEVENT);
}

// Without a state the value is dropped, yet showRedPoint still runs and refreshes the top button.
void TimeDiscountData::setProgress(std::uint32_t progress) {
    if (info_) {
        info_->BuyProgress = progress;
    }
    showRedPoint();
}

std::uint32_t TimeDiscountData::getProgress() const {
    return info_ ? std::min(info_->BuyProgress, kMaxProgress) : 0;
}

const std::vector<pkt::TimeLimitPreferentialGood>& TimeDiscountData::getGoodsList() const {
    // Both branches are const lvalues of one type, so the reference binds to the list itself and
    // no temporary copy is made.
    return info_ ? info_->ShopData.Goods : kTimeDiscountNoGoods;
}

// The index counts from 1 to match the window's panel numbers. The pointer leads into `info_` and
// is good only until the next state replaces it.
std::pair<int, pkt::TimeLimitPreferentialGood*> TimeDiscountData::getGoods(std::uint32_t defineId) {
    if (!info_) {
        return {0, nullptr};
    }
    auto& goods = info_->ShopData.Goods;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (goods[i].DefineID == defineId) {
            return {static_cast<int>(i) + 1, &goods[i]};
        }
    }
    return {0, nullptr};
}

void TimeDiscountData::setTime(std::uint32_t endTime) {
    if (info_) {
        info_->ChargeData.ChargeEndTime = endTime;
    }
    countdown_ = static_cast<std::int64_t>(endTime) - GlobalFun::getServerTime();
}

void TimeDiscountData::setBuyNum(std::uint32_t count) {
    if (info_) {
        info_->TotalBuyTime = count;
    }
    showRedPoint();
}

std::uint32_t TimeDiscountData::getBuyNum() const {
    return info_ ? info_->TotalBuyTime : 0;
}

const std::vector<pkt::TLPRebate>& TimeDiscountData::getRebates() const {
    return info_ ? info_->RebateData.Rebates : kTimeDiscountNoRebates;
}

void TimeDiscountData::receiveBuyEvent(const pkt::S2C_TimeLimitPreferentialBuyProduct& reply) {
    if (!reply.SucessFlag) {
        return;
    }
    auto [index, good] = getGoods(reply.DefineID);
    if (good == nullptr) {
        return;
    }
    good->BuyFlag = true;
    // `good` points into the state, and the calls below send events whose handlers could replace
    // that state; the copy keeps the reward readable until the end.
    const std::vector<pkt::TimeLimitPreferentialItem> product = good->Product;
    setProgress(reply.BuyProgress);
    setTime(reply.ChargeEndTime);
    // Sent after the flag, the progress and the end time are in place, since the window redraws
    // its bar and the good's panel from the pool.
    EventManager::sendEvent(evt::TIMEDISCOUNT_BUYOK{index});
    if (!product.empty()) {
        showTimeDiscountReward(product.front());
    }
}

void TimeDiscountData::receiveChargeValueEvent(const pkt::S2C_TimeLimitPreferentialChargeValue& push) {
    if (!info_) {
        return;
    }
    info_->ChargeData.ChargeValue = push.ChargeValue;
    EventManager::sendEvent(EVT::TIMEDISCOUNT_UPDATEPAGETWO);
}

void TimeDiscountData::receiveGetChargeRewardEvent(
    const pkt::S2C_GetTimeLimitPreferentialChargeReward& reply) {
    if (!reply.SucessFlag || !info_) {
        return;
    }
    // The reward must be shown before the reply's ChargeData overwrites the round that was just
    // claimed.
    if (!info_->ChargeData.ExtraReward.empty()) {
        showTimeDiscountReward(info_->ChargeData.ExtraReward.front());
    }
    // A claim empties the bar, so the charge mark goes out when showRedPoint runs below.
    info_->BuyProgress = 0;
    info_->ChargeData = reply.ChargeData;
    EventManager::sendEvent(EVT::TIMEDISCOUNT_UPDATEINFO);
    EventManager::sendEvent(EVT::TIMEDISCOUNT_UPDATEPAGETWO);
    showRedPoint();
}

void TimeDiscountData::receiveGetRebateRewardEvent(
    const pkt::S2C_GetTimeLimitPreferentialRebateReward& reply) {
    if (!reply.SucessFlag || !info_) {
        return;
    }
    auto& rebates = info_->RebateData.Rebates;
    // The threshold identifies a rebate, and the same number is the key of its config row further
    // down.
    const auto found = std::find_if(rebates.begin(), rebates.end(), [&](const pkt::TLPRebate& rebate) {
        return rebate.BuyTime == reply.BuyTime;
    });
    if (found == rebates.end()) {
        return;
    }
    found->ReceiveFlag = true;
    EventManager::sendEvent(evt::TIMEDISCOUNT_UPDATEMODEL{*found});
    showRedPoint();
    const TimeDiscountRebateRow* row = gamedata::loader().table<TimeDiscountRebateRow>().find(reply.BuyTime);
    if (row != nullptr && !row->RebateReward.empty()) {
        const gamedata::RewardEntry& reward = row->RebateReward.front();
        showTimeDiscountReward({static_cast<std::uint32_t>(reward.RewardType),
                                static_cast<std::uint32_t>(reward.DefineID),
                                static_cast<std::uint32_t>(reward.Count)});
    }
}

bool TimeDiscountData::timerRunning() const {
    return timer_ != 0 && TimerMgr::GetTimerByHand(timer_) != nullptr;
}

void TimeDiscountData::startTimer() {
    // The handle outlives its timer (the main scene's exit stops every timer, and a timer ends after its
    // life), so a dead one is armed again rather than trusted.
    if (timerRunning()) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    // The callback asks get() for the pool and captures nothing, so it holds no pointer of its
    // own.
    timer->TimerMgrFrameFunc = [](int, double) { TimeDiscountData::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

void TimeDiscountData::updateTime() {
    if (countdown_ <= 0) {
        return;
    }
    --countdown_;
    EventManager::sendEvent(EVT::TIMEDISCOUNT_UPDATETIME);
    // Reached once per countdown: from 1 it drops to 0 and asks for a fresh state, and later ticks
    // return at the top until a new end time is set.
    if (countdown_ == 0) {
        TimeDiscountMsg::sendGetTimeDiscountEvent();
    }
}

void TimeDiscountData::showRedPoint() {
    // The top button depends on the config switch and the level alone, so it is announced even
    // before a state has come.
    const bool shown = !Config::get().IOSTISHEN && PlayerData::get().getLevel() >= kOpenLevel;
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, shown});
    if (!info_) {
        return;
    }
    const bool chargeMark = info_->BuyProgress >= kMaxProgress;
    EventManager::sendEvent(evt::TIMEDISCOUNT_UPDATETIP{2, chargeMark});
    const auto& rebates = info_->RebateData.Rebates;
    // On when a reached threshold is still unclaimed: with 12 buys an unclaimed 10 lights the
    // mark, an unclaimed 20 doesn't.
    const bool rebateMark = std::any_of(rebates.begin(), rebates.end(), [this](const pkt::TLPRebate& rebate) {
        return !rebate.ReceiveFlag && rebate.BuyTime <= info_->TotalBuyTime;
    });
    EventManager::sendEvent(evt::TIMEDISCOUNT_UPDATETIP{3, rebateMark});
    if (chargeMark || rebateMark) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_TimeDiscountUI});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_TimeDiscountUI});
    }
}

void TimeDiscountData::reset() {
    // Must come first: the assignment below sets the handle back to 0, and the running timer could
    // no longer be stopped through it.
    TimerMgr::KillTimerMgr(timer_);
    *this = TimeDiscountData();
}

HG_REGISTER_POOL("TimeDiscountData", [] { TimeDiscountData::get().reset(); });
