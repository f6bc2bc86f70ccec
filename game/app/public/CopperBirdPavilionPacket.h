#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/activity/
// The stamina meals of the activity centre.
namespace pkt {

HG_MESSAGE(C2S_GetCBPData, ClientToServer, 1516);
HG_MESSAGE(C2S_GetCBPReward, ClientToServer, 1517, (std::uint32_t, DefineID));
HG_SCHEMA(CBPRecordItem, (std::uint32_t, DefineID), (std::uint32_t, GetState));
HG_MESSAGE(S2C_GetCBPData, ServerToClient, 1518, (std::uint32_t, ResetTime),
           (std::vector<CBPRecordItem>, Record));
HG_MESSAGE(S2C_GetCBPReward, ServerToClient, 1519, (std::uint32_t, DefineID), (std::uint32_t, Ret));

// Every schema of the module, in declaration order.
using CopperBirdPavilionPacketSchemas =
    SchemaList<C2S_GetCBPData, C2S_GetCBPReward, CBPRecordItem, S2C_GetCBPData, S2C_GetCBPReward>;

}  // namespace pkt
