#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// The guild's records that the legion windows and the shops share. The legion's own messages are in
// LegionPacket.h and the guild shop's in FactionShopPacket.h.
namespace pkt {
HG_SCHEMA(BuildingAttackInfo, (std::uint8_t, bulidingtype), (std::uint8_t, num));
HG_SCHEMA(OneBoxStruct, (std::vector<std::uint32_t>, left));
HG_SCHEMA(OneOpenBoxInfo, (std::string, playername), (std::uint32_t, boxid), (std::uint32_t, boxgetid),
          (std::string, playerId));
HG_SCHEMA(OneOpenBoxStruct, (std::vector<OneOpenBoxInfo>, list));
HG_SCHEMA(FacShopItem, (std::uint32_t, itemid), (std::uint32_t, leftnum), (std::uint32_t, myleftnum));

// Every schema of the module, in declaration order.
using FactionPacketSchemas =
    SchemaList<BuildingAttackInfo, OneBoxStruct, OneOpenBoxInfo, OneOpenBoxStruct, FacShopItem>;

}  // namespace pkt
