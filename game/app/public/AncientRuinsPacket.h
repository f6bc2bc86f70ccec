#pragma once

#include "app/public/CommonPacketRuins.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/ancientRuins/
// The ancient ruins' messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(C2S_EntryVoidBattleField, ClientToServer, 712);
HG_MESSAGE(S2C_VoidBattleFieldData, ServerToClient, 713, (std::uint32_t, ResetTime),
           (std::uint32_t, ResetCount), (std::uint32_t, PayResetCount), (std::uint32_t, CycleTime),
           (std::uint32_t, HighestScore), (std::uint32_t, CurScore), (std::uint32_t, BattleCount),
           (std::uint8_t, BoxRewardCount), (std::vector<VoidBattleFieldTarget>, Target));
HG_MESSAGE(C2S_VoidBattleFieldChallenge, ClientToServer, 714, (std::uint32_t, TargetID));
HG_MESSAGE(S2C_VoidBattleFieldChallenge, ServerToClient, 715, (std::uint32_t, TargetID),
           (std::uint32_t, RetCode), (std::uint32_t, WinFlag), (std::uint32_t, TotalScore),
           (std::uint32_t, BaseScore), (std::vector<VoidBattleFieldAwardItem>, Award));
HG_MESSAGE(C2S_VoidBattleFieldGetBoxReward, ClientToServer, 716);
HG_MESSAGE(S2C_VoidBattleFieldGetBoxReward, ServerToClient, 717, (std::uint8_t, BoxRewardCount),
           (std::vector<VoidBattleFieldAwardItem>, Award));
HG_MESSAGE(C2S_VoidBattleFieldReset, ClientToServer, 718);

using AncientRuinsPacketSchemas =
    SchemaList<C2S_EntryVoidBattleField, S2C_VoidBattleFieldData, C2S_VoidBattleFieldChallenge,
               S2C_VoidBattleFieldChallenge, C2S_VoidBattleFieldGetBoxReward, S2C_VoidBattleFieldGetBoxReward,
               C2S_VoidBattleFieldReset>;

}  // namespace pkt
