#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/shopscore/
// The score shops' messages: their windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// shop module (`ShopPacket`).
namespace pkt {

HG_SCHEMA(ShopDataInitOneItem, (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(ShopDataInitOneShop, (std::uint8_t, shoptype), (std::uint32_t, cond),
          (std::vector<ShopDataInitOneItem>, buylist), (std::vector<ShopDataInitOneItem>, totallist));
HG_MESSAGE(SC_ShopDataInit, ServerToClient, 1057, (std::vector<ShopDataInitOneShop>, shopdatalist));
HG_MESSAGE(SC_ShopDataUpdateOneShopOneGoods, ServerToClient, 1058, (std::uint8_t, shoptype),
           (std::uint32_t, cond), (std::uint32_t, id), (std::uint32_t, daybuynum),
           (std::uint32_t, totalbuynum));
HG_MESSAGE(CS_MarkItem, ClientToServer, 1063, (std::uint8_t, flag), (std::uint32_t, id));
HG_MESSAGE(SC_MarkItem, ServerToClient, 1064, (std::uint8_t, flag), (std::uint32_t, id));
HG_MESSAGE(CS_MarkItemList, ClientToServer, 1065);
HG_MESSAGE(SC_MarkItemList, ServerToClient, 1066, (std::vector<std::uint32_t>, marklist));

using ScoreShopPacketSchemas =
    SchemaList<ShopDataInitOneItem, ShopDataInitOneShop, SC_ShopDataInit, SC_ShopDataUpdateOneShopOneGoods,
               CS_MarkItem, SC_MarkItem, CS_MarkItemList, SC_MarkItemList>;

}  // namespace pkt
