#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The peak road bounty contest.
namespace pkt {

// Named like a message but only nested.
HG_SCHEMA(S2C_SubmitArenaBaseData, (std::uint32_t, Rank), (std::uint32_t, FixBounty),
          (std::uint32_t, MobileBounty), (std::uint32_t, HighestBounty));
HG_MESSAGE(C2S_SubmitArenaTimeData, ClientToServer, 1575);
HG_MESSAGE(S2C_SubmitArenaTimeData, ServerToClient, 1576, (std::uint32_t, AttackTime),
           (std::uint32_t, AttackResumeTime), (std::uint32_t, RevengeTime),
           (std::uint32_t, RevengeResumeTime), (std::uint32_t, BuyAttackTime),
           (std::uint32_t, BuyRevengeTime), (std::uint32_t, LeftTime));
HG_SCHEMA(SubmitArenaAchievementItem, (std::uint32_t, Bounty), (bool, Receive));
HG_SCHEMA(SubmitArenaAchievementData, (std::vector<SubmitArenaAchievementItem>, List));
HG_MESSAGE(C2S_GetSubmitArenaData, ClientToServer, 1577);
HG_MESSAGE(S2C_GetSubmitArenaData, ServerToClient, 1578, (S2C_SubmitArenaBaseData, BaseData),
           (S2C_SubmitArenaTimeData, TimeData), (SubmitArenaAchievementData, AchievementData));
HG_MESSAGE(C2S_BuySubmitArenaTime, ClientToServer, 1579, (std::uint32_t, Type), (std::uint32_t, Count));
// "Sucess" (sic): the server's field name.
HG_MESSAGE(S2C_BuySubmitArenaTime, ServerToClient, 1580, (bool, Sucess), (std::uint32_t, Type),
           (std::uint32_t, Count), (S2C_SubmitArenaTimeData, TimeData));
HG_MESSAGE(S2C_AddAllPlayerFixBounty, ServerToClient, 1581, (std::uint32_t, FixBounty));
HG_MESSAGE(C2S_GetSubmitArenaPlayer, ClientToServer, 1582);
HG_SCHEMA(SubmitArenaPlayerItem, (std::string, PlayerID), (std::uint32_t, Job), (std::string, Name),
          (std::uint32_t, Level), (std::uint32_t, VIP), (double, BattleVar), (std::string, FactionName),
          (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model), (std::uint32_t, Rank),
          (std::uint32_t, MobileBounty), (std::uint32_t, wing));
HG_MESSAGE(S2C_GetSubmitArenaPlayer, ServerToClient, 1583, (std::vector<SubmitArenaPlayerItem>, List));
HG_MESSAGE(C2S_GetSubmitArenaRecord, ClientToServer, 1584);
HG_SCHEMA(SubmitArenaRecordItem, (std::string, UUID), (std::string, TargetID), (std::string, TargetName),
          (std::uint32_t, Time), (std::uint32_t, MobileBounty), (bool, Revenge), (std::uint32_t, Job),
          (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model), (double, BattleVar),
          (std::uint32_t, Level), (std::string, FactionName));
HG_MESSAGE(S2C_GetSubmitArenaRecord, ServerToClient, 1585, (std::vector<SubmitArenaRecordItem>, List));
HG_MESSAGE(C2S_SubmitArenaChallenge, ClientToServer, 1586, (std::string, TargetID),
           (std::string, RecordUUID));
HG_MESSAGE(S2C_SubmitArenaChallenge, ServerToClient, 1587, (std::string, TargetID), (std::string, RecordUUID),
           (bool, Sucess), (std::uint32_t, FixBounty), (std::uint32_t, ExtraFixBounty),
           (std::uint32_t, MobileBounty), (std::uint32_t, JJCScore), (std::uint32_t, PeiYangDan),
           (S2C_SubmitArenaBaseData, BaseData), (S2C_SubmitArenaTimeData, TimeData));
HG_MESSAGE(C2S_GetSubmitArenaReward, ClientToServer, 1588, (std::uint32_t, Bounty));
HG_MESSAGE(S2C_GetSubmitArenaReward, ServerToClient, 1589, (std::uint32_t, Bounty));

// Every schema of the module, in declaration order.
using SubmitArenaPacketSchemas = SchemaList<
    S2C_SubmitArenaBaseData, C2S_SubmitArenaTimeData, S2C_SubmitArenaTimeData, SubmitArenaAchievementItem,
    SubmitArenaAchievementData, C2S_GetSubmitArenaData, S2C_GetSubmitArenaData, C2S_BuySubmitArenaTime,
    S2C_BuySubmitArenaTime, S2C_AddAllPlayerFixBounty, C2S_GetSubmitArenaPlayer, SubmitArenaPlayerItem,
    S2C_GetSubmitArenaPlayer, C2S_GetSubmitArenaRecord, SubmitArenaRecordItem, S2C_GetSubmitArenaRecord,
    C2S_SubmitArenaChallenge, S2C_SubmitArenaChallenge, C2S_GetSubmitArenaReward, S2C_GetSubmitArenaReward>;

}  // namespace pkt
