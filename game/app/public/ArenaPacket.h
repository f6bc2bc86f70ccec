#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Ranked arena and peak tournament: the records several windows nest and the battle entry the result
// window reads. The first module of the load list; the peak tournament records are also nested by
// cross-server layouts. Each window's own messages are in RankedArenaPacket.h and PeakArenaBetPacket.h.
namespace pkt {
HG_SCHEMA(ArenaRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(ArenaPlayerInfo, (std::string, PlayerID), (bool, Robot), (std::string, Name),
          (std::uint32_t, Level), (std::uint32_t, Rank), (std::uint32_t, Bind), (double, Power),
          (std::string, Job), (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model),
          (std::uint32_t, wing));
HG_SCHEMA(Arena_CardReward, (std::uint32_t, defineid), (std::string, random), (std::uint32_t, rewardtype),
          (std::uint32_t, rewardid), (std::uint32_t, count));
HG_MESSAGE(S2C_ArenaEnterBattle, ServerToClient, 542, (std::uint32_t, errorcode), (std::uint32_t, WinFlag),
           (std::uint32_t, PreRank), (std::uint32_t, PostRank), (std::vector<ArenaRewardItem>, Reward),
           (std::vector<Arena_CardReward>, Cardreward), (bool, CleanUp));
HG_SCHEMA(TopArenaPlayerData, (std::string, name), (std::uint8_t, color), (std::uint32_t, level),
          (std::uint32_t, icon), (std::uint32_t, avatarbox), (std::string, servername),
          (std::uint32_t, point), (std::uint32_t, gsid), (std::string, pid), (std::int32_t, win),
          (std::int32_t, btok), (std::int8_t, mybet), (std::vector<std::string>, bets), (std::int32_t, final),
          (std::int32_t, betsnum));
HG_SCHEMA(TopOneGroup, (TopArenaPlayerData, PlayerOne), (TopArenaPlayerData, PlayerTwo));
HG_SCHEMA(BattleList, (std::string, Key), (std::string, PlayerId));
HG_SCHEMA(LookDownServicetData, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (double, zdl), (double, hurt), (std::uint32_t, avatarbox));

// Every schema of the module, in declaration order.
using ArenaPacketSchemas =
    SchemaList<ArenaRewardItem, ArenaPlayerInfo, Arena_CardReward, S2C_ArenaEnterBattle, TopArenaPlayerData,
               TopOneGroup, BattleList, LookDownServicetData>;

}  // namespace pkt
