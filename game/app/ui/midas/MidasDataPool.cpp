/*
 * Holds the player's gold touch state and decides what a press may do. Table rows come in through
 * initConfigData() and the server's state sits in info_, which may be absent; the price, limit and
 * red point are worked out from the two on each call. A play goes from touchPlay() to the server
 * and back through receivePlay(), which updates info_ before it sends events, and boxes follow the
 * same pattern. pending_ blocks a second press meanwhile.
 */
#include "app/ui/midas/MidasDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/public/MidasPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/ActivityPagePorts.h"
#include "app/ui/midas/MidasBoxUI.h"
#include "app/ui/midas/MidasEvents.h"
#include "app/ui/midas/MidasMsg.h"
#include "app/ui/midas/MidasWindowIds.h"

#include <algorithm>

namespace {

// Gives getRecord() something to return by reference while there is no info.
const std::vector<pkt::MidasTouchRecord> kMidasNoRecords;

}  // namespace

MidasDataPool& MidasDataPool::get() {
    static MidasDataPool instance;
    return instance;
}

bool MidasDataPool::openMidasShortcut(bool showLockTip) {
    if (!GlobalFun::funcIsOpen(kFunction, showLockTip)) {
        return false;
    }
    openWindow(eUI::UI_MidasShortcutUI);
    return true;
}

void MidasDataPool::initConfigData() {
    // Clearing first keeps a second load from doubling the rows. Their order matters: row() finds
    // a use by its place in the list, so use 1 has to be the first row.
    rows_.clear();
    for (const auto& [key, row] : gamedata::loader().table<MidasTouchRow>().rows()) {
        rows_.push_back(*row);
    }
}

const MidasTouchRow* MidasDataPool::row(std::int64_t use) const {
    // Uses count from 1, so use 10 is rows_[9]. Zero, negative numbers and uses past the table
    // give null, which callers must check.
    return use >= 1 && use <= getCfgMax() ? &rows_[static_cast<std::size_t>(use - 1)] : nullptr;
}

std::int64_t MidasDataPool::getMaxNum() const {
    const std::int64_t vip = PlayerData::get().getVipLevel();
    std::int64_t allowed = 0;
    // The last row whose Vip is reached decides. If the first two rows ask for VIP 0 and the third
    // for VIP 1, a VIP 0 player gets the DefineID of the second row. No matching row gives 0.
    for (const MidasTouchRow& entry : rows_) {
        if (entry.Vip <= vip) {
            allowed = entry.DefineID;
        }
    }
    return allowed;
}

std::int64_t MidasDataPool::getMaxVip() const {
    std::int64_t highest = 0;
    for (const MidasTouchRow& entry : rows_) {
        highest = std::max(highest, entry.Vip);
    }
    return highest;
}

std::int64_t MidasDataPool::getBaseBind() const {
    // The base belongs to the next use, not the last one made. After the final row there is no
    // next use and the answer is 0.
    const MidasTouchRow* next = row(count() + 1);
    if (next == nullptr) {
        return 0;
    }
    const std::int64_t level = PlayerData::get().getLevel();
    std::int64_t base = 0;
    // Later matches overwrite earlier ones, so the steps must be listed by rising level. With
    // steps at levels 1 and 20, a level 15 player gets the first step's value.
    for (const MidasBaseStep& step : next->BaseInfo) {
        if (step.Level <= level) {
            base = step.BaseBind;
        }
    }
    return base;
}

std::int64_t MidasDataPool::getCost() const {
    const MidasTouchRow* next = row(count() + 1);
    return next != nullptr ? next->Price : 0;
}

bool MidasDataPool::getBoxState(std::uint32_t milestone) const {
    // Without info a box counts as unclaimed.
    return info_ &&
           std::find(info_->BoxReward.begin(), info_->BoxReward.end(), milestone) != info_->BoxReward.end();
}

void MidasDataPool::touchBox(int index) {
    if (index < 1 || index > static_cast<int>(std::size(kMilestones))) {
        return;
    }
    if (getBoxState(kMilestones[index - 1])) {
        return;
    }
    openWindow(eUI::UI_MidasBoxUI, MidasBoxUI::Args{index});
}

