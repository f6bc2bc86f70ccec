/*
 * Keeps the player's tasks as one ordered list per group and turns server packets into changes of
 * those lists. A full data packet replaces whole lists; progress packets, claim replies and score
 * updates then edit single records, re-sort where the order depends on state, send events to the
 * windows and refresh the red point. Records point into the `mission_cd` table but hold their own
 * copy of the reward band. Getters hand out references and pointers into the lists, so a caller
 * must not keep them across a later change or sort.
 */
#include "app/ui/dayTask/DayTaskData.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/dayTask/DayTaskEvents.h"
#include "app/ui/helper/RedPointEvents.h"
#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace {

// With a row weight of 50, a claimable task sorts at 150, an unfinished one at 50 and a claimed
// one at -150.
constexpr std::int64_t kClaimableBonus = 100;
constexpr std::int64_t kClaimedPenalty = 200;

const gamedata::MissionCdRow* missionRow(std::int64_t defineId) {
    return gamedata::loader().row<gamedata::MissionCdRow>(defineId);
}

// The list is static so that `group` can return a reference that stays valid even for a group that
// has no entry.
const std::vector<daytask::TaskRecord>& noTasks() {
    static const std::vector<daytask::TaskRecord> empty;
    return empty;
}

// Heavier records come first; equal weights fall back to the lower `DefineID`, which keeps the
// order the same whatever order the records arrived in.
bool byWeight(const daytask::TaskRecord& a, const daytask::TaskRecord& b) {
    if (a.OrderWeight != b.OrderWeight) {
        return a.OrderWeight > b.OrderWeight;
    }
    return a.DefineID < b.DefineID;
}

}  // namespace

DayTaskData& DayTaskData::get() {
    static DayTaskData instance;
    return instance;
}

// Looks the group up with `find`, since `operator[]` would insert an empty list and cannot be used
// in a const method.
const std::vector<daytask::TaskRecord>& DayTaskData::group(int value) const {
    const auto found = data_.find(value);
    return found == data_.end() ? noTasks() : found->second;
}

bool DayTaskData::anyClaimable(int value) const {
    const auto& list = group(value);
    return std::any_of(list.begin(), list.end(),
                       [](const daytask::TaskRecord& record) { return record.State == daytask::get; });
}

// With `IOSTISHEN` set this is false whatever the records say, which also keeps achievements from
// lighting the red point.
bool DayTaskData::checkChengJiuHaveGetReward() const {
    return !Config::get().IOSTISHEN && anyClaimable(daytask::chengjiu);
}

// An empty or absent group counts as all done, because `all_of` is true for an empty range.
// Otherwise it becomes true through the last stages, which `receiveReward` keeps in the list as
// claimed.
bool DayTaskData::dbchengjiuIsAllDone() const {
    const auto& list = group(daytask::dbchengjiu);
    return std::all_of(list.begin(), list.end(),
                       [](const daytask::TaskRecord& record) { return record.State == daytask::got; });
}

// Relies on `againSort` ordering the boxes by rising `Param1`, so the last box holds the highest
// threshold: boxes at 30, 60 and 90 give 90. Without boxes the limit is 0.
std::uint32_t DayTaskData::getUpperLimitJiFen() const {
    const auto& boxes = group(daytask::jifen);
    return boxes.empty() || boxes.back().cfg == nullptr
               ? 0
               : static_cast<std::uint32_t>(boxes.back().cfg->Param1);
}

// Returns 0 for an id without a row; 0 is none of the four groups, and callers use it as the sign
// of an unknown task.
std::int64_t DayTaskData::getTaskGroup(std::int64_t defineId) {
    const auto* row = missionRow(defineId);
    return row == nullptr ? 0 : row->GroupType;
}

// The position follows the current display order, so it changes when the group is sorted again.
// The pointer leads into the stored list and is not owned by the caller.
std::optional<std::pair<const daytask::TaskRecord*, int>> DayTaskData::getTaskItemData(
    std::int64_t defineId) const {
    const auto& list = group(static_cast<int>(getTaskGroup(defineId)));
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].DefineID == defineId) {
            return std::make_pair(&list[i], static_cast<int>(i) + 1);
        }
    }
    return std::nullopt;
}

const daytask::TaskRecord* DayTaskData::getSameMissionTypeTask(int groupValue,
                                                               std::int64_t missionType) const {
    for (const daytask::TaskRecord& record : group(groupValue)) {
        if (record.cfg != nullptr && record.cfg->MissionType == missionType) {
            return &record;
        }
    }
    return nullptr;
}

