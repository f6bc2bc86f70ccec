#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/newshouchong/
// The new first-recharge gift's claim messages: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// New first-recharge gift and its after-battle flag.
HG_MESSAGE(SC_BattleOnce, ServerToClient, 936, (std::uint8_t, flag));
HG_MESSAGE(CS_ShouChongGetReward, ClientToServer, 939, (std::uint8_t, id));
HG_MESSAGE(SC_ShouChongGetRewardRet, ServerToClient, 940, (std::uint8_t, errorcode), (std::uint8_t, id));

using NewFirstChargePacketSchemas =
    SchemaList<SC_BattleOnce, CS_ShouChongGetReward, SC_ShouChongGetRewardRet>;

}  // namespace pkt
