#pragma once

#include "app/public/InventoryPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/hunbing/
// The soul weapons' development messages: the soul-weapon windows, the devserver's answers and the table
// units include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in
// the inventory module (`InventoryPacket`).
namespace pkt {

HG_MESSAGE(CS_SoulWpQianghua, ClientToServer, 1145, (std::string, uuid), (std::uint8_t, qhtimes),
           (std::vector<UseItemData>, useitemlist));
HG_MESSAGE(CS_SoulWpFastQianghua, ClientToServer, 1146, (std::string, uuid),
           (std::vector<FastUseItemData>, useitemlist));
HG_MESSAGE(CS_SoulWpLockAttr, ClientToServer, 1147, (std::string, uuid), (std::uint8_t, lockindex));
HG_MESSAGE(CS_SoulWpWash, ClientToServer, 1148, (std::string, uuid), (std::uint8_t, type));
HG_MESSAGE(SC_SoulWpStopWash, ServerToClient, 1149, (std::string, uuid));
HG_MESSAGE(CS_SoulWpCastSoul, ClientToServer, 1150, (std::string, uuid), (std::uint8_t, index),
           (std::uint32_t, goodsdefineid));
HG_MESSAGE(CS_SoulWpJinJie, ClientToServer, 1151, (std::string, uuid));
HG_MESSAGE(CS_SoulWpUpStar, ClientToServer, 1152, (std::string, uuid));
HG_MESSAGE(CS_SoulWpReplace, ClientToServer, 1153, (std::string, uuid));
// The strongest-ranking list: the request carries nothing; each entry is one soul weapon and its owner,
// `tiltleid` the `soulwp_title` row of its wash lines (0 for none).
HG_MESSAGE(CS_SoulWpRequestRank, ClientToServer, 1798);
HG_SCHEMA(SoulWpRankEntry, (std::string, playername), (std::string, servername), (std::uint32_t, defineid),
          (std::uint16_t, jjlevel), (double, zdl), (std::uint16_t, tiltleid));
HG_MESSAGE(SC_SoulWpRankList, ServerToClient, 1799, (std::vector<SoulWpRankEntry>, list));

using SoulWeaponPacketSchemas =
    SchemaList<CS_SoulWpQianghua, CS_SoulWpFastQianghua, CS_SoulWpLockAttr, CS_SoulWpWash, SC_SoulWpStopWash,
               CS_SoulWpCastSoul, CS_SoulWpJinJie, CS_SoulWpUpStar, CS_SoulWpReplace, CS_SoulWpRequestRank,
               SoulWpRankEntry, SC_SoulWpRankList>;

}  // namespace pkt
