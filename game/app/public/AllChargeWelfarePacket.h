#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The all-server recharge welfare's messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// All-server recharge welfare.
HG_SCHEMA(AllChargeWelfare, (std::uint8_t, id), (std::uint32_t, money), (std::uint32_t, count),
          (std::uint32_t, state));
HG_MESSAGE(SC_AllChargeWelfareMain, ServerToClient, 1012, (std::uint8_t, errorcode), (std::uint32_t, endtime),
           (std::uint32_t, money), (std::vector<AllChargeWelfare>, chargeinfo));
HG_MESSAGE(CS_AllChargeReward, ClientToServer, 1013, (std::uint8_t, id), (std::uint32_t, money));
HG_MESSAGE(SC_AllChargeReward, ServerToClient, 1014, (std::uint8_t, errorcode), (std::uint8_t, id),
           (std::uint32_t, money), (std::vector<OneReward>, reward));

using AllChargeWelfarePacketSchemas =
    SchemaList<AllChargeWelfare, SC_AllChargeWelfareMain, CS_AllChargeReward, SC_AllChargeReward>;

}  // namespace pkt
