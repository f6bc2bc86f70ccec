#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/timeGift/
// The beginner timed gifts' messages: the timed-gift windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// game-mode module (`WanFaPackets`).
namespace pkt {

// Beginner time gift.
HG_MESSAGE(S2C_BeginnerGiftRecord, ServerToClient, 1355, (std::uint32_t, DefineID), (std::uint32_t, Normal),
           (std::uint32_t, Charge), (std::uint32_t, ChargeValue));
HG_MESSAGE(S2C_BeginnerGiftData, ServerToClient, 1356, (std::uint32_t, TriggerTime),
           (std::vector<S2C_BeginnerGiftRecord>, Record));
HG_MESSAGE(C2S_BeginnerGiftGetReward, ClientToServer, 1357, (std::uint32_t, DefineID),
           (std::uint32_t, Charge));
HG_MESSAGE(S2C_BeginnerGiftGetReward, ServerToClient, 1358, (std::uint32_t, DefineID),
           (std::uint32_t, Charge), (std::uint32_t, RetCode), (std::vector<std::uint32_t>, Mutiple));

using TimeGiftPacketSchemas = SchemaList<S2C_BeginnerGiftRecord, S2C_BeginnerGiftData,
                                         C2S_BeginnerGiftGetReward, S2C_BeginnerGiftGetReward>;

}  // namespace pkt
