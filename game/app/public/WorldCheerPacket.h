#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/world/
// The match cheering's messages: the world window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Match cheering.
HG_MESSAGE(CS_WorldMain, ClientToServer, 826);
HG_SCHEMA(OneTeam, (std::uint32_t, id), (std::uint32_t, teamnumber), (std::uint8_t, bugflag));
HG_MESSAGE(SC_WorldMain, ServerToClient, 827, (std::vector<OneTeam>, teamlist), (std::uint32_t, nowtime));
HG_MESSAGE(CS_Buyteam, ClientToServer, 828, (std::uint32_t, id), (std::uint32_t, teamnumber));
HG_MESSAGE(SC_BuyteamInfo, ServerToClient, 829, (std::uint32_t, id), (std::uint32_t, teamnumber),
           (std::uint8_t, bugflag));

using WorldCheerPacketSchemas = SchemaList<CS_WorldMain, OneTeam, SC_WorldMain, CS_Buyteam, SC_BuyteamInfo>;

}  // namespace pkt
