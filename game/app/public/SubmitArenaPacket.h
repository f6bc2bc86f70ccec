/*
 * Holds the records that the bounty contest's windows and its battle result have in common. Two of
 * them, S2C_SubmitArenaTimeData and S2C_SubmitArenaChallenge, are messages with ids; the others
 * are plain records meant for nesting. The challenge answer embeds the base and time records, so
 * both must be declared before it.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// The peak road bounty contest: the records and answers its windows and the battle result share. Its windows'
// own messages are in BountyArenaPacket.h.
namespace pkt {

// Named like a message but only nested.
HG_SCHEMA(S2C_SubmitArenaBaseData, (std::uint32_t, Rank), (std::uint32_t, FixBounty),
          (std::uint32_t, MobileBounty), (std::uint32_t, HighestBounty));
// Used in two ways: sent alone under 1576 and nested as TimeData in the challenge answer. A
// changed field alters both.
HG_MESSAGE(S2C_SubmitArenaTimeData, ServerToClient, 1576, (std::uint32_t, AttackTime),
           (std::uint32_t, AttackResumeTime), (std::uint32_t, RevengeTime),
           (std::uint32_t, RevengeResumeTime), (std::uint32_t, BuyAttackTime),
           (std::uint32_t, BuyRevengeTime), (std::uint32_t, LeftTime));
HG_SCHEMA(SubmitArenaAchievementItem, (std::uint32_t, Bounty), (bool, Receive));
HG_SCHEMA(SubmitArenaAchievementData, (std::vector<SubmitArenaAchievementItem>, List));
HG_SCHEMA(SubmitArenaPlayerItem, (std::string, PlayerID), (std::uint32_t, Job), (std::string, Name),
          (std::uint32_t, Level), (std::uint32_t, VIP), (double, BattleVar), (std::string, FactionName),
          (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model), (std::uint32_t, Rank),
          (std::uint32_t, MobileBounty), (std::uint32_t, wing));
// UUID names the record and TargetID the opponent. The challenge answer carries the same pair as
// RecordUUID and TargetID.
HG_SCHEMA(SubmitArenaRecordItem, (std::string, UUID), (std::string, TargetID), (std::string, TargetName),
          (std::uint32_t, Time), (std::uint32_t, MobileBounty), (bool, Revenge), (std::uint32_t, Job),
          (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model), (double, BattleVar),
          (std::uint32_t, Level), (std::string, FactionName));
// FixBounty and MobileBounty occur twice, at this level and again inside BaseData, so code must
// state which level it reads. The spelling of Sucess is part of the schema, and its users have to
// follow it.
HG_MESSAGE(S2C_SubmitArenaChallenge, ServerToClient, 1587, (std::string, TargetID), (std::string, RecordUUID),
           (bool, Sucess), (std::uint32_t, FixBounty), (std::uint32_t, ExtraFixBounty),
           (std::uint32_t, MobileBounty), (std::uint32_t, JJCScore), (std::uint32_t, PeiYangDan),
           (S2C_SubmitArenaBaseData, BaseData), (S2C_SubmitArenaTimeData, TimeData));

// Every schema of the module, in declaration order.
using SubmitArenaPacketSchemas =
    SchemaList<S2C_SubmitArenaBaseData, S2C_SubmitArenaTimeData, SubmitArenaAchievementItem,
               SubmitArenaAchievementData, SubmitArenaPlayerItem, SubmitArenaRecordItem,
               S2C_SubmitArenaChallenge>;

}  // namespace pkt
