#pragma once

#include "app/public/CommonPacketActivity.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <vector>

// owner: game/app/ui/festivalActivity/
// The festival event's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(SC_FestivalDataList, ServerToClient, 604, (std::vector<FestivalItem>, festivallist));
HG_MESSAGE(CS_FestivalDataList, ClientToServer, 605);

using FestivalPacketSchemas = SchemaList<SC_FestivalDataList, CS_FestivalDataList>;

}  // namespace pkt
