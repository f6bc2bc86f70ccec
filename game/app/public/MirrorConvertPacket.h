#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/mirror/
// The hero conversion's request and answer: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// shop module (`ShopPacket`).
namespace pkt {

HG_MESSAGE(CS_Mirror, ClientToServer, 1061, (std::string, guid), (std::uint32_t, define),
           (std::uint8_t, usetype));
HG_MESSAGE(SC_Mirror, ServerToClient, 1062, (std::string, guid), (std::uint32_t, define));

using MirrorConvertPacketSchemas = SchemaList<CS_Mirror, SC_Mirror>;

}  // namespace pkt
