#pragma once

#include "app/public/KFPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/mystery/
// The mystery realm's ranking answer: the mystery-realm windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `KFPacket`.
namespace pkt {

HG_MESSAGE(SC_WanFaSortData, ServerToClient, 1561, (std::uint8_t, sorttype),
           (std::vector<KFSortPlayerData>, playerlist));

using MysterySortPacketSchemas = SchemaList<SC_WanFaSortData>;

}  // namespace pkt
