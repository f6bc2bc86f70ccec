/*
 * Carries the daily task data: a bodiless request fetches the whole state as groups of mission
 * entries, after which single entries and the score can arrive in messages of their own. A reward
 * is claimed by Type and DefineID, the same pair that identifies an entry.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/dayTask/
// Daily tasks, point boxes and achievement lines.
namespace pkt {

HG_MESSAGE(C2S_GetMissionCDData, ClientToServer, 1214);
HG_MESSAGE(C2S_GetMissionCDReward, ClientToServer, 1215, (std::uint32_t, Type), (std::uint32_t, DefineID));
HG_MESSAGE(S2C_MissionCDDailyScore, ServerToClient, 1216, (std::uint32_t, Score));
HG_SCHEMA(MissionCDRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID),
          (std::uint32_t, Count));
// Serves both as a message of its own and as the element type of MissionCDGroupData, so a field
// added here changes the full snapshot too.
HG_MESSAGE(S2C_MissionCDInfo, ServerToClient, 1217, (std::uint32_t, Type), (std::uint32_t, DefineID),
           (std::uint8_t, State), (std::vector<std::uint32_t>, Param));
HG_SCHEMA(MissionCDGroupData, (std::uint32_t, Group), (std::vector<S2C_MissionCDInfo>, List));
HG_MESSAGE(S2C_GetMissionCDData, ServerToClient, 1218, (std::uint32_t, PlayerLevelWhenReset),
           (std::uint32_t, Score), (std::vector<MissionCDGroupData>, Container));
// There is no result code; Type and DefineID tell which claim the Reward list belongs to.
HG_MESSAGE(S2C_GetMissionCDReward, ServerToClient, 1219, (std::uint32_t, Type), (std::uint32_t, DefineID),
           (std::vector<MissionCDRewardItem>, Reward));

// Every schema of the module, in declaration order.
using MissionCDPacketSchemas =
    SchemaList<C2S_GetMissionCDData, C2S_GetMissionCDReward, S2C_MissionCDDailyScore, MissionCDRewardItem,
               S2C_MissionCDInfo, MissionCDGroupData, S2C_GetMissionCDData, S2C_GetMissionCDReward>;

}  // namespace pkt
