#pragma once

#include "app/public/CommonPacketRuins.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/oneDiamondIndiana/
// The one-diamond share lottery's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_PddBuy, ClientToServer, 757, (std::uint32_t, BuyCount), (std::uint32_t, DefineId));
HG_MESSAGE(SC_PddBuy, ServerToClient, 758, (std::uint32_t, errorcode), (std::uint32_t, RealBuyCount));
HG_MESSAGE(CS_PddGetInfo, ClientToServer, 759, (std::string, PlayerId));
HG_MESSAGE(SC_PddGetInfo, ServerToClient, 760, (std::uint32_t, errorcode),
           (std::vector<SC_PddGoods>, AllGoods));
HG_MESSAGE(CS_PddGetBuyData, ClientToServer, 761);
HG_SCHEMA(SC_PddBuyData, (std::uint32_t, DefineId), (std::uint32_t, BuyCount));
HG_MESSAGE(SC_PddGetBuyData, ServerToClient, 762, (std::uint32_t, errorcode),
           (std::vector<SC_PddBuyData>, AllGoods));

using OneDiamondPacketSchemas = SchemaList<CS_PddBuy, SC_PddBuy, CS_PddGetInfo, SC_PddGetInfo,
                                           CS_PddGetBuyData, SC_PddBuyData, SC_PddGetBuyData>;

}  // namespace pkt
