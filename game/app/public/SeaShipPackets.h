#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// The sea ship event: its chest record and the open switch the login reads too. The chest window's own
// messages are in SeaShipChestPacket.h.
namespace pkt {
HG_SCHEMA(SeaShipItem, (std::uint32_t, sel_pos), (OneReward, reward), (std::uint32_t, xrate));
HG_MESSAGE(CS_SeaShipOpenSwitch, ClientToServer, 1670);
HG_MESSAGE(SC_SeaShipOpenSwitch, ServerToClient, 1671, (bool, act_open));

// Every schema of the module, in declaration order.
using SeaShipPacketsSchemas = SchemaList<SeaShipItem, CS_SeaShipOpenSwitch, SC_SeaShipOpenSwitch>;

}  // namespace pkt
