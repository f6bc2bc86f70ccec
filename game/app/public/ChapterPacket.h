#pragma once

#include "app/public/DupPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/FubenModule/
// The chapters' and checkpoints' messages: the chapter windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `DupPacket`.
namespace pkt {

HG_MESSAGE(C2S_GetCheckPointInfo, ClientToServer, 1163, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_MESSAGE(C2S_GetCheckPoints, ClientToServer, 1164, (std::uint8_t, Type), (std::uint32_t, ChapterID));
HG_MESSAGE(C2S_GetChapters, ClientToServer, 1165, (std::uint8_t, Type));
HG_MESSAGE(C2S_EnterDup, ClientToServer, 1166, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_MESSAGE(C2S_DupStarEnc, ClientToServer, 1167, (std::uint8_t, Type), (std::uint32_t, DefineID),
           (std::uint32_t, Star));
HG_MESSAGE(C2S_DupStarRank, ClientToServer, 1168, (std::uint8_t, Type));
HG_MESSAGE(C2S_DupBuyTimes, ClientToServer, 1169, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_MESSAGE(C2S_ChapterInfo, ClientToServer, 1170, (std::uint8_t, Type), (std::uint32_t, ChapterID));
HG_MESSAGE(C2S_GetCheckPointBox, ClientToServer, 1171, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_MESSAGE(S2C_DupDataNeedUpdate, ServerToClient, 1172);
HG_MESSAGE(S2C_SendCheckPointsData, ServerToClient, 1177, (std::uint8_t, Type),
           (std::vector<S2C_GetCheckPoints>, List));
HG_MESSAGE(S2C_DupStarEnc, ServerToClient, 1181, (std::uint32_t, DefineID), (std::uint8_t, Type),
           (std::uint32_t, Star), (std::vector<DupResultItems>, List));
HG_MESSAGE(C2S_GetFoeInvasionData, ClientToServer, 1184);
HG_MESSAGE(S2C_GetFoeInvasionData, ServerToClient, 1185, (std::vector<DupFoeInfo>, List));
HG_MESSAGE(C2S_ChallengeFoe, ClientToServer, 1186, (std::uint32_t, FoeID));

using ChapterPacketSchemas =
    SchemaList<C2S_GetCheckPointInfo, C2S_GetCheckPoints, C2S_GetChapters, C2S_EnterDup, C2S_DupStarEnc,
               C2S_DupStarRank, C2S_DupBuyTimes, C2S_ChapterInfo, C2S_GetCheckPointBox, S2C_DupDataNeedUpdate,
               S2C_SendCheckPointsData, S2C_DupStarEnc, C2S_GetFoeInvasionData, S2C_GetFoeInvasionData,
               C2S_ChallengeFoe>;

}  // namespace pkt
