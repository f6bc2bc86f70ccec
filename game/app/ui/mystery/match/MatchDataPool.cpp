/*
 * Holds the match draw's state between server replies and the windows that read it. An info record
 * replaces the stored one whole; a draw reply then patches that copy, so counters, score and pools
 * move on without a new request. Events tell the windows when results, records or the claim state
 * change, and they read the values back through the getters. Pool, free draws and price all follow
 * the current kind, so setCurType decides which half of the record is seen.
 */
#include "app/ui/mystery/match/MatchDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/network/NetInit.h"
#include "app/public/MysteryPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryMsg.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/match/MatchEvents.h"
#include "app/ui/mystery/match/MatchMsg.h"
#include "app/ui/mystery/match/MatchTables.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace MatchTables {

// Maps a result to its table row: result 3 reads row 3 for the normal kind and row 3 + 7 = 10 for
// the high kind. Results outside 1-7 return null without a log entry, so a caller can pass a pool
// share; a row missing from the table is logged.
const HsdbRow* prizeRow(int kind, std::uint32_t result) {
    if (result < 1 || result > 7) {
        return nullptr;
    }
    const std::int64_t id = static_cast<std::int64_t>(result) + (kind == kHigh ? 7 : 0);
    const HsdbRow* row = gamedata::loader().table<HsdbRow>().find(id);
    if (row == nullptr) {
        engine::log::error("hsdb has no row {} for the match result {}", id, result);
    }
    return row;
}

// Values above 100 carry a pool share in the same number: 105 lights cell 1 and stands for a share
// of 5, while prize 7 lights cell 8 and has no share.
int cellOf(std::uint32_t result) {
    return result > 100 ? 1 : static_cast<int>(result) + 1;
}

std::uint32_t poolShareOf(std::uint32_t result) {
    return result > 100 ? result - 100 : 0;
}

}  // namespace MatchTables

namespace {

// Runs during static initialisation for its side effect alone; the comma expression merely gives
// the constant a value. get() builds the instance on first use, so it exists whenever this line
// runs.
[[maybe_unused]] const bool matchRegistered = (MysteryGames::add(MatchDataPool::get()), true);

}  // namespace

MatchDataPool& MatchDataPool::get() {
    static MatchDataPool instance;
    return instance;
}

// The record and the clock are set first because showRedPoint reads both; the hub pool is told
// last, once this state agrees with itself.
void MatchDataPool::setInfoData(const Info& info) {
    info_ = info;
    clock_.set(info.endtime, info.encendtime);
    showRedPoint();
    MysteryDataPool::get().gameInfoArrived(*this);
}

// The reply is booked on kind_ as it stands on arrival, so the current kind must still be the one
// that was drawn.
void MatchDataPool::receiveRandomEvent(const pkt::SC_HSDB_Random& reply) {
    // Cleared for both reply sizes, so a single draw leaves no total behind from an earlier
    // ten-draw.
    allCum_ = 0;
    const bool high = kind_ == MatchTables::kHigh;
    if (reply.retlist.size() == 1) {
        oneResult_ = reply.retlist.front();
        EventManager::sendEvent(evt::MYSTERY_MATCHRESULT{1});
        if (info_) {
            auto& free = high ? info_->freetimeshigh : info_->freetimesnormal;
            // The check keeps the unsigned count from wrapping below zero when the draw was a paid
            // one.
            if (free > 0) {
                --free;
            }
            (high ? info_->hightimes : info_->normaltimes) += 1;
            info_->score += high ? 100 : 10;
        }
    } else {
        if (reply.retlist.size() != 10) {
            engine::log::error("a match draw reply holds {} results, not 1 or 10", reply.retlist.size());
        }
        tenResult_ = reply.retlist;
        EventManager::sendEvent(evt::MYSTERY_MATCHRESULT{10});
        // The ten-draw window shows the pools as they stood before these draws, so it opens first.
        openWindow(eUI::UI_MatchTen);
        if (info_) {
            (high ? info_->freetimeshigh : info_->freetimesnormal) = 0;
            (high ? info_->hightimes : info_->normaltimes) += 10;
            info_->score += high ? 1000 : 100;
        }
        // Sums the shares alone: results 3, 105 and 110 add 0 + 5 + 10 = 15. The total is ready
        // only after the ten-draw window has been opened.
        for (const std::uint32_t result : tenResult_) {
            allCum_ += MatchTables::poolShareOf(result);
        }
    }
    // The pools are taken as the reply gives them, not added up like the counters above.
    if (info_) {
        info_->normalunbind = reply.normalunbind;
        info_->highunbind = reply.highunbind;
    }
}

