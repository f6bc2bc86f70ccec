#pragma once

#include "app/public/FactionPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/shopscore/
// The legion shop's messages: the score shop windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `FactionPacket`.
namespace pkt {

HG_MESSAGE(CS_FactionShopOpen, ClientToServer, 1490);
HG_MESSAGE(SC_FactionShopOpenRet, ServerToClient, 1491, (std::uint32_t, errorcode), (std::uint32_t, cretime),
           (std::vector<FacShopItem>, itemlist));
HG_MESSAGE(CS_FactionShopBuy, ClientToServer, 1492, (std::uint32_t, itemid));
HG_MESSAGE(SC_FactionShopBuyRet, ServerToClient, 1493, (std::uint32_t, errorcode), (std::uint32_t, itemid),
           (std::uint32_t, leftnum), (std::uint32_t, myleftnum));

using FactionShopPacketSchemas =
    SchemaList<CS_FactionShopOpen, SC_FactionShopOpenRet, CS_FactionShopBuy, SC_FactionShopBuyRet>;

}  // namespace pkt
