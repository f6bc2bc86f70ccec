#pragma once

// The daily tasks (their window, score boxes and achievements); this header is all the rest of the client may
// use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The daily-task tables: `mission_cd` (one row per task, keyed by `defineid`) and `mission_cd_reward` (reward
// bands by the level at reset, a plain list).

namespace gamedata {

struct MissionCdRow {
    static constexpr std::string_view kTable = "mission_cd";
    std::int64_t defineid = 0;
    std::int64_t GroupType = 0;
    std::int64_t MissionType = 0;
    std::string Describe;
    std::string EnumName;
    std::int64_t Param1 = 0;
    std::int64_t NextID = 0;
    std::int64_t OrderWeight = 0;
    std::int64_t Icon = 0;
    std::int64_t JumpTo = 0;
    std::int64_t Color = 0;
};
HG_CONFIG_ROW(MissionCdRow, defineid, GroupType, MissionType, Describe, EnumName, Param1, NextID, OrderWeight,
              Icon, JumpTo, Color);

struct MissionRewardItem {
    std::int64_t type = 0;
    std::int64_t goods = 0;
    std::int64_t count = 0;
    bool operator==(const MissionRewardItem&) const = default;
};
HG_CONFIG_ROW(MissionRewardItem, type, goods, count);

struct MissionCdRewardRow {
    static constexpr std::string_view kTable = "mission_cd_reward";
    std::int64_t MissionID = 0;
    std::int64_t Level = 0;
    std::vector<MissionRewardItem> Reward;
};
HG_CONFIG_ROW(MissionCdRewardRow, MissionID, Level, Reward);

}  // namespace gamedata

namespace daytask {

enum Group : int { richange = 1, jifen = 2, chengjiu = 3, dbchengjiu = 4 };
enum State : std::uint8_t { go = 1, get = 2, got = 3 };

inline constexpr std::int64_t kPowerMissionType = 4001;

struct TaskRecord {
    std::uint32_t Type = 0;
    std::uint32_t DefineID = 0;
    std::uint8_t State = go;
    std::vector<std::uint32_t> Param;
    const gamedata::MissionCdRow* cfg = nullptr;
    // The row's weight moved by the state (+100 claimable, -200 claimed), worked out afresh at every sort.
    std::int64_t OrderWeight = 0;
    std::vector<gamedata::MissionRewardItem> Reward;

    std::uint32_t progress() const { return Param.empty() ? 0 : Param.front(); }
};

// The treasure achievements (group 4), by colour descending, then by display weight.
const std::vector<TaskRecord>& getDbChengJiuTask();
// The treasure achievements hold a claimable reward.
bool checkDbChengJiuHaveGetReward();
// Every treasure achievement is claimed.
bool dbchengjiuIsAllDone();

// The row's description, its one placeholder filled with the row's target.
std::string describe(const TaskRecord& record);

}  // namespace daytask

// Sends the claim (`Type` the row's mission type, `DefineID` the task) awaiting its reply.
void SendC2S_GetMissionCDReward(std::int64_t missionType, std::int64_t defineId);

// A treasure achievement's progress or claim state changed.
HG_EVT(DBTASK_UPDATE_CELLDATA, 30030);
HG_EVENT(DBTASK_UPDATE_CELLDATA, (bool, afresh));
// A treasure achievement's reward was received.
HG_EVT(DBTASK_UPDATE_PAGEVIEW, 30031);

// `UI_IntegralBox`: the box's record, the point it grows out of, and the claim (empty: the window sends the
// daily-task claim itself).
struct IntegralBoxArgs {
    daytask::TaskRecord record{};
    engine::Vec2 from{};
    std::function<void()> onClaim{};
};

HG_WINDOW_ARGS(UI_IntegralBox, IntegralBoxArgs);
