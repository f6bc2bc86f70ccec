#pragma once

#include "app/public/CommonPacketRecharge.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Private shops, the store and its recruitment pools, currency shops, recharge goods, rename and hero
// conversion.
namespace pkt {

// The private shop travels under C2S_OpenShop and S2C_OpenShop.
HG_SCHEMA(CS_OpenShop, (std::uint8_t, shoptype));
// Declared for the server: never sent, received or nested by the client.
HG_SCHEMA(MoneyInfo, (std::uint8_t, moneytype), (std::uint32_t, itemid), (std::uint32_t, num));
HG_SCHEMA(ShopItem, (std::uint32_t, pos), (std::uint8_t, itemtype), (std::uint32_t, defineid),
          (std::uint32_t, num), (std::uint8_t, moneytype), (std::uint32_t, money), (std::uint8_t, buycd),
          (std::uint8_t, tuijiantype));
HG_SCHEMA(SC_OpenShop, (std::string, refreshtimestr), (std::uint32_t, mymoney), (std::uint32_t, refreshmoney),
          (std::uint32_t, refreshtimes), (std::uint32_t, goodsid), (std::uint8_t, shoptype),
          (std::vector<ShopItem>, item), (std::uint8_t, freetimes), (std::uint8_t, isrefresh));
HG_SCHEMA(SC_ShopUpdate, (std::uint8_t, shoptype), (std::uint8_t, freetimes));
HG_SCHEMA(CS_ShopBuyGoods, (std::uint8_t, shoptype), (std::uint8_t, pos));
HG_SCHEMA(SC_ShopBuyGoodsOk, (std::uint8_t, shoptype), (std::uint8_t, pos), (std::uint32_t, leftmoney));
HG_SCHEMA(CS_ShopRefresh, (std::uint8_t, shoptype));
HG_SCHEMA(CS_OpenStore, (std::uint8_t, shoptype));
HG_SCHEMA(XBBaseInfo, (std::uint8_t, curcnt), (std::uint8_t, maxcnt), (std::uint32_t, cd),
          (std::uint32_t, level), (std::uint32_t, itemid), (std::uint8_t, pooltype), (std::uint32_t, num1),
          (std::uint32_t, num10), (std::uint8_t, freecnt), (std::uint32_t, lucky));
HG_SCHEMA(SC_XBBaseInfo, (std::vector<XBBaseInfo>, xblist), (std::uint8_t, purpletimes),
          (std::uint8_t, cycletype), (std::uint8_t, priceoff), (std::uint32_t, totaltime),
          (std::uint32_t, num20));
HG_SCHEMA(StoreItem, (std::uint32_t, id), (std::uint8_t, type), (std::uint32_t, defineid),
          (std::int32_t, price), (std::int32_t, total), (std::int16_t, buytimes));
HG_SCHEMA(SC_StoreItem, (std::uint8_t, shoptype), (std::vector<StoreItem>, item), (float, priceoff));
HG_SCHEMA(BuyListItem, (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_SendBuyList, (std::vector<BuyListItem>, buylist));
HG_SCHEMA(CS_StoreBuyGoods, (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_StoreBuyOk, (StoreItem, item));
HG_SCHEMA(CS_ZhaoJiang, (std::uint8_t, zjtype), (std::uint8_t, pooltype));
HG_SCHEMA(CS_ZYZJ_buy, (std::uint32_t, partnerid));
HG_SCHEMA(SC_ZYZJ_buyRet, (std::uint8_t, err), (std::uint32_t, partnerid));
HG_SCHEMA(SC_ZhaoJiang, (std::vector<std::uint32_t>, retlist));
HG_SCHEMA(OneZhenyingGet, (std::uint32_t, spid), (std::uint8_t, spcount), (std::uint32_t, lucky));
HG_SCHEMA(SC_ZhaoJiang_zhenying, (std::vector<OneZhenyingGet>, retlist));
HG_SCHEMA(CS_ChargeQueryGoods, (std::string, mcode));
HG_SCHEMA(SC_ChargeAns, (std::string, orderId), (std::uint8_t, ok));
HG_SCHEMA(SC_ChargeQueryGoods, (std::string, mcode), (std::vector<ChargeGoods>, goodslist));
HG_SCHEMA(OneBuyItem, (std::uint32_t, itemid), (std::uint32_t, left));
HG_SCHEMA(CS_OpenMarket, (std::uint8_t, shoptype));
HG_SCHEMA(SC_OpenMarket, (std::uint8_t, shoptype), (std::vector<OneBuyItem>, buylist));
HG_SCHEMA(CS_MarketBuyGoods, (std::uint8_t, shoptype), (std::uint32_t, itemid), (std::int32_t, num));
HG_SCHEMA(SC_MarketBuyOk, (std::uint8_t, shoptype), (std::uint32_t, itemid), (std::uint32_t, left));
HG_SCHEMA(CS_MarketBuyAllGoods, (std::uint8_t, shoptype));
HG_SCHEMA(SC_MarketBuyAllOk, (std::uint8_t, shoptype), (std::uint8_t, ret));
HG_SCHEMA(ShopDataInitOneItem, (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(ShopDataInitOneShop, (std::uint8_t, shoptype), (std::uint32_t, cond),
          (std::vector<ShopDataInitOneItem>, buylist), (std::vector<ShopDataInitOneItem>, totallist));
HG_SCHEMA(SC_ShopDataInit, (std::vector<ShopDataInitOneShop>, shopdatalist));
HG_SCHEMA(SC_ShopDataUpdateOneShopOneGoods, (std::uint8_t, shoptype), (std::uint32_t, cond),
          (std::uint32_t, id), (std::uint32_t, daybuynum), (std::uint32_t, totalbuynum));
HG_SCHEMA(C2S_ChangeName, (std::uint32_t, ChangeType), (std::string, Name));
// "Sucess" (sic): the server's field name.
HG_SCHEMA(S2C_ChangeName, (std::uint32_t, ChangeType), (std::string, Name), (bool, Sucess),
          (std::string, ErrorTip));
HG_SCHEMA(CS_Mirror, (std::string, guid), (std::uint32_t, define), (std::uint8_t, usetype));
HG_SCHEMA(SC_Mirror, (std::string, guid), (std::uint32_t, define));
HG_SCHEMA(CS_MarkItem, (std::uint8_t, flag), (std::uint32_t, id));
HG_SCHEMA(SC_MarkItem, (std::uint8_t, flag), (std::uint32_t, id));
HG_SCHEMA(CS_MarkItemList);
HG_SCHEMA(SC_MarkItemList, (std::vector<std::uint32_t>, marklist));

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
