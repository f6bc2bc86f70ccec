#pragma once

#include "app/public/CommonPacketRecharge.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Private shops, the store and its recruitment pools, currency shops, recharge goods, rename and hero
// conversion.
namespace pkt {

// The private shop travels under C2S_OpenShop and S2C_OpenShop.
HG_SCHEMA(CS_OpenShop, (std::uint8_t, shoptype));
HG_ROUTES(CS_OpenShop, (ClientToServer, C2S_OpenShop, 1031));
// Declared for the server: never sent, received or nested by the client.
HG_SCHEMA(MoneyInfo, (std::uint8_t, moneytype), (std::uint32_t, itemid), (std::uint32_t, num));
HG_SCHEMA(ShopItem, (std::uint32_t, pos), (std::uint8_t, itemtype), (std::uint32_t, defineid),
          (std::uint32_t, num), (std::uint8_t, moneytype), (std::uint32_t, money), (std::uint8_t, buycd),
          (std::uint8_t, tuijiantype));
HG_SCHEMA(SC_OpenShop, (std::string, refreshtimestr), (std::uint32_t, mymoney), (std::uint32_t, refreshmoney),
          (std::uint32_t, refreshtimes), (std::uint32_t, goodsid), (std::uint8_t, shoptype),
          (std::vector<ShopItem>, item), (std::uint8_t, freetimes), (std::uint8_t, isrefresh));
HG_ROUTES(SC_OpenShop, (ServerToClient, S2C_OpenShop, 1032));
HG_MESSAGE(SC_ShopUpdate, ServerToClient, 1033, (std::uint8_t, shoptype), (std::uint8_t, freetimes));
HG_MESSAGE(CS_ShopBuyGoods, ClientToServer, 1034, (std::uint8_t, shoptype), (std::uint8_t, pos));
HG_MESSAGE(SC_ShopBuyGoodsOk, ServerToClient, 1035, (std::uint8_t, shoptype), (std::uint8_t, pos),
           (std::uint32_t, leftmoney));
HG_MESSAGE(CS_ShopRefresh, ClientToServer, 1036, (std::uint8_t, shoptype));
HG_MESSAGE(CS_OpenStore, ClientToServer, 1037, (std::uint8_t, shoptype));
HG_SCHEMA(XBBaseInfo, (std::uint8_t, curcnt), (std::uint8_t, maxcnt), (std::uint32_t, cd),
          (std::uint32_t, level), (std::uint32_t, itemid), (std::uint8_t, pooltype), (std::uint32_t, num1),
          (std::uint32_t, num10), (std::uint8_t, freecnt), (std::uint32_t, lucky));
HG_MESSAGE(SC_XBBaseInfo, ServerToClient, 1038, (std::vector<XBBaseInfo>, xblist),
           (std::uint8_t, purpletimes), (std::uint8_t, cycletype), (std::uint8_t, priceoff),
           (std::uint32_t, totaltime), (std::uint32_t, num20));
HG_SCHEMA(StoreItem, (std::uint32_t, id), (std::uint8_t, type), (std::uint32_t, defineid),
          (std::int32_t, price), (std::int32_t, total), (std::int16_t, buytimes));
HG_MESSAGE(SC_StoreItem, ServerToClient, 1039, (std::uint8_t, shoptype), (std::vector<StoreItem>, item),
           (float, priceoff));
HG_SCHEMA(BuyListItem, (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_SendBuyList, ServerToClient, 1040, (std::vector<BuyListItem>, buylist));
HG_MESSAGE(CS_StoreBuyGoods, ClientToServer, 1041, (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_StoreBuyOk, ServerToClient, 1042, (StoreItem, item));
HG_MESSAGE(CS_ZhaoJiang, ClientToServer, 1043, (std::uint8_t, zjtype), (std::uint8_t, pooltype));
HG_MESSAGE(CS_ZYZJ_buy, ClientToServer, 1044, (std::uint32_t, partnerid));
HG_MESSAGE(SC_ZYZJ_buyRet, ServerToClient, 1045, (std::uint8_t, err), (std::uint32_t, partnerid));
HG_MESSAGE(SC_ZhaoJiang, ServerToClient, 1046, (std::vector<std::uint32_t>, retlist));
HG_SCHEMA(OneZhenyingGet, (std::uint32_t, spid), (std::uint8_t, spcount), (std::uint32_t, lucky));
HG_MESSAGE(SC_ZhaoJiang_zhenying, ServerToClient, 1047, (std::vector<OneZhenyingGet>, retlist));
HG_MESSAGE(CS_ChargeQueryGoods, ClientToServer, 1048, (std::string, mcode));
HG_MESSAGE(SC_ChargeAns, ServerToClient, 1049, (std::string, orderId), (std::uint8_t, ok));
HG_MESSAGE(SC_ChargeQueryGoods, ServerToClient, 1050, (std::string, mcode),
           (std::vector<ChargeGoods>, goodslist));
HG_SCHEMA(OneBuyItem, (std::uint32_t, itemid), (std::uint32_t, left));
HG_MESSAGE(CS_OpenMarket, ClientToServer, 1051, (std::uint8_t, shoptype));
HG_MESSAGE(SC_OpenMarket, ServerToClient, 1052, (std::uint8_t, shoptype), (std::vector<OneBuyItem>, buylist));
HG_MESSAGE(CS_MarketBuyGoods, ClientToServer, 1053, (std::uint8_t, shoptype), (std::uint32_t, itemid),
           (std::int32_t, num));
HG_MESSAGE(SC_MarketBuyOk, ServerToClient, 1054, (std::uint8_t, shoptype), (std::uint32_t, itemid),
           (std::uint32_t, left));
HG_MESSAGE(CS_MarketBuyAllGoods, ClientToServer, 1055, (std::uint8_t, shoptype));
HG_MESSAGE(SC_MarketBuyAllOk, ServerToClient, 1056, (std::uint8_t, shoptype), (std::uint8_t, ret));
HG_SCHEMA(ShopDataInitOneItem, (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(ShopDataInitOneShop, (std::uint8_t, shoptype), (std::uint32_t, cond),
          (std::vector<ShopDataInitOneItem>, buylist), (std::vector<ShopDataInitOneItem>, totallist));
HG_MESSAGE(SC_ShopDataInit, ServerToClient, 1057, (std::vector<ShopDataInitOneShop>, shopdatalist));
HG_MESSAGE(SC_ShopDataUpdateOneShopOneGoods, ServerToClient, 1058, (std::uint8_t, shoptype),
           (std::uint32_t, cond), (std::uint32_t, id), (std::uint32_t, daybuynum),
           (std::uint32_t, totalbuynum));
HG_MESSAGE(C2S_ChangeName, ClientToServer, 1059, (std::uint32_t, ChangeType), (std::string, Name));
// "Sucess" (sic): the server's field name.
HG_MESSAGE(S2C_ChangeName, ServerToClient, 1060, (std::uint32_t, ChangeType), (std::string, Name),
           (bool, Sucess), (std::string, ErrorTip));
HG_MESSAGE(CS_Mirror, ClientToServer, 1061, (std::string, guid), (std::uint32_t, define),
           (std::uint8_t, usetype));
HG_MESSAGE(SC_Mirror, ServerToClient, 1062, (std::string, guid), (std::uint32_t, define));
HG_MESSAGE(CS_MarkItem, ClientToServer, 1063, (std::uint8_t, flag), (std::uint32_t, id));
HG_MESSAGE(SC_MarkItem, ServerToClient, 1064, (std::uint8_t, flag), (std::uint32_t, id));
HG_MESSAGE(CS_MarkItemList, ClientToServer, 1065);
HG_MESSAGE(SC_MarkItemList, ServerToClient, 1066, (std::vector<std::uint32_t>, marklist));

// Every schema of the module, in declaration order.
using ShopPacketSchemas =
    SchemaList<CS_OpenShop, MoneyInfo, ShopItem, SC_OpenShop, SC_ShopUpdate, CS_ShopBuyGoods,
               SC_ShopBuyGoodsOk, CS_ShopRefresh, CS_OpenStore, XBBaseInfo, SC_XBBaseInfo, StoreItem,
               SC_StoreItem, BuyListItem, SC_SendBuyList, CS_StoreBuyGoods, SC_StoreBuyOk, CS_ZhaoJiang,
               CS_ZYZJ_buy, SC_ZYZJ_buyRet, SC_ZhaoJiang, OneZhenyingGet, SC_ZhaoJiang_zhenying,
               CS_ChargeQueryGoods, SC_ChargeAns, SC_ChargeQueryGoods, OneBuyItem, CS_OpenMarket,
               SC_OpenMarket, CS_MarketBuyGoods, SC_MarketBuyOk, CS_MarketBuyAllGoods, SC_MarketBuyAllOk,
               ShopDataInitOneItem, ShopDataInitOneShop, SC_ShopDataInit, SC_ShopDataUpdateOneShopOneGoods,
               C2S_ChangeName, S2C_ChangeName, CS_Mirror, SC_Mirror, CS_MarkItem, SC_MarkItem,
               CS_MarkItemList, SC_MarkItemList>;

}  // namespace pkt
