#pragma once

#include "app/public/InventoryPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/treasure/
// The treasures' snatching, exchange and colour messages: the treasure windows, the devserver's answers and
// the table units include this header, so a new one rebuilds only them. On the wire and in the catalogue they
// stay in the inventory module (`InventoryPacket`).
namespace pkt {

HG_SCHEMA(OneMulctStruct, (std::uint32_t, mtype), (std::string, mname), (std::uint32_t, mlevel),
          (std::vector<std::uint32_t>, mpartners), (float, mdroppercent), (std::uint32_t, micon));
HG_MESSAGE(C2S_FabaoMulctRequestList, ClientToServer, 1123, (std::uint32_t, fabaospid));
HG_MESSAGE(S2C_FabaoMulctRequestList, ServerToClient, 1124, (std::uint32_t, errorcode),
           (std::vector<OneMulctStruct>, mulctlist), (std::uint32_t, fabaospid));
HG_MESSAGE(C2S_FabaoMulctStartPk, ClientToServer, 1125, (std::uint32_t, pos));
HG_MESSAGE(C2S_FabaoMulctStartPk_Mult, ClientToServer, 1127, (std::uint32_t, pos), (std::uint32_t, count));
HG_MESSAGE(S2C_FabaoMulctPkResult_Mult, ServerToClient, 1128,
           (std::vector<S2C_FabaoMulctPkResult>, resultlist));
HG_MESSAGE(CS_FabaoMulctOnekey, ClientToServer, 1129, (std::uint32_t, spid), (std::uint8_t, autouse));
HG_MESSAGE(SC_FabaoMulctOnekeyRet, ServerToClient, 1130, (std::uint32_t, err), (std::uint32_t, spid),
           (std::vector<CardReward>, cardreward), (std::uint32_t, getexp), (std::uint32_t, getbind),
           (std::string, robotname), (std::uint8_t, haduse));
HG_MESSAGE(CS_FabaoExchange, ClientToServer, 1131, (std::string, fabaouuid), (std::uint32_t, spid));
HG_MESSAGE(SC_FabaoExchangeRet, ServerToClient, 1132, (std::uint8_t, err), (std::string, fabaouuid),
           (std::uint32_t, spid));
HG_MESSAGE(CS_FabaoUpColor, ClientToServer, 1133, (std::string, fabaouuid));
HG_MESSAGE(SC_FabaoUpColorRet, ServerToClient, 1134, (std::uint8_t, err), (std::string, fabaouuid));

using TreasurePacketSchemas =
    SchemaList<OneMulctStruct, C2S_FabaoMulctRequestList, S2C_FabaoMulctRequestList, C2S_FabaoMulctStartPk,
               C2S_FabaoMulctStartPk_Mult, S2C_FabaoMulctPkResult_Mult, CS_FabaoMulctOnekey,
               SC_FabaoMulctOnekeyRet, CS_FabaoExchange, SC_FabaoExchangeRet, CS_FabaoUpColor,
               SC_FabaoUpColorRet>;

}  // namespace pkt
