#pragma once

#include "app/public/CrossFunctionPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/tequan/
// The privileges' messages: their windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `CrossFunctionPacket`.
namespace pkt {

HG_MESSAGE(CS_TeQuanActiveOperate, ClientToServer, 1642, (std::uint32_t, activeid));
HG_MESSAGE(SC_TeQuanActiveOperateRet, ServerToClient, 1643, (std::uint8_t, errorcode),
           (std::uint16_t, activeid));
HG_MESSAGE(CS_TeQuanCleanOut, ClientToServer, 1644, (std::uint32_t, dupType),
           (std::vector<std::uint32_t>, checkpointId), (std::uint32_t, times), (bool, autoAddTili),
           (bool, autoSell), (bool, autoKill), (bool, autoBuyTime));
HG_MESSAGE(SC_TeQuanCleanOut, ServerToClient, 1645, (std::vector<S2C_CleanUp>, list));
HG_MESSAGE(CS_TeQuanPlan, ClientToServer, 1646);
HG_MESSAGE(SC_TeQuanPlan, ServerToClient, 1647, (TequanPlan, commonPlan), (TequanPlan, elitePlan));
HG_MESSAGE(CS_TeQuanSavePlan, ClientToServer, 1648, (std::uint32_t, dupType),
           (std::vector<std::uint32_t>, checkpointIdList), (bool, autoAddTili), (bool, autoSell),
           (bool, autoKill), (bool, autoBuyTime));
HG_MESSAGE(SC_TeQuanSavePlan, ServerToClient, 1649, (std::uint8_t, errorcode));

using PrivilegePacketSchemas =
    SchemaList<CS_TeQuanActiveOperate, SC_TeQuanActiveOperateRet, CS_TeQuanCleanOut, SC_TeQuanCleanOut,
               CS_TeQuanPlan, SC_TeQuanPlan, CS_TeQuanSavePlan, SC_TeQuanSavePlan>;

}  // namespace pkt
