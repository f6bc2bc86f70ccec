#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/ConsumeRank/
// The spend ranking's list: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_SCHEMA(ConsumePlayerData, (std::uint32_t, rank), (std::uint32_t, consume), (std::uint32_t, serverid),
          (std::string, servername), (std::string, playername), (std::uint8_t, color), (std::uint32_t, icon),
          (std::uint8_t, viplevel), (std::string, playerid), (std::uint32_t, avatarbox));
HG_MESSAGE(SC_ConsumeRankingMain, ServerToClient, 935, (std::uint8_t, errorcode), (std::uint8_t, openflag),
           (std::uint32_t, endtime), (std::uint32_t, consume), (std::vector<ConsumePlayerData>, playerList));

using ConsumeRankPacketSchemas = SchemaList<ConsumePlayerData, SC_ConsumeRankingMain>;

}  // namespace pkt
