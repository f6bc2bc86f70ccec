#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/activity/
// The all-server recharge ranking's messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// All-server recharge ranking.
HG_MESSAGE(CS_AllChargeRankMain, ClientToServer, 993);
HG_SCHEMA(AllChargeRankPlayerData, (std::uint32_t, rank), (std::uint32_t, chargescore),
          (std::uint32_t, serverid), (std::string, servername), (std::string, playername),
          (std::uint8_t, color), (std::uint32_t, icon), (std::uint8_t, viplevel), (std::string, playerid),
          (std::uint32_t, avatarbox));
HG_MESSAGE(SC_AllChargeRankMain, ServerToClient, 994, (std::uint8_t, errorcode), (std::int32_t, myscore),
           (std::int32_t, myrank), (std::vector<AllChargeRankPlayerData>, ranklist));

using AllChargeRankPacketSchemas =
    SchemaList<CS_AllChargeRankMain, AllChargeRankPlayerData, SC_AllChargeRankMain>;

}  // namespace pkt
