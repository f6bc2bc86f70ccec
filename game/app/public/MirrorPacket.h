#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/mirror/
// The wing and hero conversion's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Wing and hero conversion.
HG_MESSAGE(CS_WingMirrorCopy, ClientToServer, 872, (std::string, uuid), (std::uint32_t, defineid),
           (std::uint8_t, usetype));
HG_MESSAGE(SC_WingMirrorCopy, ServerToClient, 873, (std::string, uuid), (std::uint32_t, defineid),
           (std::uint8_t, errorcode));
HG_MESSAGE(CS_WingSuiPianNum, ClientToServer, 874, (std::string, uuid));
HG_MESSAGE(SC_WingSuiPianNum, ServerToClient, 875, (std::uint32_t, num));
HG_MESSAGE(CS_MirrorCost, ClientToServer, 876, (std::string, guid));
HG_MESSAGE(SC_MirrorCost, ServerToClient, 877, (std::uint32_t, cost));

using MirrorPacketSchemas = SchemaList<CS_WingMirrorCopy, SC_WingMirrorCopy, CS_WingSuiPianNum,
                                       SC_WingSuiPianNum, CS_MirrorCost, SC_MirrorCost>;

}  // namespace pkt
