/*
 * Keeps the group buy's state between server replies and tells the windows by events what has
 * changed. Replies enter through setInfoData and the result methods, which update info_ before
 * sending notices, so listeners read the new values. The record has to arrive first; the other
 * replies change nothing without it. Product rows and counts are separate lists joined by product
 * id, and the current product is a position, counted from 1, in the sorted table.
 */
#include "app/ui/groupon/GrouponDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/GrouponPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/groupon/GrouponEvents.h"
#include "app/ui/groupon/GrouponMsg.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <any>

GrouponDataPool& GrouponDataPool::get() {
    static GrouponDataPool instance;
    return instance;
}

// Copies the rows and sorts them by DefineID, because curIndex_ counts positions in this order.
// Clearing first keeps a second call from doubling the products. Row pointers handed out earlier
// are invalid afterwards.
void GrouponDataPool::initInfoTab() {
    tab_.clear();
    for (const auto& [key, row] : gamedata::loader().table<GroupBuyRow>().rows()) {
        tab_.push_back(*row);
    }
    std::sort(tab_.begin(), tab_.end(),
              [](const GroupBuyRow& a, const GroupBuyRow& b) { return a.DefineID < b.DefineID; });
}

const GroupBuyRow* GrouponDataPool::getInfoByTab(std::uint32_t productId) const {
    const auto found = std::find_if(tab_.begin(), tab_.end(), [productId](const GroupBuyRow& row) {
        return row.DefineID == static_cast<std::int64_t>(productId);
    });
    return found != tab_.end() ? &*found : nullptr;
}

// Replaces the whole record. The packet's Count is the player's own here, so AllCount starts at 0
// and stays there until resultBuyNumEvent fills it.
void GrouponDataPool::setInfoData(const pkt::S2C_GetGroupBuyData& record) {
    GrouponInfo info{record.EndTime, record.EncEndTime, record.MaxTGJUseRate, {}, record.AchievementList};
    for (const pkt::GroupBuyItem& item : record.CountList) {
        info.CountList.push_back({item.ProductID, item.Count, 0});
    }
    info_ = std::move(info);
    // May be negative: an end of 1000 at server time 1300 gives -300, which updateTime leaves
    // alone and showRedPoint treats as over.
    countDown_ = static_cast<std::int64_t>(record.EncEndTime) - GlobalFun::getServerTime();
    showRedPoint();
}

// The index is stored before the notice, because the main window answers it by reading
// getCurItemInfo.
void GrouponDataPool::setCurIndex(std::size_t index) {
    curIndex_ = index;
    EventManager::sendEvent(EVT::GROUPON_UPDATECURITEM);
    sendGetGroupBuyNumEvent(false);
}

// With three products, index 3 gives tab_[2], while 0 and 4 give null.
const GroupBuyRow* GrouponDataPool::getCurItemInfo() const {
    return curIndex_ >= 1 && curIndex_ <= tab_.size() ? &tab_[curIndex_ - 1] : nullptr;
}

const GrouponCount* GrouponDataPool::getItemInfo(std::uint32_t productId) const {
    if (!info_) {
        return nullptr;
    }
    const auto found =
        std::find_if(info_->CountList.begin(), info_->CountList.end(),
                     [productId](const GrouponCount& count) { return count.ProductID == productId; });
    return found != info_->CountList.end() ? &*found : nullptr;
}

// Reuses the const search for writers; the cast is allowed because this pool is not const. A later
// push_back to CountList can invalidate the pointer.
GrouponCount* GrouponDataPool::entry(std::uint32_t productId) {
    return const_cast<GrouponCount*>(getItemInfo(productId));
}

std::uint32_t GrouponDataPool::getCountByID(std::uint32_t productId) const {
    const GrouponCount* count = getItemInfo(productId);
    return count != nullptr ? count->Count : 0;
}

std::uint32_t GrouponDataPool::getAllCountByID(std::uint32_t productId) const {
    const GrouponCount* count = getItemInfo(productId);
    return count != nullptr ? count->AllCount : 0;
}

void GrouponDataPool::addInfoToList(std::uint32_t productId, std::uint32_t own, std::uint32_t all) {
    if (!info_) {
        return;
    }
    if (GrouponCount* count = entry(productId)) {
        count->Count = own;
        count->AllCount = all;
        return;
    }
    info_->CountList.push_back({productId, own, all});
}

std::int64_t GrouponDataPool::getCurPrice() const {
    const GroupBuyRow* row = getCurItemInfo();
    if (row == nullptr) {
        return 0;
    }
    return GrouponPricing::priceOf(*row, getAllCountByID(static_cast<std::uint32_t>(row->DefineID)));
}

std::int64_t GrouponDataPool::getVoucherCap(std::int64_t price) const {
    return info_ ? GrouponPricing::voucherCap(price, info_->MaxTGJUseRate) : 0;
}

std::int64_t GrouponDataPool::getUsableVouchers(std::int64_t price) const {
    const auto held = static_cast<std::int64_t>(PlayerData::get().getMoney(MoneyType::tgj));
    return std::max<std::int64_t>(0, std::min(getVoucherCap(price), held));
}