// Picks the band with the highest `Level` that does not exceed the given level: with bands at 1,
// 20 and 40, level 35 gets the band of 20. The whole table is scanned because it has no key by
// task. Nothing is returned when even the lowest band is above the level.
std::optional<std::vector<gamedata::MissionRewardItem>> DayTaskData::filterRwardWithLevel(
    std::int64_t defineId, std::int64_t level) {
    const gamedata::MissionCdRewardRow* best = nullptr;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::MissionCdRewardRow>().rows()) {
        if (row->MissionID == defineId && row->Level <= level &&
            (best == nullptr || row->Level > best->Level)) {
            best = row.get();
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return best->Reward;
}

// Builds a record without storing it. A record that comes out has a non-null `cfg`, which the
// sorts and `updateJiFen` depend on when they read it unchecked.
std::optional<daytask::TaskRecord> DayTaskData::addTaskItemData(const pkt::S2C_MissionCDInfo& item) const {
    const auto* row = missionRow(item.DefineID);
    if (row == nullptr) {
        engine::log::error("daily tasks: task {} has no mission_cd row; dropped", item.DefineID);
        return std::nullopt;
    }
    daytask::TaskRecord record;
    record.Type = item.Type;
    record.DefineID = item.DefineID;
    record.State = item.State;
    record.Param = item.Param;
    record.cfg = row;
    // This is the bare row weight; `againSort` adds the shift for the state once the record is in
    // its list.
    record.OrderWeight = row->OrderWeight;
    // The band follows the level at reset, not the current level, so `level_` must be set before
    // records are built. A task without a matching band gets an empty reward list.
    record.Reward =
        filterRwardWithLevel(item.DefineID, level_).value_or(std::vector<gamedata::MissionRewardItem>{});
    return record;
}

std::int64_t DayTaskData::setOrderWeightWithStatus(const daytask::TaskRecord& record) {
    const std::int64_t base = record.cfg == nullptr ? 0 : record.cfg->OrderWeight;
    switch (record.State) {
        case daytask::get:
            return base + kClaimableBonus;
        case daytask::got:
            return base - kClaimedPenalty;
        default:
            return base;
    }
}

void DayTaskData::againSort(int groupValue, std::optional<std::int64_t> defineId) {
    // The weight is taken afresh from the row and the state, so sorting again never drifts it; the id names
    // the record that changed, and recomputing every record gives it the same result.
    (void)defineId;
    // Sorting a group that has not been received does nothing and leaves no empty entry behind.
    auto found = data_.find(groupValue);
    if (found == data_.end()) {
        return;
    }
    auto& list = found->second;
    // Score boxes are ordered by threshold alone, so claiming one never moves it and its position
    // stays usable in the box events.
    if (groupValue == daytask::jifen) {
        std::stable_sort(list.begin(), list.end(),
                         [](const daytask::TaskRecord& a, const daytask::TaskRecord& b) {
                             return a.cfg->Param1 < b.cfg->Param1;
                         });
        return;
    }
    for (daytask::TaskRecord& record : list) {
        record.OrderWeight = setOrderWeightWithStatus(record);
    }
    // Colour outranks state here: a claimed record of colour 3 weighing -150 still stands before a
    // claimable one of colour 2 weighing 150.
    if (groupValue == daytask::dbchengjiu) {
        std::stable_sort(list.begin(), list.end(),
                         [](const daytask::TaskRecord& a, const daytask::TaskRecord& b) {
                             if (a.cfg->Color != b.cfg->Color) {
                                 return a.cfg->Color > b.cfg->Color;
                             }
                             return byWeight(a, b);
                         });
        return;
    }
    std::stable_sort(list.begin(), list.end(), byWeight);
}

// Raises the first achievement of the power type to the client's own power and returns it, even if
// nothing changed; null means there is no such record. It does not sort, so the caller must call
// `againSort` afterwards because the state may have changed.
const daytask::TaskRecord* DayTaskData::updateZDLTask() {
    auto found = data_.find(daytask::chengjiu);
    if (found == data_.end()) {
        return nullptr;
    }
    for (daytask::TaskRecord& record : found->second) {
        if (record.cfg == nullptr || record.cfg->MissionType != daytask::kPowerMissionType) {
            continue;
        }
        const std::int64_t power = FormationRuntimeMgr::get().getZDL();
        // Progress is only raised: a stored value of 5000 stays when the power is 4000.
        if (record.progress() <= power) {
            // `progress()` reads an empty `Param` as 0, so such a record gets this far and needs
            // an element before `front()` may be written.
            if (record.Param.empty()) {
                record.Param.push_back(0);
            }
            record.Param.front() = static_cast<std::uint32_t>(power);
            if (record.cfg->Param1 < power) {
                record.State = daytask::get;
            }
        }
        return &record;
    }
    return nullptr;
}

// Takes the full data. Each group in the packet replaces its stored list, while a group the packet
// leaves out keeps the list it had.
void DayTaskData::parseMissionCDInfo(const pkt::S2C_GetMissionCDData& data) {
    score_ = data.Score;
    // Has to come before the loop, since `addTaskItemData` reads it to choose each reward band.
    level_ = data.PlayerLevelWhenReset;
    received_ = true;
    for (const pkt::MissionCDGroupData& groupData : data.Container) {
        std::vector<daytask::TaskRecord> list;
        for (const pkt::S2C_MissionCDInfo& item : groupData.List) {
            if (auto record = addTaskItemData(item)) {
                list.push_back(std::move(*record));
            }
        }
        data_[static_cast<int>(groupData.Group)] = std::move(list);
    }
    for (int value : {daytask::richange, daytask::chengjiu, daytask::jifen, daytask::dbchengjiu}) {
        againSort(value);
    }
    EventManager::sendEvent(evt::DAYTASK_UPDATE_PAGE{1});
    showRedPoint();
}

// Applies one task's progress. Score boxes pass through both branches untouched, as their state
// moves in `updateJiFen` and `receiveReward`; only the red point is refreshed for them.
void DayTaskData::updateProgress(const pkt::S2C_MissionCDInfo& item) {
    const std::int64_t groupValue = getTaskGroup(item.DefineID);
    if (groupValue == 0) {
        engine::log::error("daily tasks: progress of task {} without a mission_cd row; dropped",
                           item.DefineID);
        return;
    }
    if (groupValue == daytask::richange) {
        auto& list = data_[daytask::richange];
        const auto record = std::find_if(list.begin(), list.end(), [&](const daytask::TaskRecord& r) {
            return r.DefineID == item.DefineID;
        });
        // Daily tasks are not added by a progress packet, so an id not in the list is ignored.
        if (record == list.end()) {
            return;
        }
        record->Type = item.Type;
        record->State = item.State;
        record->Param = item.Param;
        againSort(daytask::richange, item.DefineID);
        EventManager::sendEvent(evt::DAYTASK_UPDATE_CELLDATA{false});
    } else if (groupValue == daytask::chengjiu || groupValue == daytask::dbchengjiu) {
        // Achievements are matched by mission type instead of id, because the list holds one
        // current stage per type and the packet may already name another stage.
        auto& list = data_[static_cast<int>(groupValue)];
        const auto record = std::find_if(list.begin(), list.end(), [&](const daytask::TaskRecord& r) {
            return r.cfg != nullptr && r.cfg->MissionType == item.Type;
        });
        if (record == list.end()) {
            if (auto built = addTaskItemData(item)) {
                list.push_back(std::move(*built));
            }
        } else if (record->DefineID != item.DefineID) {
            // Another stage has its own row and reward, so the whole record is rebuilt instead of
            // having only its state and progress copied.
            if (auto built = addTaskItemData(item)) {
                *record = std::move(*built);
            }
        } else {
            record->Type = item.Type;
            record->State = item.State;
            record->Param = item.Param;
        }
        if (groupValue == daytask::chengjiu) {
            // The packet may have put a lower power into the record, so the client's value is
            // applied again, before the sort that depends on the resulting state.
            updateZDLTask();
        }
        againSort(static_cast<int>(groupValue), item.DefineID);
        if (groupValue == daytask::chengjiu) {
            EventManager::sendEvent(evt::DAYTASK_UPDATE_CELLDATA{false});
        } else {
            EventManager::sendEvent(evt::DBTASK_UPDATE_CELLDATA{false});
        }
    }
    showRedPoint();
}

// Applies a claim reply: first the record changes according to its group, then the received items
// are shown and the red point is refreshed.
void DayTaskData::receiveReward(const pkt::S2C_GetMissionCDReward& reply) {
    const std::int64_t groupValue = getTaskGroup(reply.DefineID);
    auto& list = data_[static_cast<int>(groupValue)];
    const auto matches = [&](const daytask::TaskRecord& r) {
        return r.DefineID == reply.DefineID && r.cfg != nullptr && r.cfg->MissionType == reply.Type;
    };
    switch (groupValue) {
        case daytask::richange:
            for (daytask::TaskRecord& record : list) {
                if (record.DefineID == reply.DefineID) {
                    record.State = daytask::got;
                }
            }
            againSort(daytask::richange, reply.DefineID);
            EventManager::sendEvent(evt::DAYTASK_UPDATE_CELLDATA{false});
            break;
        case daytask::jifen:
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i].DefineID == reply.DefineID) {
                    list[i].State = daytask::got;
                    EventManager::sendEvent(evt::DAYTASK_UPDATE_BTNSTATE{static_cast<int>(i) + 1});
                    break;
                }
            }
            break;
        case daytask::chengjiu:
            // A claimed achievement leaves the list at once; a later progress packet for the same
            // mission type finds no match and appends the stage it names.
            if (const auto found = std::find_if(list.begin(), list.end(), matches); found != list.end()) {
                list.erase(found);
            }
            againSort(daytask::chengjiu);
            EventManager::sendEvent(evt::DAYTASK_UPDATE_CELLDATA{false});
            break;
        case daytask::dbchengjiu:
            for (daytask::TaskRecord& record : list) {
                if (matches(record)) {
                    record.State = daytask::got;
                }
            }
            // A stage with a successor is removed, while the last one, with `NextID` 0, stays as
            // claimed so that `dbchengjiuIsAllDone` can count it. `matches` checks `cfg` first,
            // which makes reading `NextID` valid.
            std::erase_if(list,
                          [&](const daytask::TaskRecord& r) { return matches(r) && r.cfg->NextID != 0; });
            againSort(daytask::dbchengjiu, reply.DefineID);
            EventManager::sendEvent(evt::DBTASK_UPDATE_CELLDATA{false});
            EventManager::sendEvent(EVT::DBTASK_UPDATE_PAGEVIEW);
            break;
        default:
            engine::log::error("daily tasks: claim reply for task {} without a mission_cd row; dropped",
                               reply.DefineID);
            return;
    }
    std::vector<RewardEntry> rewards;
    for (const pkt::MissionCDRewardItem& item : reply.Reward) {
        // Daily score is left out of the award window; a claim that yields nothing else opens no
        // window.
        if (item.RewardType != static_cast<std::uint32_t>(RewardType::DaliyScore)) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(item.RewardType),
                                                    static_cast<int>(item.DefineID), item.Count));
        }
    }
    if (!rewards.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    }
    showRedPoint();
}

