#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Daily tasks, point boxes and achievement lines.
namespace pkt {

HG_SCHEMA(C2S_GetMissionCDData);
HG_SCHEMA(C2S_GetMissionCDReward, (std::uint32_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(S2C_MissionCDDailyScore, (std::uint32_t, Score));
HG_SCHEMA(MissionCDRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID),
          (std::uint32_t, Count));
HG_SCHEMA(S2C_MissionCDInfo, (std::uint32_t, Type), (std::uint32_t, DefineID), (std::uint8_t, State),
          (std::vector<std::uint32_t>, Param));
HG_SCHEMA(MissionCDGroupData, (std::uint32_t, Group), (std::vector<S2C_MissionCDInfo>, List));
HG_SCHEMA(S2C_GetMissionCDData, (std::uint32_t, PlayerLevelWhenReset), (std::uint32_t, Score),
          (std::vector<MissionCDGroupData>, Container));
HG_SCHEMA(S2C_GetMissionCDReward, (std::uint32_t, Type), (std::uint32_t, DefineID),
          (std::vector<MissionCDRewardItem>, Reward));

// Every schema of the module, in declaration order.
using MissionCDPacketSchemas =
    SchemaList<C2S_GetMissionCDData, C2S_GetMissionCDReward, S2C_MissionCDDailyScore, MissionCDRewardItem,
               S2C_MissionCDInfo, MissionCDGroupData, S2C_GetMissionCDData, S2C_GetMissionCDReward>;

}  // namespace pkt
