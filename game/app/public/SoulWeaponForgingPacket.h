#pragma once

#include "app/public/InventoryPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/shenjiangge/
// The forging pavilion's messages: the forging windows, the devserver's answers and the table units include
// this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the inventory
// module (`InventoryPacket`).
namespace pkt {

// Soul-weapon forging.
HG_MESSAGE(CS_SoulWpForgingOpenUI, ClientToServer, 1140);
HG_SCHEMA(OneCostItem, (std::uint8_t, no), (std::vector<OneInvReward>, cost));
HG_MESSAGE(SC_SoulWpForgingOpenUIRet, ServerToClient, 1141, (std::uint8_t, state),
           (std::vector<OneCostItem>, itemlist));
HG_MESSAGE(CS_SoulWpForging, ClientToServer, 1142, (std::uint8_t, type));
HG_SCHEMA(ForgingRet, (std::uint8_t, state), (OneInvReward, item));
HG_MESSAGE(SC_SoulWpForgingResult, ServerToClient, 1143, (std::vector<ForgingRet>, resultlist));

using SoulWeaponForgingPacketSchemas =
    SchemaList<CS_SoulWpForgingOpenUI, OneCostItem, SC_SoulWpForgingOpenUIRet, CS_SoulWpForging, ForgingRet,
               SC_SoulWpForgingResult>;

}  // namespace pkt
