/*
 * Keeps the latest shared recharge replies for the window and turns the `sharepay_num` and
 * `sharepay_rank` tables into tier and band lists. A state reply replaces the stored totals and
 * claim flags, then either opens the window or sends an event to the one already open. A ranking
 * reply is stored and announced on its own. The claim flags are sized from the tier table, so
 * table rows and flags share one numbering that starts at 1.
 */
#include "app/ui/shareCharge/shareChargeDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/ShareChargePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/shareCharge/ShareChargeWindowIds.h"
#include "app/ui/shareCharge/shareChargeEvents.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <exception>

namespace {

// A missing or non-numeric field reads as 0, so an incomplete row still yields an entry.
std::int64_t shareChargeNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

std::vector<RewardEntry> shareChargeRewards(const gamedata::Json& row) {
    std::vector<RewardEntry> list;
    const auto found = row.find("Reward");
    if (found == row.end() || !found->is_array()) {
        return list;
    }
    for (const gamedata::Json& entry : *found) {
        if (entry.is_object()) {
            list.push_back(CommonAwardTips::make(static_cast<int>(shareChargeNumber(entry, "enctype")),
                                                 static_cast<int>(shareChargeNumber(entry, "id")),
                                                 shareChargeNumber(entry, "num")));
        }
    }
    return list;
}

// The rows of a list table in order, 1 to the first gap.
template <class Read>
void shareChargeRows(const char* name, Read read) {
    // Stays null when getTable throws; the loop below then never runs and the caller gets an empty
    // list.
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable(name);
    } catch (const std::exception& error) {
        engine::log::error("shared recharge: the table {} cannot be read: {}", name, error.what());
    }
    for (std::int64_t key = 1; table != nullptr; ++key) {
        const gamedata::Json* row = table->row(key);
        if (row == nullptr || !row->is_object()) {
            // Rows after a gap are not reached: with keys 1, 2 and 4, only 1 and 2 are read.
            break;
        }
        read(*row);
    }
}

}  // namespace

namespace ShareChargeRules {

std::vector<ShareChargeTier> tiers() {
    std::vector<ShareChargeTier> list;
    shareChargeRows("sharepay_num", [&list](const gamedata::Json& row) {
        list.push_back(
            {shareChargeNumber(row, "tpye"), shareChargeNumber(row, "Money"), shareChargeRewards(row)});
    });
    return list;
}

std::vector<ShareChargeBand> bands() {
    std::vector<ShareChargeBand> list;
    shareChargeRows("sharepay_rank", [&list](const gamedata::Json& row) {
        list.push_back({shareChargeNumber(row, "StartRank"), shareChargeNumber(row, "EndRank"),
                        shareChargeRewards(row)});
    });
    return list;
}

int freeCount(const std::vector<ShareChargeTier>& tiers) {
    return static_cast<int>(std::count_if(tiers.begin(), tiers.end(),
                                          [](const ShareChargeTier& tier) { return tier.tpye == 1; }));
}

// With money 500, a total of 120 gives "120/500" and a total of 700 gives "500/500".
std::string progress(std::int64_t total, std::int64_t money) {
    return std::to_string(std::min(total, money)) + "/" + std::to_string(money);
}

std::string bandLabel(std::int64_t start, std::int64_t end) {
    if (start == end) {
        return "第" + std::to_string(start) + "名";
    }
    return std::to_string(start) + "~" + std::to_string(end) + "名";
}

}  // namespace ShareChargeRules

shareChargeDataPool& shareChargeDataPool::get() {
    static shareChargeDataPool pool;
    return pool;
}

void shareChargeDataPool::getShareData(const pkt::SC_ShareCharge& msg) {
    state_ = msg;
    vip_ = msg.VipState == 1;
    myMoney_ = msg.MyTodayMoney;
    serverMoney_ = msg.AllTodayMoney;
    shareList_ = msg.ShareList;
    vipList_ = msg.VipList;
    // Slot 0 is spare because rows count from 1: 8 tiers make 9 slots, and an entry with index 9
    // is logged and skipped. Refilling with 0 also drops marks made by setShareTotalList since the
    // last reply.
    claimed_.assign(ShareChargeRules::tiers().size() + 1, 0);
    for (const auto* list : {&shareList_, &vipList_}) {
        for (const pkt::ShareChargeItem& item : *list) {
            if (item.index < claimed_.size()) {
                claimed_[item.index] = 1;
            } else {
                engine::log::error("shared recharge: no tier {} for a claimed entry", item.index);
            }
        }
    }
    // The request is used up by this reply even when the window is already open, so it cannot open
    // the window on a later one.
    const bool wanted = openWanted_;
    openWanted_ = false;
    if (!layerOpen_) {
        // Only the reply to top button 50 opens the window; a day-change reply nobody asked for does not.
        if (wanted) {
            // Set before the call, so code run during opening already sees layerState() as true.
            layerOpen_ = true;
            openWindow(eUI::UI_SHARECHARGE);
        }
        return;
    }
    // One reply after setActiving(true) is announced as ActivingBack instead of refreshData;
    // clearing the flag returns later replies to plain refreshes.
    if (activing_) {
        activing_ = false;
        EventManager::sendEvent(evt::SHARECHARE_NEWDATA{ShareChargeRules::ActivingBack});
        return;
    }
    EventManager::sendEvent(evt::SHARECHARE_NEWDATA{ShareChargeRules::refreshData});
}

void shareChargeDataPool::getRankData(const pkt::SC_ShareChargeRank& msg) {
    rank_ = msg;
    top_ = msg.Top3Rank;
    EventManager::sendEvent(EVT::SHARECHARE_RANKBACK);
}

// A row beyond the flags counts as unclaimed, which covers every row before the first reply.
int shareChargeDataPool::getShareTotalList(std::size_t row) const {
    return row < claimed_.size() ? claimed_[row] : 0;
}

// Marks a row locally without waiting for a reply; row 5 on an empty list grows it to 6 slots, the
// others 0.
void shareChargeDataPool::setShareTotalList(std::size_t row) {
    if (row >= claimed_.size()) {
        claimed_.resize(row + 1, 0);
    }
    claimed_[row] = 1;
}

// Assigning a fresh object restores the defaults of all fields, including the window and request
// flags, and sends no event.
void shareChargeDataPool::reset() {
    *this = shareChargeDataPool{};
}

HG_REGISTER_POOL("shareChargeDataPool", [] { shareChargeDataPool::get().reset(); });
