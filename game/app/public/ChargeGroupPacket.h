#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/chargeGroup/
// The group recharge's claim messages: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_ChargeGroupGetReward, ClientToServer, 824, (std::int32_t, ListIndex), (std::int32_t, DefineId));
HG_MESSAGE(SC_ChargeGroupGetReward, ServerToClient, 825, (std::uint8_t, errorcode));

using ChargeGroupPacketSchemas = SchemaList<CS_ChargeGroupGetReward, SC_ChargeGroupGetReward>;

}  // namespace pkt
