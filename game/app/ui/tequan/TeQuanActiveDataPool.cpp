/*
 * Keeps the privileges' state and works through a queue of checkpoints to sweep. setInfoData()
 * merges the server's reply with the config table into records_, and the queries compare those
 * records with the server clock on each call, so a privilege lapses without a new reply. saoDang()
 * takes checkpoints from the front of queue_, and tryCheckpoint() decides from bags, stamina and
 * attempts whether to send, skip or stop. dupType_, flags_ and maxSaoDang_ shape that decision and
 * the request, and lostType_ keeps the reason for a refusal.
 */
#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/tequan/TeQuanMsg.h"

#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

// A stackable item counted under its own kind.
double heldItems(std::int64_t defineid) {
    // An id whose kind is unknown counts as none held.
    const std::optional<std::int64_t> kind = GlobalFun::getShowTypeWithCommodity(defineid);
    return kind ? GlobalFun::getGoodsCount(*kind, defineid) : 0;
}

// The bag a drop of that reward type goes into, for the kinds whose bag can be full.
std::optional<std::int64_t> bagOf(std::int64_t rewardType) {
    switch (rewardType) {
        case RewardType::partner:
            return ItemShowType::partner;
        case RewardType::equip:
            return ItemShowType::equipment;
        case RewardType::fabao:
            return ItemShowType::fabao;
        default:
            return std::nullopt;
    }
}

}  // namespace

TeQuanActiveDataPool& TeQuanActiveDataPool::get() {
    static TeQuanActiveDataPool pool;
    return pool;
}

bool TeQuanActiveDataPool::isIgnored(std::int64_t id) {
    // These ids are dropped from both the reply and the table, so record() returns null for them.
    return id == 1001 || id == 1002 || id == 2001 || id == 3001;
}

void TeQuanActiveDataPool::setInfoData(const pkt::SC_TeQuanActiveData& reply) {
    const std::int64_t now = GlobalFun::getServerTime();
    // Holds pointers into the reply, for use within this call only. If an id is reported twice,
    // the later item wins.
    std::map<std::uint32_t, const pkt::TeQuanActiveItem*> reported;
    for (const pkt::TeQuanActiveItem& item : reply.buylist) {
        if (!isIgnored(item.id)) {
            reported[item.id] = &item;
        }
    }
    records_.clear();
    for (const auto& [key, row] : gamedata::loader().table<TeQuanJiHuoRow>().rows()) {
        // A row without its own id falls back to the table key. The range test below must come
        // before the cast to 32 bits: 4294967297 would otherwise turn into id 1.
        const std::int64_t id = row->defineid != 0 ? row->defineid : key;
        if (isIgnored(id) || id <= 0 || id > UINT32_MAX) {
            continue;
        }
        Record record;
        record.id = static_cast<std::uint32_t>(id);
        record.cfg = *row;
        if (const auto found = reported.find(record.id); found != reported.end()) {
            record.state = found->second->state;
            record.endtime = found->second->endtime;
            // The reply carries the time left, which is stored here as a moment: at clock 1000
            // with 600 left it becomes 1600. endtime is kept as received.
            record.remaintime = now + found->second->remaintime;
            // Matched items are removed, so what remains after the loop is exactly what the table
            // does not know.
            reported.erase(found);
        }
        records_.push_back(std::move(record));
    }
    for (const auto& [id, item] : reported) {
        engine::log::error("privilege {} reported by the server has no tequanjihuo row; left out", id);
    }
    std::sort(records_.begin(), records_.end(), [](const Record& a, const Record& b) { return a.id < b.id; });
}

const TeQuanActiveDataPool::Record* TeQuanActiveDataPool::record(std::uint32_t id) const {
    const auto found =
        std::find_if(records_.begin(), records_.end(), [id](const Record& each) { return each.id == id; });
    // Points into records_, so it must not be kept across the next setInfoData().
    return found == records_.end() ? nullptr : &*found;
}

int TeQuanActiveDataPool::effectiveState(const Record& record, std::int64_t now) {
    // Each state has its own deadline: endtime for SelNoBuy, remaintime for SelAndBuy. A deadline
    // equal to the clock has already passed, so endtime 500 at clock 500 gives None.
    if (record.state == tequanState::SelNoBuy && record.endtime - now > 0) {
        return tequanState::SelNoBuy;
    }
    if (record.state == tequanState::SelAndBuy && record.remaintime - now > 0) {
        return tequanState::SelAndBuy;
    }
    return tequanState::None;
}

int TeQuanActiveDataPool::effectiveState(std::uint32_t id) const {
    const Record* found = record(id);
    return found == nullptr ? tequanState::None : effectiveState(*found, GlobalFun::getServerTime());
}