std::uint32_t MatchDataPool::getPool() const {
    if (!info_) {
        return 0;
    }
    return kind_ == MatchTables::kHigh ? info_->highunbind : info_->normalunbind;
}

std::uint32_t MatchDataPool::getFreeTimes() const {
    if (!info_) {
        return 0;
    }
    return kind_ == MatchTables::kHigh ? info_->freetimeshigh : info_->freetimesnormal;
}

// Built from the current kind's draw count and free draws, both changed by a draw reply, so a
// price must be fetched again after each draw.
MysteryPrices MatchDataPool::getCost() const {
    if (!info_) {
        return {};
    }
    if (kind_ == MatchTables::kHigh) {
        return MysteryPrice::qzmzCost(MysteryPrice::kMatchHighRow, info_->hightimes, 1, info_->freetimeshigh);
    }
    return MysteryPrice::qzmzCost(MysteryPrice::kMatchNormalRow, info_->normaltimes, 5,
                                  info_->freetimesnormal);
}

// Repeats the last draw with the current kind and the count kept by saveRandomInfo, which has to
// be called first since the count starts at 0. A balance equal to the ten-draw price is enough.
void MatchDataPool::againRandom() {
    const MysteryPrices prices = getCost();
    if (PlayerData::get().getUnbind() < static_cast<double>(prices.ten)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    MatchMsg::sendMatchRandomEvent(kind_, lastCount_);
}

void MatchDataPool::openRankWind() {
    MysteryMsg::sendRankInfoEvent(g_qzmztype::HSDB);
    MysteryMsg::sendNormalRankEvent(SortType::HSDBScore);
    wantRank_ = true;
}

void MatchDataPool::requestInfo() {
    MatchMsg::sendMatchInfoEvent();
}

void MatchDataPool::sendHubRequests() {
    MatchMsg::sendOpenMatchEvent();
}

void MatchDataPool::sendClaimState() {
    EventManager::sendEvent(evt::MYSTERY_MATCHUPDATEBTNSTATE{0});
}

// While play runs, a free draw of either kind lights the point; after that, during the claim time,
// getenc above 0 does. With no record, or both countdowns over, it is reported as off.
void MatchDataPool::showRedPoint() {
    bool lit = false;
    if (info_) {
        if (clock_.play() > 0) {
            lit = info_->freetimesnormal > 0 || info_->freetimeshigh > 0;
        } else if (clock_.claim() > 0) {
            lit = info_->getenc > 0;
        }
    }
    reportRedPoint(lit);
}

void MatchDataPool::receiveGetRecordEvent(const pkt::SC_HSDB_GetRecord& reply) {
    std::vector<pkt::HSDBRecord> records = reply.recordlist;
    // Oldest first, with equal times left in the server's order. The record window relies on this
    // when it scrolls to the bottom for the newest entry.
    std::stable_sort(records.begin(), records.end(),
                     [](const pkt::HSDBRecord& a, const pkt::HSDBRecord& b) { return a.time < b.time; });
    (reply.tp == MatchTables::kNormal ? normalRecords_ : highRecords_) = std::move(records);
    EventManager::sendEvent(EVT::MYSTERY_MATCHUPDATERECORD);
}

// Assigns a fresh pool over the same object, so the address handed out by get() and registered
// with MysteryGames stays valid. The kind returns to 1 and the lists are emptied.
void MatchDataPool::reset() {
    resetGame();
    *this = MatchDataPool();
}

HG_REGISTER_POOL("MatchDataPool", [] { MatchDataPool::get().reset(); });
