#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The open-server level-up rewards' messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Open-server level-up rewards.
HG_MESSAGE(CS_OpenserverUpgMain, ClientToServer, 907);
HG_SCHEMA(OpenserverUpgState, (std::uint32_t, level), (std::uint8_t, state));
HG_MESSAGE(SC_OpenserverUpgMainRet, ServerToClient, 908, (std::uint8_t, openflag), (std::uint32_t, endtime),
           (std::uint8_t, actover), (std::vector<OpenserverUpgState>, getreward));
HG_MESSAGE(CS_GetOpenserverUpgReward, ClientToServer, 909, (std::uint32_t, level));
HG_MESSAGE(SC_GetOpenserverUpgRewarRet, ServerToClient, 910, (std::uint32_t, level), (std::uint8_t, state));

using OpenServerLevelPacketSchemas =
    SchemaList<CS_OpenserverUpgMain, OpenserverUpgState, SC_OpenserverUpgMainRet, CS_GetOpenserverUpgReward,
               SC_GetOpenserverUpgRewarRet>;

}  // namespace pkt
