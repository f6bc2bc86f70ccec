#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/SubmitArenaPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/peakroad/
// The bounty arena's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `SubmitArenaPacket`.
namespace pkt {

HG_MESSAGE(C2S_SubmitArenaTimeData, ClientToServer, 1575);
HG_MESSAGE(C2S_GetSubmitArenaData, ClientToServer, 1577);
HG_MESSAGE(S2C_GetSubmitArenaData, ServerToClient, 1578, (S2C_SubmitArenaBaseData, BaseData),
           (S2C_SubmitArenaTimeData, TimeData), (SubmitArenaAchievementData, AchievementData));
HG_MESSAGE(C2S_BuySubmitArenaTime, ClientToServer, 1579, (std::uint32_t, Type), (std::uint32_t, Count));
// "Sucess" (sic): the server's field name.
HG_MESSAGE(S2C_BuySubmitArenaTime, ServerToClient, 1580, (bool, Sucess), (std::uint32_t, Type),
           (std::uint32_t, Count), (S2C_SubmitArenaTimeData, TimeData));
HG_MESSAGE(S2C_AddAllPlayerFixBounty, ServerToClient, 1581, (std::uint32_t, FixBounty));
HG_MESSAGE(C2S_GetSubmitArenaPlayer, ClientToServer, 1582);
HG_MESSAGE(S2C_GetSubmitArenaPlayer, ServerToClient, 1583, (std::vector<SubmitArenaPlayerItem>, List));
HG_MESSAGE(C2S_GetSubmitArenaRecord, ClientToServer, 1584);
HG_MESSAGE(S2C_GetSubmitArenaRecord, ServerToClient, 1585, (std::vector<SubmitArenaRecordItem>, List));
HG_MESSAGE(C2S_SubmitArenaChallenge, ClientToServer, 1586, (std::string, TargetID),
           (std::string, RecordUUID));
HG_MESSAGE(C2S_GetSubmitArenaReward, ClientToServer, 1588, (std::uint32_t, Bounty));
HG_MESSAGE(S2C_GetSubmitArenaReward, ServerToClient, 1589, (std::uint32_t, Bounty));

using BountyArenaPacketSchemas =
    SchemaList<C2S_SubmitArenaTimeData, C2S_GetSubmitArenaData, S2C_GetSubmitArenaData,
               C2S_BuySubmitArenaTime, S2C_BuySubmitArenaTime, S2C_AddAllPlayerFixBounty,
               C2S_GetSubmitArenaPlayer, S2C_GetSubmitArenaPlayer, C2S_GetSubmitArenaRecord,
               S2C_GetSubmitArenaRecord, C2S_SubmitArenaChallenge, C2S_GetSubmitArenaReward,
               S2C_GetSubmitArenaReward>;

}  // namespace pkt
