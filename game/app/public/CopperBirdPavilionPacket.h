#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The stamina meals of the activity centre.
namespace pkt {

HG_SCHEMA(C2S_GetCBPData);
HG_SCHEMA(C2S_GetCBPReward, (std::uint32_t, DefineID));
HG_SCHEMA(CBPRecordItem, (std::uint32_t, DefineID), (std::uint32_t, GetState));
HG_SCHEMA(S2C_GetCBPData, (std::uint32_t, ResetTime), (std::vector<CBPRecordItem>, Record));
HG_SCHEMA(S2C_GetCBPReward, (std::uint32_t, DefineID), (std::uint32_t, Ret));

// Every schema of the module, in declaration order.
using CopperBirdPavilionPacketSchemas =
    SchemaList<C2S_GetCBPData, C2S_GetCBPReward, CBPRecordItem, S2C_GetCBPData, S2C_GetCBPReward>;

}  // namespace pkt
