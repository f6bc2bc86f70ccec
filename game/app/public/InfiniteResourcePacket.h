#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/activity/
// The unlimited resources' claim and shop messages: its activity pages, the devserver's answers and the table
// units include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in
// the common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_InfiniteUnbindGet, ClientToServer, 1019);
HG_MESSAGE(CS_InfiniteShopMain, ClientToServer, 1790);
HG_MESSAGE(SC_InfiniteShopMain, ServerToClient, 1791, (bool, state), (std::uint32_t, chargecount));
HG_MESSAGE(SC_TopZdlMain, ServerToClient, 1020, (std::uint32_t, endtime), (std::uint32_t, encendtime));

using InfiniteResourcePacketSchemas =
    SchemaList<CS_InfiniteUnbindGet, CS_InfiniteShopMain, SC_InfiniteShopMain, SC_TopZdlMain>;

}  // namespace pkt
