#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/luckyHappy/
// The lucky carnival's draw messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_LuckyCarnivalStart, ClientToServer, 848, (std::uint8_t, number), (std::uint32_t, money));
HG_MESSAGE(SC_LuckyCarnivalReward, ServerToClient, 849, (std::uint8_t, number), (std::uint8_t, state),
           (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num), (std::uint32_t, LuckValue));
HG_MESSAGE(SC_Lucky_AllRewards, ServerToClient, 850, (std::uint32_t, State), (std::vector<OneReward>, Goods),
           (std::uint32_t, LuckValue));

using LuckyCarnivalPacketSchemas =
    SchemaList<CS_LuckyCarnivalStart, SC_LuckyCarnivalReward, SC_Lucky_AllRewards>;

}  // namespace pkt
