#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The guild's records that the legion windows and the shops share, and the guild shop. The legion's own
// messages (list, membership, notices, pray draw, skills, guild war, guild dungeon, rankings and message
// board) live in LegionPacket.h.
namespace pkt {
HG_SCHEMA(BuildingAttackInfo, (std::uint8_t, bulidingtype), (std::uint8_t, num));
HG_SCHEMA(OneBoxStruct, (std::vector<std::uint32_t>, left));
HG_SCHEMA(OneOpenBoxInfo, (std::string, playername), (std::uint32_t, boxid), (std::uint32_t, boxgetid),
          (std::string, playerId));
HG_SCHEMA(OneOpenBoxStruct, (std::vector<OneOpenBoxInfo>, list));
HG_MESSAGE(CS_FactionShopOpen, ClientToServer, 1490);
HG_SCHEMA(FacShopItem, (std::uint32_t, itemid), (std::uint32_t, leftnum), (std::uint32_t, myleftnum));
HG_MESSAGE(SC_FactionShopOpenRet, ServerToClient, 1491, (std::uint32_t, errorcode), (std::uint32_t, cretime),
           (std::vector<FacShopItem>, itemlist));
HG_MESSAGE(CS_FactionShopBuy, ClientToServer, 1492, (std::uint32_t, itemid));
HG_MESSAGE(SC_FactionShopBuyRet, ServerToClient, 1493, (std::uint32_t, errorcode), (std::uint32_t, itemid),
           (std::uint32_t, leftnum), (std::uint32_t, myleftnum));

// Every schema of the module, in declaration order.
using FactionPacketSchemas =
    SchemaList<BuildingAttackInfo, OneBoxStruct, OneOpenBoxInfo, OneOpenBoxStruct, CS_FactionShopOpen,
               FacShopItem, SC_FactionShopOpenRet, CS_FactionShopBuy, SC_FactionShopBuyRet>;

}  // namespace pkt
