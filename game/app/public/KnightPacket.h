#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/knight/
// The hero windows' own messages: the lineup windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Level-up and numeric attributes.
HG_MESSAGE(SC_LevelUp, ServerToClient, 648, (std::uint32_t, level), (std::uint32_t, optime));

// Sex change.
HG_MESSAGE(CS_ChangeSex, ClientToServer, 793, (std::string, uuid));

using KnightPacketSchemas = SchemaList<SC_LevelUp, CS_ChangeSex>;

}  // namespace pkt
