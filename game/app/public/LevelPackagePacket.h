#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/levelPackage/
// The level gift packs' messages: the level-pack page, the devserver's answers and the table units include
// this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the game-mode
// module (`WanFaPackets`).
namespace pkt {

// Level gifts.
HG_SCHEMA(LevelGiftExchangeItem, (std::uint32_t, Index), (std::uint32_t, Count));
HG_SCHEMA(LevelGiftItem, (std::uint32_t, Level), (bool, Normal), (bool, Charge), (std::uint32_t, Deadline),
          (std::uint32_t, ChargeTime), (std::vector<LevelGiftExchangeItem>, Exchange));
HG_MESSAGE(S2C_GetLevelGiftData, ServerToClient, 1330, (std::vector<LevelGiftItem>, List));
HG_MESSAGE(C2S_GetLevelGift, ClientToServer, 1331, (std::uint32_t, Level), (bool, Charge));
HG_MESSAGE(S2C_GetLevelGift, ServerToClient, 1332, (std::uint32_t, Level), (bool, Charge),
           (std::uint32_t, RetCode));
HG_MESSAGE(C2S_LevelGiftExchange, ClientToServer, 1333, (std::uint32_t, Level), (std::uint32_t, Index));
HG_MESSAGE(S2C_LevelGiftExchange, ServerToClient, 1334, (std::uint32_t, Level), (std::uint32_t, Index),
           (std::uint32_t, RetCode));

using LevelPackagePacketSchemas =
    SchemaList<LevelGiftExchangeItem, LevelGiftItem, S2C_GetLevelGiftData, C2S_GetLevelGift, S2C_GetLevelGift,
               C2S_LevelGiftExchange, S2C_LevelGiftExchange>;

}  // namespace pkt
