#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/firstRecharge/
// The first recharge's messages: the first-recharge window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// First-recharge data.
HG_SCHEMA(ItemData, (std::string, goodsname), (std::uint32_t, data));
HG_MESSAGE(SC_ShouChongData, ServerToClient, 628, (std::vector<std::string>, alreadyget),
           (std::vector<std::string>, get), (std::vector<ItemData>, endtime), (std::vector<ItemData>, batch));
HG_MESSAGE(CS_ShouChongGetEnc, ClientToServer, 629, (std::string, mcode), (std::string, goodsname));

using FirstRechargePacketSchemas = SchemaList<ItemData, SC_ShouChongData, CS_ShouChongGetEnc>;

}  // namespace pkt