std::pair<bool, double> TeQuanActiveDataPool::getDupTeQuanCleanFlay() const {
    const std::int64_t now = GlobalFun::getServerTime();
    bool active = false;
    // Privileges in force add up: two with value1 10 and 5 give {true, 15}.
    double sum = 0;
    for (const Record& each : records_) {
        if (each.cfg.type == TeQuanType::AutoSweep && effectiveState(each, now) == tequanState::SelAndBuy) {
            active = true;
            sum += each.cfg.value1;
        }
    }
    return {active, sum};
}

template <class Pick>
std::int64_t TeQuanActiveDataPool::latestEnd(std::int64_t type, Pick end) const {
    const std::int64_t now = GlobalFun::getServerTime();
    // Stays 0 when no privilege of the type is in force; the yes/no getters below rely on that
    // with their test for more than 0.
    std::int64_t latest = 0;
    for (const Record& each : records_) {
        if (each.cfg.type == type && effectiveState(each, now) == tequanState::SelAndBuy) {
            latest = std::max(latest, end(each));
        }
    }
    return latest;
}

std::int64_t TeQuanActiveDataPool::getDupTeQuanCleanTime() const {
    return latestEnd(TeQuanType::AutoSweep, [](const Record& each) { return each.remaintime; });
}

bool TeQuanActiveDataPool::getTequanAddSpeed() const {
    return getTequanAddSpeedTime() > 0;
}

bool TeQuanActiveDataPool::getTequanTimeShort() const {
    return getTequanTimeShortTime() > 0;
}

std::int64_t TeQuanActiveDataPool::getTequanAddSpeedTime() const {
    // duration is in hours and endtime in seconds: endtime 1000 with duration 2 gives 8200.
    return latestEnd(TeQuanType::SpeedUp,
                     [](const Record& each) { return each.endtime + each.cfg.duration * kSecondsPerHour; });
}

std::int64_t TeQuanActiveDataPool::getTequanTimeShortTime() const {
    return latestEnd(TeQuanType::TimeShort,
                     [](const Record& each) { return each.endtime + each.cfg.duration * kSecondsPerHour; });
}

bool TeQuanActiveDataPool::isHaveReadyJihuo(std::int64_t price) const {
    const std::int64_t now = GlobalFun::getServerTime();
    // Looks for a privilege at exactly this price that is still in state SelNoBuy and before its
    // endtime.
    return std::any_of(records_.begin(), records_.end(), [&](const Record& each) {
        return each.state == tequanState::SelNoBuy && each.cfg.price == price && each.endtime - now > 0;
    });
}

std::optional<std::uint32_t> TeQuanActiveDataPool::takeChosen() {
    // Reading the choice also clears it, so a second call returns nothing until another choice is
    // made.
    const std::optional<std::uint32_t> chosen = chosen_;
    chosen_.reset();
    return chosen;
}

void TeQuanActiveDataPool::setMaxSaoDang(std::int64_t count) {
    // Keeps the count between 1 and kMaxSweepCount, so a request for 0 becomes 1.
    maxSaoDang_ = std::clamp<std::int64_t>(count, 1, kMaxSweepCount);
}

std::optional<std::uint32_t> TeQuanActiveDataPool::getTeqanClean() const {
    if (queue_.empty()) {
        return std::nullopt;
    }
    return queue_.front();
}

void TeQuanActiveDataPool::removeOneClean(std::uint32_t id) {
    // Removes the first match only; an id that is not queued is ignored.
    const auto found = std::find(queue_.begin(), queue_.end(), id);
    if (found != queue_.end()) {
        queue_.erase(found);
    }
}

void TeQuanActiveDataPool::removeAllClean() {
    queue_.clear();
    running_ = false;
}

bool TeQuanActiveDataPool::saoDang() {
    // Each pass either returns or shortens the queue, so the loop ends. After a request is sent
    // the checkpoint stays at the front and running_ stays true; removeOneClean() takes it out,
    // and without that the next call tries the same one again. Stop leaves the queue untouched,
    // while Skip drops the front and tries the next.
    while (const std::optional<std::uint32_t> first = getTeqanClean()) {
        running_ = true;
        switch (tryCheckpoint(*first)) {
            case Attempt::Sweep:
                TeQuanMsg::sendTeQuanCleanOut(static_cast<std::uint32_t>(dupType_),
                                              static_cast<std::uint32_t>(maxSaoDang_), flags_);
                return true;
            case Attempt::Stop:
                running_ = false;
                return false;
            case Attempt::Skip:
                queue_.erase(queue_.begin());
                break;
        }
    }
    running_ = false;
    return false;
}

