/*
 * Keeps the last first-recharge record together with the claims still waiting for confirmation,
 * and derives every page's state from them. A claim enters through setGetID and leaves when
 * setInfoData receives a record that newly lists its goods. That record also drives the window's
 * update event, the top button and the reward popup. Goods are looked up by idmark in the recharge
 * list, while records name them by string, so a claim stores both.
 */
#include "app/ui/firstRecharge/FirstRechargeDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/FirstRechargePacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/firstRecharge/FirstRechargeEvents.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace {

bool firstRechargeListed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

FirstRechargeDataPool& FirstRechargeDataPool::get() {
    static FirstRechargeDataPool pool;
    return pool;
}

void FirstRechargeDataPool::setInfoData(const pkt::SC_ShouChongData& record) {
    // Copied before record_ is overwritten, since the comparison below needs the old list. With no
    // earlier record the list is empty, so anything already claimed counts as new.
    const std::vector<std::string> claimedBefore = record_ ? record_->alreadyget : std::vector<std::string>{};
    record_ = record;
    EventManager::sendEvent(EVT::FIRSTRECHARGE_UPDATE);
    showRedPoint();
    // A claim has no reply of its own: only a record that newly lists its goods as claimed confirms it, so a
    // refused claim shows nothing and a second claim does not take the first one's place.
    std::vector<RewardEntry> rewards;
    bool confirmed = false;
    // The loop header has no increment because erase returns the next iterator; only the
    // unconfirmed branch steps forward.
    for (auto it = claims_.begin(); it != claims_.end();) {
        const bool moved = firstRechargeListed(record.alreadyget, it->second) &&
                           !firstRechargeListed(claimedBefore, it->second);
        if (!moved) {
            ++it;
            continue;
        }
        confirmed = true;
        if (const pkt::ChargeGoods* goods = chargeGoodsById(it->first)) {
            for (const pkt::OneReward& reward : goods->goodslist) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                        static_cast<int>(reward.defineid), reward.count));
            }
        }
        // With claims 13 and then 14 pending, confirming 13 leaves claimId_ at 14.
        if (claimId_ == it->first) {
            claimId_.reset();
        }
        it = claims_.erase(it);
    }
    if (!confirmed) {
        if (!claims_.empty()) {
            engine::log::info(
                "first recharge: the record confirms none of {} pending claims; no reward shown",
                claims_.size());
        }
        return;
    }
    // Confirmed goods that are absent from the recharge list yield no rewards, so no empty popup
    // opens, but QueryGoods still runs.
    if (!rewards.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    }
    QueryGoods();
}

void FirstRechargeDataPool::setGetID(int idmark) {
    const pkt::ChargeGoods* goods = chargeGoodsById(idmark);
    if (goods == nullptr) {
        return;
    }
    // Reached only for a listed idmark; an unknown one leaves both fields unchanged.
    claimId_ = idmark;
    claims_[idmark] = goods->goods;
}

bool FirstRechargeDataPool::awaitsClaim(const std::string& goods) const {
    return std::any_of(claims_.begin(), claims_.end(),
                       [&](const auto& claim) { return claim.second == goods; });
}

std::int64_t FirstRechargeDataPool::getBatch(const std::string& goods) const {
    if (!record_) {
        return 1;
    }
    for (const pkt::ItemData& entry : record_->batch) {
        if (entry.goodsname == goods) {
            // Widened before the addition: an entry of 1 finished batch gives batch 2.
            return static_cast<std::int64_t>(entry.data) + 1;
        }
    }
    return 1;
}

// The claimed list is checked first, so goods present in both lists count as Claimed. Without a
// record the answer is NotBought.
FirstRechargeDataPool::PageState FirstRechargeDataPool::pageState(const std::string& goods) const {
    if (record_ && firstRechargeListed(record_->alreadyget, goods)) {
        return PageState::Claimed;
    }
    if (record_ && firstRechargeListed(record_->get, goods)) {
        return PageState::Claimable;
    }
    return PageState::NotBought;
}

void FirstRechargeDataPool::showRedPoint() const {
    const bool shown = record_ && record_->alreadyget.size() < static_cast<std::size_t>(kPages);
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, shown});
}

const pkt::ChargeGoods* FirstRechargeDataPool::pageGoods(int page) {
    return chargeGoodsById(kIdmarkBase + page);
}

// Each page owns two neighbouring rows: page 3 uses row 6 for batch 2 and row 5 otherwise. With
// batches at 1, batch 2 is lowered to 1 and gives row 5.
int FirstRechargeDataPool::lookRow(int page, std::int64_t batch, std::int64_t batches) {
    const std::int64_t lowered = std::min(batch, batches);
    return lowered == 2 ? 2 * page : 2 * page - 1;
}

// Assigns a fresh value to the same static object, so references obtained from get() stay valid.
void FirstRechargeDataPool::reset() {
    *this = FirstRechargeDataPool();
}

HG_REGISTER_POOL("FirstRechargeDataPool", [] { FirstRechargeDataPool::get().reset(); });
