#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/FirstTitle/
// The first-charge title's claim: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_FirstChargeLingQu, ClientToServer, 921);
HG_MESSAGE(SC_FirstChargeLingQu, ServerToClient, 922, (std::uint8_t, errorcode), (std::uint32_t, defineid),
           (std::uint8_t, etype), (std::uint32_t, num));

using FirstTitlePacketSchemas = SchemaList<CS_FirstChargeLingQu, SC_FirstChargeLingQu>;

}  // namespace pkt
