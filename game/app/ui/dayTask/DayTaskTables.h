#pragma once

// The daily-task tables: `mission_cd` (one row per task, keyed by `defineid`) and `mission_cd_reward` (reward
// bands by the level at reset, a plain list).

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
