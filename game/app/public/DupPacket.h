/*
 * Builds the dungeon answers in layers: small records first, then messages that hold lists of
 * them, then messages that hold lists of other messages. A type has to be declared before the one
 * that contains it, so the order matters. Stage answers are mostly keyed by Type together with
 * DefineID, and a receiver needs both to find the entry meant.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Story and challenge dungeons: the records and answers the chapter windows, the result windows and the sea
// trials share. Their own messages are in ChapterPacket.h and SeaTrialsPacket.h.
namespace pkt {
HG_SCHEMA(DupItemView, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Min),
          (std::uint32_t, Max));
// Carries one exact Count where DupItemView carries a Min and Max range. The stage result, the box
// answer and the foe answer all use it, so a new field changes three messages.
HG_SCHEMA(DupResultItems, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(S2C_DupActivity, ServerToClient, 1173, (std::uint32_t, NormalAndEliteRewardRate),
           (std::vector<DupItemView>, NormalSpecialRewardView),
           (std::vector<DupItemView>, EliteSpecialRewardView), (float, MainExpAddRate),
           (float, EliteExpAddRate));
// Serves both as a message of its own and as the element of S2C_GetCheckPoints, so any field
// change alters both layouts.
HG_MESSAGE(S2C_GetCheckPointInfo, ServerToClient, 1174, (std::uint32_t, DefineID), (std::uint8_t, Type),
           (std::uint8_t, Star), (bool, TakeBoxReward), (std::uint32_t, UsedBuyCount),
           (std::uint32_t, UsedCountLimit), (std::uint32_t, StimulateCount),
           (std::vector<std::uint32_t>, PassedStar));
HG_SCHEMA(DupStarEncInfo, (std::uint32_t, StarLimit), (bool, Received));
// Also the element of S2C_GetChapters, with the same consequence for a changed field. StarEncList
// holds one StarLimit and Received pair per entry.
HG_MESSAGE(S2C_ChapterInfo, ServerToClient, 1175, (std::uint32_t, DefineID), (std::uint8_t, Type),
           (bool, Tale), (std::uint32_t, TotalPassCount), (std::uint32_t, ReceivedStar),
           (std::uint32_t, TotalStar), (std::vector<DupStarEncInfo>, StarEncList));
HG_MESSAGE(S2C_GetCheckPoints, ServerToClient, 1176, (std::uint8_t, Type), (std::uint32_t, ChapterID),
           (std::vector<S2C_GetCheckPointInfo>, Container));
// Repeats UsedBuyCount and UsedCountLimit from S2C_GetCheckPointInfo but has no star or box
// fields, so applying it must leave those parts of a stored stage untouched.
HG_MESSAGE(S2C_DupUpdateTime, ServerToClient, 1178, (std::uint8_t, Type), (std::uint32_t, DefineID),
           (bool, SharedTimes), (bool, Total), (std::uint32_t, UsedBuyCount), (std::uint32_t, UsedCountLimit),
           (std::uint32_t, ExtraCount));
HG_MESSAGE(S2C_GetChapters, ServerToClient, 1179, (std::uint8_t, Type),
           (std::vector<S2C_ChapterInfo>, Container));
HG_MESSAGE(S2C_DupResult, ServerToClient, 1180, (std::uint8_t, Type), (std::uint32_t, DefineID),
           (bool, WinFlag), (std::uint8_t, Star), (std::uint32_t, Exp), (std::uint32_t, Coins),
           (std::uint32_t, ExtraExp), (std::uint32_t, ExtraCoins), (std::vector<DupResultItems>, Items),
           (std::vector<std::uint32_t>, PassedStar));
HG_SCHEMA(StarRankPlayer, (std::string, PlayerID), (std::string, Name), (std::uint32_t, Star));
// Mine is a single record outside List, so the player's own entry does not have to be searched
// for, and an empty List still comes with it.
HG_MESSAGE(S2C_DupStarRank, ServerToClient, 1182, (std::uint8_t, Type), (StarRankPlayer, Mine),
           (std::vector<StarRankPlayer>, List));
HG_MESSAGE(S2C_GetCheckPointBox, ServerToClient, 1183, (std::uint8_t, Type), (std::uint32_t, DefineID),
           (std::vector<DupResultItems>, List));
HG_SCHEMA(DupFoeInfo, (std::uint32_t, FoeID), (std::uint32_t, ChapterID), (std::uint32_t, ChallengeTime));
// Identified by FoeID alone, without the Type and DefineID pair of S2C_DupResult, and without its
// star and extra reward fields.
HG_MESSAGE(S2C_ChallengeFoe, ServerToClient, 1187, (std::uint32_t, FoeID), (bool, WinFlag),
           (std::uint32_t, Exp), (std::uint32_t, Coins), (std::vector<DupResultItems>, Items));
HG_SCHEMA(SeaTrialsBuyRecord, (std::uint32_t, ProductID), (std::uint32_t, Count));
// The two battle values are doubles, which hold whole numbers exactly only up to 9007199254740992;
// narrowing them to 32 bits would lose anything above 4294967295.
HG_SCHEMA(SeaTrialsPassRecord, (std::uint32_t, CheckPointID), (double, HighestBattleVar),
          (std::string, HighestPlayerID), (std::string, HighestPlayerName), (double, LowestBattleVar),
          (std::string, LowestPlayerID), (std::string, LowestPlayerName));

// Every schema of the module, in declaration order.
using DupPacketSchemas =
    SchemaList<DupItemView, DupResultItems, S2C_DupActivity, S2C_GetCheckPointInfo, DupStarEncInfo,
               S2C_ChapterInfo, S2C_GetCheckPoints, S2C_DupUpdateTime, S2C_GetChapters, S2C_DupResult,
               StarRankPlayer, S2C_DupStarRank, S2C_GetCheckPointBox, DupFoeInfo, S2C_ChallengeFoe,
               SeaTrialsBuyRecord, SeaTrialsPassRecord>;

}  // namespace pkt