// Changes no counts; resultBuyEvent does that with the reply. Usable vouchers count towards the
// price: at 1000 with 200 usable, 800 from getUnbind is enough, and 799 opens the other window.
void GrouponDataPool::buyEvent() {
    const GroupBuyRow* row = getCurItemInfo();
    if (row == nullptr) {
        engine::log::error("GrouponDataPool: no product {} to buy", curIndex_);
        return;
    }
    const std::int64_t price = getCurPrice();
    if (static_cast<double>(price) <=
        PlayerData::get().getUnbind() + static_cast<double>(getUsableVouchers(price))) {
        sendGroupBuyProductEvent(static_cast<std::uint32_t>(row->DefineID));
    } else {
        openWindow(eUI::UI_ShopGoldNotEnough);
    }
}

// The own count goes up before GROUPON_UPDATELIMIT is sent, since showLimit works out the
// purchases left from it. The server-wide count, which the price depends on, is not raised here
// but requested again.
void GrouponDataPool::resultBuyEvent(const pkt::S2C_GroupBuyProduct& reply) {
    if (!reply.Success) {
        return;
    }
    if (!info_) {
        engine::log::error("GrouponDataPool: a purchase of product {} before the group-buy record",
                           reply.ProductID);
        return;
    }
    if (GrouponCount* count = entry(reply.ProductID)) {
        ++count->Count;
    } else {
        info_->CountList.push_back({reply.ProductID, 1, 0});
    }
    const GroupBuyRow* row = getInfoByTab(reply.ProductID);
    if (row != nullptr && !row->Product.empty()) {
        const gamedata::RewardEntry& product = row->Product.front();
        openWindow(eUI::UI_CommonAwardTips,
                   CommonAwardTips::Args{.rewards = {CommonAwardTips::make(
                                             static_cast<int>(product.RewardType),
                                             static_cast<int>(product.DefineID), product.Count)}});
    }
    EventManager::sendEvent(evt::GROUPON_SETNUM{reply.TotalTGJF, reply.TotalTGJ});
    EventManager::sendEvent(EVT::GROUPON_UPDATELIMIT);
    sendGetGroupBuyNumEvent(true);
    showRedPoint();
}

// Count in this packet is server-wide, unlike in S2C_GetGroupBuyData, so it goes to AllCount and
// the player's own Count stays. Products the reply leaves out keep their last value.
void GrouponDataPool::resultBuyNumEvent(const pkt::S2C_GetGroupBuyNum& reply) {
    if (!info_) {
        engine::log::error("GrouponDataPool: server-wide counts before the group-buy record");
        return;
    }
    for (const pkt::GroupBuyItem& item : reply.List) {
        if (GrouponCount* count = entry(item.ProductID)) {
            count->AllCount = item.Count;
        } else {
            info_->CountList.push_back({item.ProductID, 0, item.Count});
        }
    }
    EventManager::sendEvent(EVT::GROUPON_UPDATEPRICE);
    EventManager::sendEvent(EVT::GROUPON_UPDATEITEMLIST);
}

// The threshold is recorded before the notices, as the reward window sorts and draws its rows by
// getScoreRewardState.
void GrouponDataPool::resultGetEvent(const pkt::S2C_GetGroupBuyAchievement& reply) {
    if (!reply.Success) {
        return;
    }
    if (!info_) {
        engine::log::error("GrouponDataPool: a score reward {} before the group-buy record", reply.TGJF);
        return;
    }
    info_->AchievementList.push_back(reply.TGJF);
    EventManager::sendEvent(EVT::GROUPON_UPDATECELLINFO);
    EventManager::sendEvent(EVT::GROUPON_UPDATENUM);
    showRedPoint();
}

bool GrouponDataPool::getScoreRewardState(std::uint32_t threshold) const {
    return info_ && std::find(info_->AchievementList.begin(), info_->AchievementList.end(), threshold) !=
                        info_->AchievementList.end();
}

// The row's defineid is the score threshold. With a score of 250 and 100 already claimed, an
// unclaimed 200 makes this true, while 300 does not.
bool GrouponDataPool::isRed() const {
    if (!info_) {
        return false;
    }
    const double score = PlayerData::get().getMoney(MoneyType::tgjf);
    for (const auto& [key, row] : gamedata::loader().table<GroupBuyAchievementRow>().rows()) {
        if (!getScoreRewardState(static_cast<std::uint32_t>(row->defineid)) &&
            static_cast<double>(row->defineid) <= score) {
            return true;
        }
    }
    return false;
}

// The button needs the function open, a record and time left; the red flag comes from isRed alone.
void GrouponDataPool::showRedPoint() const {
    const bool visible = GlobalFun::funcIsOpen(kFunction, false) && info_.has_value() && countDown_ > 0;
    const bool red = isRed();
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, visible});
    EventManager::sendEvent(evt::GROUPON_SETREDPOINT{red});
    RedPoint::sendRedPoint(red, eUI::UI_GrouponMain);
}

// Kills the running timer first, or two of them would count down at once.
void GrouponDataPool::startTimer() {
    TimerMgr::KillTimerMgr(timer_);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { GrouponDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

// Notifies once, on the step from 1 to 0, when the top button has to go; later ticks return early.
void GrouponDataPool::updateTime() {
    if (countDown_ <= 0) {
        return;
    }
    --countDown_;
    if (countDown_ == 0) {
        showRedPoint();
    }
}

void GrouponDataPool::reset() {
    // Must come before the assignment, which sets timer_ to 0 and so loses the id needed to kill
    // the timer.
    TimerMgr::KillTimerMgr(timer_);
    *this = GrouponDataPool();
}

HG_REGISTER_POOL("GrouponDataPool", [] { GrouponDataPool::get().reset(); });
