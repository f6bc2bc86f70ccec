#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/bag/
// The bag's sale messages: the bag windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_SoldItems, ClientToServer, 569, (std::uint8_t, soldtype), (std::vector<SoldItems>, soldlist));
HG_MESSAGE(SC_SoldItems, ServerToClient, 570, (std::uint32_t, ret), (std::uint8_t, soldtype),
           (std::vector<SoldItems>, soldlist));

using BagSalePacketSchemas = SchemaList<CS_SoldItems, SC_SoldItems>;

}  // namespace pkt
