#pragma once

#include "app/public/ArenaPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/PeakArena/
// The peak arena's main page, cheering and battle records: its windows, the devserver's answers and the table
// units include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in
// the module `ArenaPacket`.
namespace pkt {

HG_MESSAGE(CS_TopAreanGetMain, ClientToServer, 543);
HG_MESSAGE(SC_TopAreanGetMain, ServerToClient, 544, (std::uint32_t, errorcode), (std::uint32_t, NowState),
           (std::uint32_t, LastTime), (std::int32_t, SignCount), (std::int32_t, MySignState),
           (std::int32_t, MySeaSelectScore), (std::int32_t, SeaSelectWinScore),
           (std::vector<TopArenaPlayerData>, SeaSelectList), (std::vector<TopOneGroup>, TopList),
           (std::uint32_t, PoolCount), (std::uint32_t, MyBetScore), (std::uint32_t, TotalBetScore));
HG_MESSAGE(CS_TopAreanGoBet, ClientToServer, 545, (std::string, TargetId), (std::int32_t, BetMoney));
HG_MESSAGE(SC_TopAreanGoBet, ServerToClient, 546, (std::uint32_t, errorcode), (std::string, TargetId));
HG_MESSAGE(CS_TopAreanOldBattle, ClientToServer, 547);
HG_MESSAGE(SC_TopAreanOldBattle, ServerToClient, 548, (std::vector<TopArenaPlayerData>, WinnerList));
HG_MESSAGE(CS_BattleList, ClientToServer, 549, (std::int32_t, ReqType));
HG_MESSAGE(SC_BattleList, ServerToClient, 550, (std::uint32_t, errorcode),
           (std::vector<BattleList>, BattleList));
HG_MESSAGE(CS_LookOneBattle, ClientToServer, 551, (std::string, Key));

using PeakArenaBetPacketSchemas =
    SchemaList<CS_TopAreanGetMain, SC_TopAreanGetMain, CS_TopAreanGoBet, SC_TopAreanGoBet,
               CS_TopAreanOldBattle, SC_TopAreanOldBattle, CS_BattleList, SC_BattleList, CS_LookOneBattle>;

}  // namespace pkt
