#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/shenjiang_shop/
// The store's VIP packs and payment-order messages: the store windows, the devserver's answers and the table
// units include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in
// the common module (`CommonPacket`).
namespace pkt {

// VIP shop gifts.
HG_MESSAGE(CS_StoreBuyVipEnc, ClientToServer, 642, (std::uint8_t, level));
HG_MESSAGE(SC_StoreBuyVipEncOk, ServerToClient, 643, (std::uint8_t, level));
HG_MESSAGE(SC_StoreBuyVipData, ServerToClient, 644, (std::vector<std::uint32_t>, list));

// Payment orders.
HG_MESSAGE(SC_ApplyMkOrderReq, ServerToClient, 650, (std::string, order), (std::string, serial),
           (std::vector<std::string>, args));
HG_MESSAGE(SC_ZrkOrderRePay, ServerToClient, 651, (std::string, order), (std::string, serial),
           (std::string, productid), (std::string, worth_money), (std::vector<std::string>, args));
HG_MESSAGE(CS_ZrkDelOrder, ClientToServer, 100);

// Recharge on the desktop platform.
// Travels under the login id EPacket_CS_Login.
HG_SCHEMA(CS_PacketJsonMessage, (std::string, jsonstr));
HG_LOGIN_ROUTE(CS_PacketJsonMessage, ClientToServer, EPacket_CS_Login);

// VIP level and system chat lines.
HG_MESSAGE(SC_VipLevelAns, ServerToClient, 571, (std::uint32_t, level), (std::uint32_t, chargelevel),
           (std::uint32_t, itemlvl), (std::uint32_t, itemtime), (std::uint32_t, curnum),
           (std::uint32_t, allnum), (std::uint32_t, nextnum));

using StoreVipPacketSchemas =
    SchemaList<CS_StoreBuyVipEnc, SC_StoreBuyVipEncOk, SC_StoreBuyVipData, SC_ApplyMkOrderReq,
               SC_ZrkOrderRePay, CS_ZrkDelOrder, CS_PacketJsonMessage, SC_VipLevelAns>;

}  // namespace pkt
