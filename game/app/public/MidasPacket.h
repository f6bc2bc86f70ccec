#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/midas/
// The gold touch's messages: the gold-touch windows, the devserver's answers and the table units include this
// header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the game-mode module
// (`WanFaPackets`).
namespace pkt {

// Gold touch.
HG_SCHEMA(MidasTouchRecord, (std::uint32_t, Time), (std::uint32_t, Unbind), (std::uint32_t, Bind),
          (std::uint32_t, Mutiple));
HG_MESSAGE(S2C_MidasTouchData, ServerToClient, 1324, (std::uint32_t, Count), (std::uint32_t, Bind),
           (std::vector<MidasTouchRecord>, Record), (std::vector<std::uint32_t>, BoxReward));
HG_MESSAGE(C2S_MidasTouchPray, ClientToServer, 1325);
HG_MESSAGE(S2C_MidasTouchPray, ServerToClient, 1326, (std::uint32_t, RetCode), (MidasTouchRecord, Record));
HG_MESSAGE(C2S_MidasTouchGetBoxReward, ClientToServer, 1327, (std::uint32_t, Count));
HG_MESSAGE(S2C_MidasTouchGetBoxReward, ServerToClient, 1328, (std::uint32_t, Count),
           (std::uint32_t, RetCode));

using MidasPacketSchemas =
    SchemaList<MidasTouchRecord, S2C_MidasTouchData, C2S_MidasTouchPray, S2C_MidasTouchPray,
               C2S_MidasTouchGetBoxReward, S2C_MidasTouchGetBoxReward>;

}  // namespace pkt
