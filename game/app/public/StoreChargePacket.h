#pragma once

#include "app/public/CommonPacketRecharge.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/shenjiang_shop/
// The recharge confirmations the hero store waits for: its windows, the devserver's answers and the table
// units include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in
// the common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(SC_AppStoreRestore, ServerToClient, 670, (std::uint32_t, yueka50), (std::uint32_t, yueka25));
HG_MESSAGE(SC_ChargeOk, ServerToClient, 671, (std::string, productname), (std::uint32_t, money),
           (std::string, orderno), (ChargeGoods, goods));

using StoreChargePacketSchemas = SchemaList<SC_AppStoreRestore, SC_ChargeOk>;

}  // namespace pkt
