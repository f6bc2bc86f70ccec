#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The zero-price gift's messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Zero-price gift.
HG_MESSAGE(SC_OpenZeroRewardUI, ServerToClient, 763, (std::vector<std::uint8_t>, canbuylist),
           (std::uint32_t, endtime));
HG_MESSAGE(CS_BuyZeroReward, ClientToServer, 764, (std::uint8_t, type));
HG_MESSAGE(SC_BuyZeroRewardRet, ServerToClient, 765, (std::uint8_t, errorcode),
           (std::vector<OneReward>, enclist));

using ZeroGiftPacketSchemas = SchemaList<SC_OpenZeroRewardUI, CS_BuyZeroReward, SC_BuyZeroRewardRet>;

}  // namespace pkt