// Stores the score and makes reached boxes claimable: at 60, unfinished boxes of 30 and 60 change
// and one of 90 does not. The check for `go` keeps a claimed box claimed and stops a claimable one
// from being announced twice.
void DayTaskData::updateJiFen(std::uint32_t score) {
    score_ = score;
    EventManager::sendEvent(EVT::DAYTASK_UPDATE_JIFEN);
    auto& boxes = data_[daytask::jifen];
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].State == daytask::go && boxes[i].cfg->Param1 <= score) {
            boxes[i].State = daytask::get;
            EventManager::sendEvent(evt::DAYTASK_UPDATE_BOX{static_cast<int>(i) + 1, false});
        }
    }
    showRedPoint();
}

void DayTaskData::updatePro() {
    // Before the full data arrives there is no list to raise, and the red point is left alone.
    if (!received_) {
        return;
    }
    if (const daytask::TaskRecord* record = updateZDLTask()) {
        againSort(daytask::chengjiu, record->DefineID);
        showRedPoint();
    }
}

// The treasure achievements are deliberately absent from this condition, so a claimable one does
// not light the daily-task mark.
void DayTaskData::showRedPoint() const {
    const bool lit =
        checkRiChangeHaveGetReward() || checkJiFenHaveGetReward() || checkChengJiuHaveGetReward();
    RedPoint::sendRedPoint(lit, eUI::UI_DayTask);
}

