/*
 * Declares the arena's client requests and server messages under fixed numeric ids, and closes
 * with a schema list that other code can walk at compile time. The ids run from 535 to 541 and
 * from 552 to 559, while 543 to 551 belong to the peak arena's messages. A new message must be
 * added to the list as well, or a walk over the list passes it by.
 */
#pragma once

#include "app/public/ArenaPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/arena/
// The ranked arena's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `ArenaPacket`.
namespace pkt {

HG_MESSAGE(C2S_ArenaPlayerList, ClientToServer, 535);
HG_MESSAGE(C2S_ArenaRank, ClientToServer, 536);
HG_MESSAGE(C2S_ArenaEnterBattle, ClientToServer, 537, (std::string, TargetID), (bool, Robot),
           (bool, CleanUp));
// Both ranks travel in the message, so a reader can compare them without keeping an earlier value.
HG_MESSAGE(S2C_ArenaHighestRankReward, ServerToClient, 538, (std::uint32_t, OrgHighestRank),
           (std::uint32_t, NewHighestRank), (std::vector<ArenaRewardItem>, Reward));
HG_MESSAGE(S2C_ArenaPlayerList, ServerToClient, 539, (std::vector<ArenaPlayerInfo>, List));
HG_MESSAGE(S2C_ArenaRank, ServerToClient, 540, (std::uint32_t, CurRank));
// Carries no fields, so a handler learns only that it arrived, not which TargetID it concerns.
HG_MESSAGE(S2C_ArenaBattleInValid, ServerToClient, 541);
HG_MESSAGE(CS_LookDownService_Open, ClientToServer, 552);
HG_MESSAGE(SC_LookDownService_Open, ServerToClient, 553, (std::uint8_t, openFlag));
HG_MESSAGE(CS_LookDownService_Main, ClientToServer, 554);
// There is no error code here, unlike in the fight's answer, 557.
HG_MESSAGE(SC_LookDownService_Main, ServerToClient, 555, (std::string, playerid), (std::string, Name),
           (double, Hp), (double, SurplusBlood), (std::uint32_t, lifeNum), (std::string, Job),
           (std::uint32_t, Hurt), (std::uint32_t, Rank), (std::uint8_t, Time), (std::uint32_t, color),
           (std::uint32_t, cantime), (std::uint8_t, Flag));
HG_MESSAGE(CS_LookDownService_Fight, ClientToServer, 556);
HG_MESSAGE(SC_LookDownService_Fight, ServerToClient, 557, (double, dechp), (std::uint8_t, errorcode));
HG_MESSAGE(CS_LookDownServiceSort, ClientToServer, 558);
// Both lists hold the same record type, so swapping them still compiles.
HG_MESSAGE(SC_LookDownServiceSort, ServerToClient, 559, (std::vector<LookDownServicetData>, sortlist),
           (std::vector<LookDownServicetData>, lucklist));

using RankedArenaPacketSchemas =
    SchemaList<C2S_ArenaPlayerList, C2S_ArenaRank, C2S_ArenaEnterBattle, S2C_ArenaHighestRankReward,
               S2C_ArenaPlayerList, S2C_ArenaRank, S2C_ArenaBattleInValid, CS_LookDownService_Open,
               SC_LookDownService_Open, CS_LookDownService_Main, SC_LookDownService_Main,
               CS_LookDownService_Fight, SC_LookDownService_Fight, CS_LookDownServiceSort,
               SC_LookDownServiceSort>;

}  // namespace pkt
