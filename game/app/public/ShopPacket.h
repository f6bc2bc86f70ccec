#pragma once

#include "app/public/CommonPacketRecharge.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Shop module: the private shop, which the shared transition opens; the recruitment results and the
// recharge goods list, which the hero store's shared header names; the currency shops' first page, which
// several features open; and the rename answer, which the login reads too.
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

// Hero store.
HG_SCHEMA(OneZhenyingGet, (std::uint32_t, spid), (std::uint8_t, spcount), (std::uint32_t, lucky));
HG_MESSAGE(SC_ChargeQueryGoods, ServerToClient, 1050, (std::string, mcode),
           (std::vector<ChargeGoods>, goodslist));

// Currency shops.
HG_SCHEMA(OneBuyItem, (std::uint32_t, itemid), (std::uint32_t, left));
HG_MESSAGE(CS_OpenMarket, ClientToServer, 1051, (std::uint8_t, shoptype));
HG_MESSAGE(SC_OpenMarket, ServerToClient, 1052, (std::uint8_t, shoptype), (std::vector<OneBuyItem>, buylist));

// Rename.
// "Sucess" (sic): the server's field name.
HG_MESSAGE(S2C_ChangeName, ServerToClient, 1060, (std::uint32_t, ChangeType), (std::string, Name),
           (bool, Sucess), (std::string, ErrorTip));

// Every schema of the module, in declaration order.
using ShopPacketSchemas =
    SchemaList<CS_OpenShop, MoneyInfo, ShopItem, SC_OpenShop, OneZhenyingGet, SC_ChargeQueryGoods, OneBuyItem,
               CS_OpenMarket, SC_OpenMarket, S2C_ChangeName>;

}  // namespace pkt
