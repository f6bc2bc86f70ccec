/*
 * Holds the crystal well's record, patches it from replies and runs its countdowns between them.
 * `setInfoData` replaces the record and restarts the clocks; `tickMore` then counts the watering
 * cool-down and each crystal's `oktime` down by one per call, sending events when something
 * visible changes. Most updates are ignored until a first record exists. Growth stages and the
 * tick's events share the same halfway mark, so they have to change together.
 */
#include "app/ui/mystery/well/MysteryWellDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/well/MysteryWellMsg.h"
#include "app/ui/mystery/well/WellTables.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

// Registers the pool during static initialisation; `get` builds it on first use, so the order
// between source files doesn't matter.
[[maybe_unused]] const bool wellRegistered = (MysteryGames::add(MysteryWellDataPool::get()), true);

const WellEternalRow* wellEternal() {
    // One record.
    return gamedata::loader().row<WellEternalRow>(1);
}

}  // namespace

// The second stage starts at exactly half the time left. With a growth time of 240, 121 left is
// `Growing1` (242 > 240), 120 is `Growing2` and 0 is `Ripe`.
MysteryWellDataPool::Stage MysteryWellDataPool::stageOf(std::int64_t oktime, std::int64_t matureTime) {
    if (oktime <= 0) {
        return Stage::Ripe;
    }
    return oktime * 2 <= matureTime ? Stage::Growing2 : Stage::Growing1;
}

std::string MysteryWellDataPool::ripeImage(int kind) {
    switch (kind) {
        case 2:
            return "mystery/jiejing4.png";
        case 3:
            return "mystery/jiejing3.png";
        default:
            return "mystery/jiejing5.png";
    }
}

MysteryWellDataPool& MysteryWellDataPool::get() {
    static MysteryWellDataPool instance;
    return instance;
}

void MysteryWellDataPool::setInfoData(const Info& info) {
    info_ = info;
    // Puts slots in id order whatever order the server sent; entries with equal ids keep theirs.
    std::stable_sort(info_->CrystalList.begin(), info_->CrystalList.end(),
                     [](const pkt::OneCrystal& a, const pkt::OneCrystal& b) { return a.id < b.id; });
    clock_.set(info.endtime, info.encendtime);
    waterCd_ = info.watertime;
    // Cached here so that `tickMore` can compare against it without a table lookup on each call.
    matureTime_ = getMaturetime();
    MysteryDataPool::get().gameInfoArrived(*this);
}

// The pointer leads into the current record, so it must not be kept across the next `setInfoData`
// or `reset`. Null means no record yet or no such slot.
const pkt::OneCrystal* MysteryWellDataPool::crystal(int id) const {
    if (!info_) {
        return nullptr;
    }
    for (const pkt::OneCrystal& one : info_->CrystalList) {
        if (one.id == id) {
            return &one;
        }
    }
    return nullptr;
}

void MysteryWellDataPool::updateOneCrystal(std::uint8_t state, int id, std::int32_t oktime,
                                           std::optional<std::uint8_t> kind) {
    if (!info_) {
        return;
    }
    for (pkt::OneCrystal& one : info_->CrystalList) {
        if (one.id == id) {
            one.state = state;
            one.oktime = oktime;
            // Without a kind the slot keeps the one it had.
            if (kind) {
                one.type = *kind;
            }
            EventManager::sendEvent(evt::YHZJ_UPDATE_PLANT{id});
            return;
        }
    }
    engine::log::error("crystal well: no slot {} in the well", id);
}

void MysteryWellDataPool::updateCrystalCount(std::int32_t number, bool absolute) {
    if (info_) {
        // `number` is either the new total or a change to add: 5 on a stock of 20 gives 5 when
        // absolute, 25 otherwise.
        info_->crystalcount = absolute ? number : info_->crystalcount + number;
    }
}

void MysteryWellDataPool::updateWaterCount(std::int32_t delta) {
    if (info_) {
        info_->watercount += delta;
    }
    // Sent without a record as well; the count then reads as 0.
    EventManager::sendEvent(EVT::YHZJ_UPDATE_BASEYHZJ);
}

void MysteryWellDataPool::updatePlantScore(std::int32_t value) {
    if (info_) {
        info_->plantscore = value;
    }
}

void MysteryWellDataPool::updateYhzjScore(std::int32_t value) {
    if (info_) {
        info_->yhzjscore = value;
    }
}

void MysteryWellDataPool::setWaterListData(std::vector<pkt::OneWaterPlayer> list) {
    const std::string& me = PlayerData::get().getPalyerId();
    // Takes the player's own entry out of the list, leaving the others in the order they came.
    const auto own = std::find_if(list.begin(), list.end(),
                                  [&me](const pkt::OneWaterPlayer& one) { return one.playerid == me; });
    if (own != list.end()) {
        list.erase(own);
    }
    // Stored before the window opens, so the list is in place when the window asks for it.
    water_ = std::move(list);
    openWindow(eUI::UI_MysteryWellWater);
}

void MysteryWellDataPool::requestInfo() {
    MysteryWellMsg::sendOpenYhzjEvent();
}

void MysteryWellDataPool::sendHubRequests() {
    MysteryWellMsg::sendOpenYhzjEvent();
    MysteryWellMsg::sendYhzjSort();
}

bool MysteryWellDataPool::tickMore() {
    bool running = false;
    if (waterCd_ > 0) {
        --waterCd_;
        running = true;
        // One watering point comes back; the next cool-down comes with a reply.
        if (waterCd_ == 0) {
            updateWaterCount(1);
        }
    }
    if (info_) {
        for (pkt::OneCrystal& one : info_->CrystalList) {
            // Ripe or empty slots stay where they are instead of counting below zero.
            if (one.oktime <= 0) {
                continue;
            }
            --one.oktime;
            // Only the ticks that change the stage notify: with a growth time of 240 these are 120
            // and 0.
            if (one.oktime == 0 || static_cast<std::int64_t>(one.oktime) * 2 == matureTime_) {
                EventManager::sendEvent(evt::YHZJ_UPDATE_PLANT{one.id});
            }
        }
    }
    return running;
}

void MysteryWellDataPool::showRedPoint() {
    // Lit only between the end of play and the end of the claim time, and only with a positive
    // `getenc`. The play-end and claim-end hooks both call this, which turns it on and off again.
    reportRedPoint(clock_.play() <= 0 && clock_.claim() > 0 && info_ && info_->getenc > 0);
}

std::int64_t MysteryWellDataPool::getMaturetime() {
    const WellEternalRow* row = wellEternal();
    // A missing row gives 0, and `stageOf` then reports `Growing1` until the crystal is ripe.
    return row ? row->maturetime : 0;
}

std::vector<gamedata::RewardEntry> MysteryWellDataPool::getJieJIingCost() {
    const WellEternalRow* row = wellEternal();
    return row ? row->buynumber : std::vector<gamedata::RewardEntry>{};
}

std::pair<std::int64_t, std::int64_t> MysteryWellDataPool::getUnLockCost(int slot) {
    const WellCultivateRow* row = gamedata::loader().row<WellCultivateRow>(slot);
    if (row == nullptr) {
        // A slot without a row looks the same to callers as one that costs nothing.
        return {0, 0};
    }
    return {row->unlock1, row->unlock2};
}

void MysteryWellDataPool::reset() {
    resetGame();
    info_.reset();
    waterCd_ = 0;
    matureTime_ = 0;
    water_.clear();
}

HG_REGISTER_POOL("MysteryWellDataPool", [] { MysteryWellDataPool::get().reset(); });