// Assigning a fresh object clears the lists, score, level and `received_` together, so `updatePro`
// does nothing until full data comes again. Record pointers held elsewhere become invalid.
void DayTaskData::reset() {
    *this = DayTaskData();
}

void SendC2S_GetMissionCDReward(std::int64_t missionType, std::int64_t defineId) {
    SendGamePacket(pkt::C2S_GetMissionCDReward{static_cast<std::uint32_t>(missionType),
                                               static_cast<std::uint32_t>(defineId)},
                   awaits<pkt::S2C_GetMissionCDReward>);
}

HG_REGISTER_POOL("DayTaskData", [] { DayTaskData::get().reset(); });

namespace daytask {

const std::vector<TaskRecord>& getDbChengJiuTask() {
    return DayTaskData::get().getDbChengJiuTask();
}

bool checkDbChengJiuHaveGetReward() {
    return DayTaskData::get().checkDbChengJiuHaveGetReward();
}

bool dbchengjiuIsAllDone() {
    return DayTaskData::get().dbchengjiuIsAllDone();
}

// Only the first `%d` is replaced: "Win %d fights" with `Param1` 5 gives "Win 5 fights". A text
// without it is returned unchanged.
std::string describe(const TaskRecord& record) {
    if (record.cfg == nullptr) {
        return "";
    }
    std::string text = record.cfg->Describe;
    if (const auto at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(record.cfg->Param1));
    }
    return text;
}

}  // namespace daytask
