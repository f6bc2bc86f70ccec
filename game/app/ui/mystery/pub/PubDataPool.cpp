/*
 * Keeps the pub game's record in step with the server and prices the player's next moves from it.
 * An info reply replaces the whole record, while deal and turn replies patch single fields;
 * patches do nothing before the first info reply. The price getters read the counters in that
 * record, so the counters have to be current before an event makes a window ask for prices.
 */
#include "app/ui/mystery/pub/PubDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/PubCardPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/pub/PubMsg.h"
#include "app/ui/mystery/pub/PubTables.h"

#include <algorithm>

namespace {

// Runs during static initialisation for its side effect: the comma expression adds the pool to the
// game list. The function-local static in `get` makes sure the pool exists by then.
[[maybe_unused]] const bool pubRegistered = (MysteryGames::add(PubDataPool::get()), true);

// Points into the config row itself, null for an empty cost list; the getters return a copy of the
// entry.
const gamedata::RewardEntry* firstCost(const std::vector<gamedata::RewardEntry>& cost) {
    return cost.empty() ? nullptr : &cost.front();
}

}  // namespace

PubDataPool& PubDataPool::get() {
    static PubDataPool instance;
    return instance;
}

void PubDataPool::setInfoData(const Info& info) {
    info_ = info;
    clock_.set(info.EndDate, info.EncendTime);
    // Comes last, so that record and clock are both new when the arrival is handled.
    MysteryDataPool::get().gameInfoArrived(*this);
}

void PubDataPool::setCardInfo(const pkt::SC_PubDealCard& reply) {
    if (info_) {
        info_->CardsInfo = reply.CardsInfo;
    }
    // Sent even when there is no record to patch, so listeners can't take one for granted.
    EventManager::sendEvent(EVT::MYSTERY_PUBCARDINFO);
}

// Positions count from 1: 8 marks index 7, while 0 or a position past the list is ignored.
// `OpenCount` isn't touched here.
void PubDataPool::setCardState(std::uint32_t pos) {
    if (info_ && pos >= 1 && pos <= info_->CardsInfo.size()) {
        info_->CardsInfo[pos - 1].CardState = 1;
    }
}

void PubDataPool::addDealCount() {
    if (info_) {
        ++info_->DealCount;
    }
}

void PubDataPool::clearOpenCout() {
    if (info_) {
        info_->OpenCount = 0;
    }
}

std::optional<gamedata::RewardEntry> PubDataPool::getOpenCost() const {
    const std::uint32_t opened = info_ ? info_->OpenCount : 0;
    // Row ids count from 1: with 3 cards turned the price is in row 4.
    const PubCardCostRow* row = gamedata::loader().row<PubCardCostRow>(static_cast<std::int64_t>(opened) + 1);
    if (row == nullptr || firstCost(row->cost) == nullptr) {
        return std::nullopt;
    }
    return *firstCost(row->cost);
}

std::optional<gamedata::RewardEntry> PubDataPool::getAllOpenCost() const {
    const std::uint32_t opened = info_ ? info_->OpenCount : 0;
    std::optional<gamedata::RewardEntry> sum;
    const std::vector<PubCardCostRow*> rows = gamedata::loader().table<PubCardCostRow>().sequence();
    // With 5 cards turned this adds positions 6, 7 and 8; with 8 turned the loop never runs and
    // the result stays empty.
    for (std::size_t position = opened + 1; position <= std::min<std::size_t>(kCards, rows.size());
         ++position) {
        const gamedata::RewardEntry* cost = firstCost(rows[position - 1]->cost);
        if (cost == nullptr) {
            continue;
        }
        const std::int64_t before = sum ? sum->Count : 0;
        // Counts add up, but type and id come from the latest priced row, so the sum relies on the
        // rows sharing one currency.
        sum = gamedata::RewardEntry{cost->RewardType, cost->DefineID, before + cost->Count};
    }
    return sum;
}

gamedata::RewardEntry PubDataPool::getResetCost() const {
    const std::int64_t deal = (info_ ? static_cast<std::int64_t>(info_->DealCount) : 0) + 1;
    const auto& rows = gamedata::loader().table<PubResetRow>().rows();
    const PubResetRow* last = nullptr;
    for (const auto& [key, row] : rows) {
        // Finds the top tier by its `max`, without relying on the order of the rows.
        if (last == nullptr || row->max > last->max) {
            last = row.get();
        }
    }
    if (last == nullptr) {
        return {};
    }
    // Deals past the last tier keep its price.
    if (last->max <= deal) {
        return firstCost(last->cost) ? *firstCost(last->cost) : gamedata::RewardEntry{};
    }
    for (const auto& [key, row] : rows) {
        if (row->min <= deal && deal <= row->max) {
            return firstCost(row->cost) ? *firstCost(row->cost) : gamedata::RewardEntry{};
        }
    }
    // Reached when the deal number falls in a gap between tiers or below the first one.
    return {};
}

void PubDataPool::requestInfo() {
    PubMsg::sendOpenPubEvent();
}

void PubDataPool::sendHubRequests() {
    PubMsg::sendOpenPubEvent();
    PubMsg::sendSMJGSort();
}

void PubDataPool::deriveHighList() {
    highFromNormal(static_cast<double>(kHighScore));
}

void PubDataPool::reset() {
    resetGame();
    info_.reset();
}

HG_REGISTER_POOL("PubDataPool", [] { PubDataPool::get().reset(); });
