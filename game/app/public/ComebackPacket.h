#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/userReg/
// The returning-player reward's messages: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Returning-player reward.
HG_MESSAGE(SC_PlayerComeback, ServerToClient, 795, (std::uint8_t, state), (std::uint32_t, sarttime),
           (std::uint32_t, endtime), (std::vector<OneReward>, enclist), (std::uint8_t, encstate));
HG_MESSAGE(CS_PlayerComebackGetEnc, ClientToServer, 796);
HG_MESSAGE(SC_PlayerComebackGetEnc, ServerToClient, 797, (std::uint8_t, errorcode));

using ComebackPacketSchemas = SchemaList<SC_PlayerComeback, CS_PlayerComebackGetEnc, SC_PlayerComebackGetEnc>;

}  // namespace pkt
