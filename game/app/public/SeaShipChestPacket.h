#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/SeaShipPackets.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/SeaShip/
// The sea-ship chests' messages: their window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `SeaShipPackets`.
namespace pkt {

HG_MESSAGE(CS_SeaShipOpen, ClientToServer, 1662);
HG_MESSAGE(SC_SeaShipOpen, ServerToClient, 1663, (std::uint32_t, ret));
HG_MESSAGE(CS_SeaShipQueryInfo, ClientToServer, 1664);
HG_MESSAGE(SC_SeaShipQueryInfo, ServerToClient, 1665, (std::uint32_t, errorcode), (std::uint32_t, flags),
           (std::uint32_t, xrate), (std::vector<SeaShipItem>, tab));
HG_MESSAGE(CS_SeaShipGiveup, ClientToServer, 1666);
HG_MESSAGE(SC_SeaShipGiveup, ServerToClient, 1667, (bool, ret));
HG_MESSAGE(CS_SeaShipSelectBox, ClientToServer, 1668, (std::uint32_t, sel_idx));
HG_MESSAGE(SC_SeaShipSelectBox, ServerToClient, 1669, (std::uint32_t, errorcode), (bool, ret),
           (std::uint32_t, sel_idx), (std::uint32_t, tab_idx), (std::uint32_t, xrate));

using SeaShipChestPacketSchemas =
    SchemaList<CS_SeaShipOpen, SC_SeaShipOpen, CS_SeaShipQueryInfo, SC_SeaShipQueryInfo, CS_SeaShipGiveup,
               SC_SeaShipGiveup, CS_SeaShipSelectBox, SC_SeaShipSelectBox>;

}  // namespace pkt
