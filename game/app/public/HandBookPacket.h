#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/handbook/
// Collection records of the hero and hidden-weapon atlases and the atlas rewards.
namespace pkt {

HG_MESSAGE(C2S_GetHandBookData, ClientToServer, 1520, (std::uint32_t, Type));
HG_MESSAGE(S2C_GetHandBookData, ServerToClient, 1521, (std::uint32_t, Type),
           (std::vector<std::uint32_t>, Record));
HG_SCHEMA(HandBookPartnerRewardRecord, (std::uint32_t, Faction), (std::uint32_t, Color),
          (std::uint32_t, Count), (bool, Receive));
HG_MESSAGE(S2C_HandBookPartnerRewardData, ServerToClient, 1522,
           (std::vector<HandBookPartnerRewardRecord>, Record));
HG_MESSAGE(C2S_GetHandBookPartnerReward, ClientToServer, 1523, (std::uint32_t, Faction),
           (std::uint32_t, Color), (std::uint32_t, Count));
// "Sucess" (sic): the server's field name.
HG_MESSAGE(S2C_GetHandBookPartnerReward, ServerToClient, 1524, (bool, Sucess), (std::uint32_t, Faction),
           (std::uint32_t, Color), (std::uint32_t, Count));

// Every schema of the module, in declaration order.
using HandBookPacketSchemas =
    SchemaList<C2S_GetHandBookData, S2C_GetHandBookData, HandBookPartnerRewardRecord,
               S2C_HandBookPartnerRewardData, C2S_GetHandBookPartnerReward, S2C_GetHandBookPartnerReward>;

}  // namespace pkt
