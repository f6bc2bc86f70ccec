#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/activity/
// The seven-day diamond return's messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Seven-day diamond return.
HG_MESSAGE(SC_OpenSevenReturnUnbindUI, ServerToClient, 766, (std::uint8_t, open), (std::uint32_t, costUnbind),
           (std::uint8_t, isget), (std::uint32_t, endtime), (std::uint32_t, encendtime));
HG_MESSAGE(CS_GetSevenReward, ClientToServer, 767);
HG_MESSAGE(SC_GetSevenRewardRet, ServerToClient, 768, (std::uint8_t, errorcode));
HG_MESSAGE(SC_SynConsumeUnbindNum, ServerToClient, 769, (std::uint32_t, costUnbind));

using SevenReturnPacketSchemas =
    SchemaList<SC_OpenSevenReturnUnbindUI, CS_GetSevenReward, SC_GetSevenRewardRet, SC_SynConsumeUnbindNum>;

}  // namespace pkt
