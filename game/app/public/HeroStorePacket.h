/*
 * Declares the traffic of several ways to buy and draw: goods chosen by shop position, store items
 * chosen by id, market goods chosen by shop and item, and hero draws. The answers differ as well,
 * since some return a remaining amount, some a whole record and some a bare result code.
 * `OneZhenyingGet` is not declared here and comes from the included headers. The list at the end
 * names the messages and records together, in declaration order.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/ShopPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/shenjiang_shop/
// The hero store's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// shop module (`ShopPacket`).
namespace pkt {

HG_MESSAGE(SC_ShopUpdate, ServerToClient, 1033, (std::uint8_t, shoptype), (std::uint8_t, freetimes));
// Names a position and no item or amount, so both sides must agree on what stands at `pos` when
// the request is handled.
HG_MESSAGE(CS_ShopBuyGoods, ClientToServer, 1034, (std::uint8_t, shoptype), (std::uint8_t, pos));
HG_MESSAGE(SC_ShopBuyGoodsOk, ServerToClient, 1035, (std::uint8_t, shoptype), (std::uint8_t, pos),
           (std::uint32_t, leftmoney));
HG_MESSAGE(CS_ShopRefresh, ClientToServer, 1036, (std::uint8_t, shoptype));
HG_MESSAGE(CS_OpenStore, ClientToServer, 1037, (std::uint8_t, shoptype));
HG_SCHEMA(XBBaseInfo, (std::uint8_t, curcnt), (std::uint8_t, maxcnt), (std::uint32_t, cd),
          (std::uint32_t, level), (std::uint32_t, itemid), (std::uint8_t, pooltype), (std::uint32_t, num1),
          (std::uint32_t, num10), (std::uint8_t, freecnt), (std::uint32_t, lucky));
// `priceoff` is a whole byte here but a float in 1039. Sharing code between them would cut a
// fraction such as 0.8 down to 0.
HG_MESSAGE(SC_XBBaseInfo, ServerToClient, 1038, (std::vector<XBBaseInfo>, xblist),
           (std::uint8_t, purpletimes), (std::uint8_t, cycletype), (std::uint8_t, priceoff),
           (std::uint32_t, totaltime), (std::uint32_t, num20));
// `id` and `defineid` are separate numbers, and the buy request 1041 has a field for `id` but none
// for `defineid`. `price`, `total` and `buytimes` are signed, so they can hold values below zero.
HG_SCHEMA(StoreItem, (std::uint32_t, id), (std::uint8_t, type), (std::uint32_t, defineid),
          (std::int32_t, price), (std::int32_t, total), (std::int16_t, buytimes));
HG_MESSAGE(SC_StoreItem, ServerToClient, 1039, (std::uint8_t, shoptype), (std::vector<StoreItem>, item),
           (float, priceoff));
HG_SCHEMA(BuyListItem, (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_SendBuyList, ServerToClient, 1040, (std::vector<BuyListItem>, buylist));
HG_MESSAGE(CS_StoreBuyGoods, ClientToServer, 1041, (std::uint32_t, id), (std::uint32_t, num));
// Returns the whole `StoreItem`, so a stored copy can be replaced instead of adjusted. It has no
// `shoptype`, unlike the list in 1039.
HG_MESSAGE(SC_StoreBuyOk, ServerToClient, 1042, (StoreItem, item));
HG_MESSAGE(CS_ZhaoJiang, ClientToServer, 1043, (std::uint8_t, zjtype), (std::uint8_t, pooltype));
HG_MESSAGE(CS_ZYZJ_buy, ClientToServer, 1044, (std::uint32_t, partnerid));
HG_MESSAGE(SC_ZYZJ_buyRet, ServerToClient, 1045, (std::uint8_t, err), (std::uint32_t, partnerid));
HG_MESSAGE(SC_ZhaoJiang, ServerToClient, 1046, (std::vector<std::uint32_t>, retlist));
// `retlist` holds records here and plain numbers in 1046, so a handler written for one does not
// fit the other.
HG_MESSAGE(SC_ZhaoJiang_zhenying, ServerToClient, 1047, (std::vector<OneZhenyingGet>, retlist));
HG_MESSAGE(CS_ChargeQueryGoods, ClientToServer, 1048, (std::string, mcode));
// The answer carries an `orderId` while the query carries an `mcode`, so the two cannot be paired
// by a common field.
HG_MESSAGE(SC_ChargeAns, ServerToClient, 1049, (std::string, orderId), (std::uint8_t, ok));
// `num` is signed here and unsigned in 1041: a -1 stays -1 in this message but would become
// 4294967295 there.
HG_MESSAGE(CS_MarketBuyGoods, ClientToServer, 1053, (std::uint8_t, shoptype), (std::uint32_t, itemid),
           (std::int32_t, num));
HG_MESSAGE(SC_MarketBuyOk, ServerToClient, 1054, (std::uint8_t, shoptype), (std::uint32_t, itemid),
           (std::uint32_t, left));
HG_MESSAGE(CS_MarketBuyAllGoods, ClientToServer, 1055, (std::uint8_t, shoptype));
// Reports a result code for the shop without saying which goods were bought or how many are left,
// which 1054 does for a single item.
HG_MESSAGE(SC_MarketBuyAllOk, ServerToClient, 1056, (std::uint8_t, shoptype), (std::uint8_t, ret));

using HeroStorePacketSchemas =
    SchemaList<SC_ShopUpdate, CS_ShopBuyGoods, SC_ShopBuyGoodsOk, CS_ShopRefresh, CS_OpenStore, XBBaseInfo,
               SC_XBBaseInfo, StoreItem, SC_StoreItem, BuyListItem, SC_SendBuyList, CS_StoreBuyGoods,
               SC_StoreBuyOk, CS_ZhaoJiang, CS_ZYZJ_buy, SC_ZYZJ_buyRet, SC_ZhaoJiang, SC_ZhaoJiang_zhenying,
               CS_ChargeQueryGoods, SC_ChargeAns, CS_MarketBuyGoods, SC_MarketBuyOk, CS_MarketBuyAllGoods,
               SC_MarketBuyAllOk>;

}  // namespace pkt
