#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Ranked arena, peak tournament and the arena's server boss. The first module of the load list; the
// peak tournament records are also nested by cross-server layouts.
namespace pkt {

HG_SCHEMA(C2S_ArenaPlayerList);
HG_SCHEMA(C2S_ArenaRank);
HG_SCHEMA(C2S_ArenaEnterBattle, (std::string, TargetID), (bool, Robot), (bool, CleanUp));
HG_SCHEMA(ArenaRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(S2C_ArenaHighestRankReward, (std::uint32_t, OrgHighestRank), (std::uint32_t, NewHighestRank),
          (std::vector<ArenaRewardItem>, Reward));
HG_SCHEMA(ArenaPlayerInfo, (std::string, PlayerID), (bool, Robot), (std::string, Name),
          (std::uint32_t, Level), (std::uint32_t, Rank), (std::uint32_t, Bind), (double, Power),
          (std::string, Job), (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model),
          (std::uint32_t, wing));
HG_SCHEMA(S2C_ArenaPlayerList, (std::vector<ArenaPlayerInfo>, List));
HG_SCHEMA(S2C_ArenaRank, (std::uint32_t, CurRank));
HG_SCHEMA(S2C_ArenaBattleInValid);
HG_SCHEMA(Arena_CardReward, (std::uint32_t, defineid), (std::string, random), (std::uint32_t, rewardtype),
          (std::uint32_t, rewardid), (std::uint32_t, count));
HG_SCHEMA(S2C_ArenaEnterBattle, (std::uint32_t, errorcode), (std::uint32_t, WinFlag),
          (std::uint32_t, PreRank), (std::uint32_t, PostRank), (std::vector<ArenaRewardItem>, Reward),
          (std::vector<Arena_CardReward>, Cardreward), (bool, CleanUp));
HG_SCHEMA(CS_TopAreanGetMain);
HG_SCHEMA(TopArenaPlayerData, (std::string, name), (std::uint8_t, color), (std::uint32_t, level),
          (std::uint32_t, icon), (std::uint32_t, avatarbox), (std::string, servername),
          (std::uint32_t, point), (std::uint32_t, gsid), (std::string, pid), (std::int32_t, win),
          (std::int32_t, btok), (std::int8_t, mybet), (std::vector<std::string>, bets), (std::int32_t, final),
          (std::int32_t, betsnum));
HG_SCHEMA(TopOneGroup, (TopArenaPlayerData, PlayerOne), (TopArenaPlayerData, PlayerTwo));
HG_SCHEMA(SC_TopAreanGetMain, (std::uint32_t, errorcode), (std::uint32_t, NowState),
          (std::uint32_t, LastTime), (std::int32_t, SignCount), (std::int32_t, MySignState),
          (std::int32_t, MySeaSelectScore), (std::int32_t, SeaSelectWinScore),
          (std::vector<TopArenaPlayerData>, SeaSelectList), (std::vector<TopOneGroup>, TopList),
          (std::uint32_t, PoolCount), (std::uint32_t, MyBetScore), (std::uint32_t, TotalBetScore));
HG_SCHEMA(CS_TopAreanGoBet, (std::string, TargetId), (std::int32_t, BetMoney));
HG_SCHEMA(SC_TopAreanGoBet, (std::uint32_t, errorcode), (std::string, TargetId));
HG_SCHEMA(CS_TopAreanOldBattle);
HG_SCHEMA(SC_TopAreanOldBattle, (std::vector<TopArenaPlayerData>, WinnerList));
HG_SCHEMA(CS_BattleList, (std::int32_t, ReqType));
HG_SCHEMA(BattleList, (std::string, Key), (std::string, PlayerId));
HG_SCHEMA(SC_BattleList, (std::uint32_t, errorcode), (std::vector<BattleList>, BattleList));
HG_SCHEMA(CS_LookOneBattle, (std::string, Key));
HG_SCHEMA(CS_LookDownService_Open);
HG_SCHEMA(SC_LookDownService_Open, (std::uint8_t, openFlag));
HG_SCHEMA(CS_LookDownService_Main);
HG_SCHEMA(SC_LookDownService_Main, (std::string, playerid), (std::string, Name), (double, Hp),
          (double, SurplusBlood), (std::uint32_t, lifeNum), (std::string, Job), (std::uint32_t, Hurt),
          (std::uint32_t, Rank), (std::uint8_t, Time), (std::uint32_t, color), (std::uint32_t, cantime),
          (std::uint8_t, Flag));
HG_SCHEMA(CS_LookDownService_Fight);
HG_SCHEMA(SC_LookDownService_Fight, (double, dechp), (std::uint8_t, errorcode));
HG_SCHEMA(CS_LookDownServiceSort);
HG_SCHEMA(LookDownServicetData, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (double, zdl), (double, hurt), (std::uint32_t, avatarbox));
HG_SCHEMA(SC_LookDownServiceSort, (std::vector<LookDownServicetData>, sortlist),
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
