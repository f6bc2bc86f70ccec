/*
 * Pairs each client request of the arena with a server answer of the same base name: main state,
 * matching, rankings, reward and buying matches. The requests carry little or nothing, so the
 * answers bring the state a window shows. One ranking record serves both ranking lists and must be
 * declared before the answer that holds them.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/genericArena/
// The season ranked arena. Its matching-pool layouts are not declared.
namespace pkt {

HG_MESSAGE(CS_KFArenaGetMain, ClientToServer, 1727);
// Keeps gradid apart from rewardgradid, so the grade a reward refers to can differ from the
// current one. matchcount and buycount are single bytes here.
HG_MESSAGE(SC_KFArenaGetMain, ServerToClient, 1728, (std::uint8_t, errorcode), (std::uint8_t, gradid),
           (std::uint32_t, arenapoint), (std::uint32_t, partakecount), (std::uint32_t, wincount),
           (std::uint8_t, matchcount), (std::uint8_t, buycount), (std::uint32_t, opentime),
           (std::uint32_t, closetime), (std::uint8_t, rewardstate), (std::uint8_t, rewardgradid));
HG_MESSAGE(CS_KFArenaMatch, ClientToServer, 1729);
// Describes one opponent in flat fields next to errorcode, rather than through a nested record.
HG_MESSAGE(SC_KFArenaMatch, ServerToClient, 1730, (std::uint8_t, errorcode), (std::string, playerid),
           (std::string, playername), (std::uint32_t, model), (std::uint8_t, gradid), (std::uint32_t, level),
           (std::uint8_t, color), (std::uint32_t, wing), (std::uint32_t, gsid), (std::string, gsname));
// Carries an explicit rank, so an entry keeps its place whatever its index in the list.
HG_SCHEMA(KFArenaRankData, (std::string, playerid), (std::uint32_t, rank), (std::uint8_t, gradid),
          (std::uint32_t, arenapoint), (std::uint32_t, combatvalue), (std::uint32_t, gsid),
          (std::string, gsname), (std::string, playername), (std::uint8_t, color), (std::uint32_t, icon),
          (std::uint8_t, viplevel), (std::uint32_t, avatarbox), (std::uint32_t, level));
HG_MESSAGE(CS_GetArenaRankData, ClientToServer, 1731, (std::uint8_t, ranktype));
// Echoes ranktype so the answer can be matched to the ranking asked for. The receiver's own
// figures sit outside the two lists, which share one record type.
HG_MESSAGE(SC_GetArenaRankData, ServerToClient, 1732, (std::uint8_t, ranktype), (std::uint8_t, gradid),
           (std::uint32_t, arenapoint), (std::uint32_t, combatvalue),
           (std::vector<KFArenaRankData>, ranklist), (std::vector<KFArenaRankData>, lastranklist));
HG_MESSAGE(CS_GetArenaEverReward, ClientToServer, 1733);
HG_MESSAGE(SC_GetArenaEverReward, ServerToClient, 1734, (std::uint8_t, errorcode), (std::uint8_t, gradid));
HG_MESSAGE(CS_BuyMatchCount, ClientToServer, 1735, (std::uint32_t, buycount));
// Both counts are 32 bits wide here but one byte in SC_KFArenaGetMain; 0 to 255 is the range that
// both messages can hold.
HG_MESSAGE(SC_BuyMatchCount, ServerToClient, 1736, (std::uint8_t, errorcode), (std::uint32_t, matchcount),
           (std::uint32_t, buycount));

// Every schema of the module, in declaration order.
using KFArenaPacketSchemas =
    SchemaList<CS_KFArenaGetMain, SC_KFArenaGetMain, CS_KFArenaMatch, SC_KFArenaMatch, KFArenaRankData,
               CS_GetArenaRankData, SC_GetArenaRankData, CS_GetArenaEverReward, SC_GetArenaEverReward,
               CS_BuyMatchCount, SC_BuyMatchCount>;

}  // namespace pkt