TeQuanActiveDataPool::Attempt TeQuanActiveDataPool::tryCheckpoint(std::uint32_t checkpointId) {
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (row == nullptr) {
        engine::log::error("privileged sweep: checkpoint {} has no dup_check_point row; passed over",
                           checkpointId);
        return Attempt::Skip;
    }
    ChapterDataPool& chapters = ChapterDataPool::get();
    const ChapterDataPool::CheckpointInfo* record =
        chapters.getCheckpointInfo(dupType_, row->EnterChapter, checkpointId);
    if (record == nullptr) {
        engine::log::info("privileged sweep: chapter {} of checkpoint {} has not arrived; passed over",
                          row->EnterChapter, checkpointId);
        return Attempt::Skip;
    }

    // Gathers the reward types that may drop, so that the bags can be tested before anything is
    // sent.
    std::vector<std::int64_t> dropKinds;
    for (const gamedata::DropViewEntry& drop : row->DropView) {
        dropKinds.push_back(drop.RewardType);
    }
    const pkt::S2C_DupActivity* activity = chapters.getDupActivity();
    // The activity's extra drops count only for checkpoints with Color above 1, and only in normal
    // and elite dungeons.
    if (row->Color > 1 && activity != nullptr) {
        const std::vector<pkt::DupItemView>* special =
            dupType_ == gamedata::eDupType::DT_Normal  ? &activity->NormalSpecialRewardView
            : dupType_ == gamedata::eDupType::DT_Elite ? &activity->EliteSpecialRewardView
                                                       : nullptr;
        if (special != nullptr) {
            for (const pkt::DupItemView& drop : *special) {
                dropKinds.push_back(drop.RewardType);
            }
        }
    }
    // Tested before stamina and attempts. A full bag stops the whole run instead of skipping one
    // checkpoint.
    if (!bagsHaveRoom(dropKinds)) {
        lostType_ = TeQuanLost::BagFull;
        return Attempt::Stop;
    }

    const PlayerData& player = PlayerData::get();
    // Enough stamina for one run, or permission to refill and at least one refill item. With cost
    // 6 and stamina 4, one held item is enough if autoAddTili is set.
    const bool staminaReady =
        player.getTiLi() >= row->Stamina || (flags_.autoAddTili && heldItems(ITEM_ID_TLD) >= 1);
    // Signed, so a limit of 3 with 5 used gives -2, which counts as none left.
    const std::int64_t attemptsLeft = row->CountLimit - static_cast<std::int64_t>(record->UsedCountLimit);
    if (attemptsLeft > 0) {
        if (staminaReady) {
            return Attempt::Sweep;
        }
        lostType_ = TeQuanLost::Stamina;
        return Attempt::Skip;
    }
    if (flags_.autoBuyTime) {
        // With IOSTISHEN set, the purchase limit is looked up as for VIP level 0.
        const std::int64_t vip = Config::get().IOSTISHEN ? 0 : player.getVipLevel();
        const std::optional<std::int64_t> purchases = ChapterDataPool::getDupBuyTimeMax(dupType_, vip);
        const std::int64_t used = record->UsedBuyCount;
        // Needs a purchase left, enough unbind for its price, and stamina. The price depends on
        // the purchases already made: with a limit of 2 and 1 used, the cost is looked up for 1.
        if (purchases && *purchases > used &&
            static_cast<double>(ChapterDataPool::getCheckpointBugCost(dupType_, used)) <=
                player.getUnbind() &&
            staminaReady) {
            return Attempt::Sweep;
        }
    }
    lostType_ = TeQuanLost::Attempts;
    return Attempt::Skip;
}

bool TeQuanActiveDataPool::bagsHaveRoom(const std::vector<std::int64_t>& rewardTypes) const {
    // The first full bag ends the test, so only one bag-full window opens.
    for (const std::int64_t kind : rewardTypes) {
        // Reward types without a bag in bagOf() never block the sweep.
        const std::optional<std::int64_t> bag = bagOf(kind);
        if (bag && GlobalFun::bagIsFull(*bag)) {
            return false;
        }
    }
    return true;
}

void TeQuanActiveDataPool::savePlan(const pkt::SC_TeQuanPlan& reply) {
    plans_[gamedata::eDupType::DT_Normal] = reply.commonPlan;
    plans_[gamedata::eDupType::DT_Elite] = reply.elitePlan;
}

pkt::TequanPlan TeQuanActiveDataPool::getPlanByType(std::int64_t dupType) const {
    // A dungeon type with no saved plan gets a default-constructed one.
    const auto found = plans_.find(dupType);
    return found == plans_.end() ? pkt::TequanPlan{} : found->second;
}

HG_REGISTER_POOL("TeQuanActiveDataPool", [] { TeQuanActiveDataPool::get().reset(); });
