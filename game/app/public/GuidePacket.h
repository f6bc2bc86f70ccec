#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/guide/
// The new-player guide's messages: the guide, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// New-player guide.
HG_MESSAGE(CS_SkipGuideData, ClientToServer, 645);
HG_MESSAGE(SC_InitGuideData, ServerToClient, 646, (std::vector<std::uint32_t>, list));

using GuidePacketSchemas = SchemaList<CS_SkipGuideData, SC_InitGuideData>;

}  // namespace pkt
