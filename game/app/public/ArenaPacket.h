#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Ranked arena, peak tournament and the arena's server boss. The first module of the load list; the
// peak tournament records are also nested by cross-server layouts.
namespace pkt {

HG_MESSAGE(C2S_ArenaPlayerList, ClientToServer, 535);
HG_MESSAGE(C2S_ArenaRank, ClientToServer, 536);
HG_MESSAGE(C2S_ArenaEnterBattle, ClientToServer, 537, (std::string, TargetID), (bool, Robot),
           (bool, CleanUp));
HG_SCHEMA(ArenaRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(S2C_ArenaHighestRankReward, ServerToClient, 538, (std::uint32_t, OrgHighestRank),
           (std::uint32_t, NewHighestRank), (std::vector<ArenaRewardItem>, Reward));
HG_SCHEMA(ArenaPlayerInfo, (std::string, PlayerID), (bool, Robot), (std::string, Name),
          (std::uint32_t, Level), (std::uint32_t, Rank), (std::uint32_t, Bind), (double, Power),
          (std::string, Job), (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model),
          (std::uint32_t, wing));
HG_MESSAGE(S2C_ArenaPlayerList, ServerToClient, 539, (std::vector<ArenaPlayerInfo>, List));
HG_MESSAGE(S2C_ArenaRank, ServerToClient, 540, (std::uint32_t, CurRank));
HG_MESSAGE(S2C_ArenaBattleInValid, ServerToClient, 541);
HG_SCHEMA(Arena_CardReward, (std::uint32_t, defineid), (std::string, random), (std::uint32_t, rewardtype),
          (std::uint32_t, rewardid), (std::uint32_t, count));
HG_MESSAGE(S2C_ArenaEnterBattle, ServerToClient, 542, (std::uint32_t, errorcode), (std::uint32_t, WinFlag),
           (std::uint32_t, PreRank), (std::uint32_t, PostRank), (std::vector<ArenaRewardItem>, Reward),
           (std::vector<Arena_CardReward>, Cardreward), (bool, CleanUp));
HG_MESSAGE(CS_TopAreanGetMain, ClientToServer, 543);
HG_SCHEMA(TopArenaPlayerData, (std::string, name), (std::uint8_t, color), (std::uint32_t, level),
          (std::uint32_t, icon), (std::uint32_t, avatarbox), (std::string, servername),
          (std::uint32_t, point), (std::uint32_t, gsid), (std::string, pid), (std::int32_t, win),
          (std::int32_t, btok), (std::int8_t, mybet), (std::vector<std::string>, bets), (std::int32_t, final),
          (std::int32_t, betsnum));
HG_SCHEMA(TopOneGroup, (TopArenaPlayerData, PlayerOne), (TopArenaPlayerData, PlayerTwo));
HG_MESSAGE(SC_TopAreanGetMain, ServerToClient, 544, (std::uint32_t, errorcode), (std::uint32_t, NowState),
           (std::uint32_t, LastTime), (std::int32_t, SignCount), (std::int32_t, MySignState),
           (std::int32_t, MySeaSelectScore), (std::int32_t, SeaSelectWinScore),
           (std::vector<TopArenaPlayerData>, SeaSelectList), (std::vector<TopOneGroup>, TopList),
           (std::uint32_t, PoolCount), (std::uint32_t, MyBetScore), (std::uint32_t, TotalBetScore));
HG_MESSAGE(CS_TopAreanGoBet, ClientToServer, 545, (std::string, TargetId), (std::int32_t, BetMoney));
HG_MESSAGE(SC_TopAreanGoBet, ServerToClient, 546, (std::uint32_t, errorcode), (std::string, TargetId));
HG_MESSAGE(CS_TopAreanOldBattle, ClientToServer, 547);
HG_MESSAGE(SC_TopAreanOldBattle, ServerToClient, 548, (std::vector<TopArenaPlayerData>, WinnerList));
HG_MESSAGE(CS_BattleList, ClientToServer, 549, (std::int32_t, ReqType));
HG_SCHEMA(BattleList, (std::string, Key), (std::string, PlayerId));
HG_MESSAGE(SC_BattleList, ServerToClient, 550, (std::uint32_t, errorcode),
           (std::vector<BattleList>, BattleList));
HG_MESSAGE(CS_LookOneBattle, ClientToServer, 551, (std::string, Key));
HG_MESSAGE(CS_LookDownService_Open, ClientToServer, 552);
HG_MESSAGE(SC_LookDownService_Open, ServerToClient, 553, (std::uint8_t, openFlag));
HG_MESSAGE(CS_LookDownService_Main, ClientToServer, 554);
HG_MESSAGE(SC_LookDownService_Main, ServerToClient, 555, (std::string, playerid), (std::string, Name),
           (double, Hp), (double, SurplusBlood), (std::uint32_t, lifeNum), (std::string, Job),
           (std::uint32_t, Hurt), (std::uint32_t, Rank), (std::uint8_t, Time), (std::uint32_t, color),
           (std::uint32_t, cantime), (std::uint8_t, Flag));
HG_MESSAGE(CS_LookDownService_Fight, ClientToServer, 556);
HG_MESSAGE(SC_LookDownService_Fight, ServerToClient, 557, (double, dechp), (std::uint8_t, errorcode));
HG_MESSAGE(CS_LookDownServiceSort, ClientToServer, 558);
HG_SCHEMA(LookDownServicetData, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (double, zdl), (double, hurt), (std::uint32_t, avatarbox));
HG_MESSAGE(SC_LookDownServiceSort, ServerToClient, 559, (std::vector<LookDownServicetData>, sortlist),
           (std::vector<LookDownServicetData>, lucklist));

// Every schema of the module, in declaration order.
using ArenaPacketSchemas =
    SchemaList<C2S_ArenaPlayerList, C2S_ArenaRank, C2S_ArenaEnterBattle, ArenaRewardItem,
               S2C_ArenaHighestRankReward, ArenaPlayerInfo, S2C_ArenaPlayerList, S2C_ArenaRank,
               S2C_ArenaBattleInValid, Arena_CardReward, S2C_ArenaEnterBattle, CS_TopAreanGetMain,
               TopArenaPlayerData, TopOneGroup, SC_TopAreanGetMain, CS_TopAreanGoBet, SC_TopAreanGoBet,
               CS_TopAreanOldBattle, SC_TopAreanOldBattle, CS_BattleList, BattleList, SC_BattleList,
               CS_LookOneBattle, CS_LookDownService_Open, SC_LookDownService_Open, CS_LookDownService_Main,
               SC_LookDownService_Main, CS_LookDownService_Fight, SC_LookDownService_Fight,
               CS_LookDownServiceSort, LookDownServicetData, SC_LookDownServiceSort>;

}  // namespace pkt
