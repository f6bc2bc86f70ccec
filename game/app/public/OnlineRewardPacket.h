#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The online-time gifts' messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Online-time gifts.
HG_MESSAGE(CS_OnlineReward, ClientToServer, 1027);
HG_MESSAGE(SC_OnlineReward, ServerToClient, 1028, (std::uint8_t, errorcode), (std::uint32_t, OnlineSec),
           (std::vector<std::uint32_t>, GetList));
HG_MESSAGE(CS_OnlineRewardGet, ClientToServer, 1029, (std::uint32_t, index));
HG_MESSAGE(SC_OnlineRewardGet, ServerToClient, 1030, (std::uint8_t, errorcode));

using OnlineRewardPacketSchemas =
    SchemaList<CS_OnlineReward, SC_OnlineReward, CS_OnlineRewardGet, SC_OnlineRewardGet>;

}  // namespace pkt
