#pragma once

#include "app/public/CrossFunctionPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/FubenModule/
// The sweep and checkpoint count messages: the chapter windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `CrossFunctionPacket`.
namespace pkt {

HG_MESSAGE(C2S_GetCleanUpSetting, ClientToServer, 1633);
HG_MESSAGE(S2C_GetCleanUpSetting, ServerToClient, 1634, (MonsterUprisingCleanUpSetting, MonsterUprising));
HG_MESSAGE(C2S_SetCleanUpSetting, ClientToServer, 1635, (MonsterUprisingCleanUpSetting, MonsterUprising));
HG_MESSAGE(C2S_GetCheckPointLeftCount, ClientToServer, 1636, (std::vector<CleanUpCheckPoint>, List));
HG_MESSAGE(S2C_GetCheckPointLeftCount, ServerToClient, 1637, (std::vector<CleanUpCheckPointCount>, List));
HG_MESSAGE(C2S_CleanUp, ClientToServer, 1638, (std::uint32_t, CleanUpType),
           (std::vector<std::string>, Param));

using CleanUpPacketSchemas = SchemaList<C2S_GetCleanUpSetting, S2C_GetCleanUpSetting, C2S_SetCleanUpSetting,
                                        C2S_GetCheckPointLeftCount, S2C_GetCheckPointLeftCount, C2S_CleanUp>;

}  // namespace pkt
