#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/energyTower/
// The line-draw tower's buy and reward messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_DrawLineBuy, ClientToServer, 975, (std::uint8_t, times));
HG_MESSAGE(SC_DrawLineBuyRet, ServerToClient, 976, (std::uint8_t, errorcode),
           (std::vector<Coordinate>, point), (std::vector<OneReward>, goods));
HG_MESSAGE(CS_DrawLineGetReward, ClientToServer, 977, (std::uint8_t, defineid));
HG_MESSAGE(SC_DrawLineGetRewardRet, ServerToClient, 978, (std::uint8_t, errorcode),
           (std::vector<OneReward>, goods));

using DrawLinePacketSchemas =
    SchemaList<CS_DrawLineBuy, SC_DrawLineBuyRet, CS_DrawLineGetReward, SC_DrawLineGetRewardRet>;

}  // namespace pkt