const std::vector<pkt::MidasTouchRecord>& MidasDataPool::getRecord() const {
    return info_ ? info_->Record : kMidasNoRecords;
}

void MidasDataPool::touchPlay() {
    // Nothing happens while an earlier press is pending or before the info has arrived.
    if (pending_ || !info_) {
        return;
    }
    const std::int64_t used = count();
    // The table's end is tested first: past it getCost() would answer 0 and the money check would
    // mean nothing.
    if (used >= getCfgMax()) {
        GlobalFun::showTips(kAllUsedText);
        return;
    }
    if (PlayerData::get().getUnbind() < static_cast<double>(getCost())) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    if (used >= getMaxNum()) {
        // At the highest VIP level the table names, recharging cannot raise the limit, so only the
        // tip is shown. Below it the player is offered the charge window.
        if (PlayerData::get().getVipLevel() >= getMaxVip()) {
            GlobalFun::showTips(kAllUsedText);
        } else {
            openWindow(eUI::UI_CommonUIMsgBox,
                       CommonUIMsBox::Args{.text = gamedata::getConsStr(kRechargeText),
                                           .kind = 2,
                                           .confirm = UICallback([] { openWindow(eUI::UI_CHARGE); })});
        }
        return;
    }
    sendMidasTouchPrayEvent();
    pending_ = true;
}

void MidasDataPool::receivePlay(const pkt::S2C_MidasTouchPray& reply) {
    // The press stays pending: the page frees it after its animation, or when it is left.
    if (reply.RetCode != kOk || !info_) {
        return;
    }
    // The stored record, count and total change before the events go out, so listeners that read
    // the pool see this play included.
    info_->Record.push_back(reply.Record);
    ++info_->Count;
    info_->Bind += reply.Record.Bind;
    EventManager::sendEvent(EVT::MIDAS_PLAYEND);
    EventManager::sendEvent(EVT::MIDAS_UPDATERECORD);
    EventManager::sendEvent(evt::MIDAS_SHOWTIPS{reply.Record.Mutiple, reply.Record.Bind});
}

void MidasDataPool::receiveGetBoxReward(const pkt::S2C_MidasTouchGetBoxReward& reply) {
    if (reply.RetCode != kOk || !info_) {
        return;
    }
    // The claim is recorded before MIDAS_UPDATEUI, so getBoxState() already answers true for
    // anything redrawn by it.
    info_->BoxReward.push_back(reply.Count);
    EventManager::sendEvent(EVT::MIDAS_UPDATEUI);
    CommonAwardTips::Args popup;
    // The milestone is also a use number: the box of 10 takes its prizes from the row of use 10.
    // Without such a row the popup opens with no prizes.
    if (const MidasTouchRow* box = row(reply.Count)) {
        for (const gamedata::RewardEntry& reward : box->BoxReward) {
            popup.rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                          static_cast<int>(reward.DefineID), reward.Count));
        }
    }
    openWindow(eUI::UI_CommonAwardTips, popup);
}

bool MidasDataPool::checkRedPoint() const {
    if (!info_) {
        return false;
    }
    // An allowed use that is still left is enough for the red point, whether or not the player can
    // pay for it.
    if (getMaxNum() > static_cast<std::int64_t>(info_->Count)) {
        return true;
    }
    // Otherwise a box that is reached but unclaimed lights it: with 20 uses and only the box of 10
    // claimed, the box of 20 does.
    return std::any_of(std::begin(kMilestones), std::end(kMilestones), [this](std::uint32_t milestone) {
        return info_->Count >= milestone && !getBoxState(milestone);
    });
}

void MidasMain_checkShowRedPoint() {
    // kept across resets: once per run, not per login: the activity list replays queued tips at every entry
    static bool relayed = false;
    const bool on = MidasDataPool::get().checkRedPoint();
    const auto page = toInt(ActivityType::MidasMain);
    // The first call uses up the relay even when the point is off, and tells the page only when it
    // is on. Later calls report both on and off.
    if (!relayed) {
        relayed = true;
        if (on) {
            ActivityPagePorts::ports().updateTipList(page);
        }
        return;
    }
    ActivityPagePorts::ports().updateTipInfo(page, on);
}

HG_REGISTER_POOL("MidasDataPool", [] { MidasDataPool::get().reset(); });
