#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the beast treasure, the spend ranking, the new first-recharge gift, the academy pass,
// the online check, opening the chat and the seven-day targets.
namespace pkt {

// Beast treasure.
HG_SCHEMA(CS_TianLongXianBaoMain);
HG_SCHEMA(SC_TianLongXianBaoMain, (std::uint8_t, openflag), (std::uint32_t, opentime),
          (std::uint32_t, Endtime));
HG_SCHEMA(CS_TianLongXianBaoLog);
HG_SCHEMA(TianLongXianBaoLog, (std::uint32_t, time), (std::string, playername), (std::uint8_t, playercolor),
          (std::uint32_t, bingcount), (std::uint32_t, gsid), (std::string, severname));
HG_SCHEMA(SC_TianLongXianBaoLog, (std::vector<TianLongXianBaoLog>, loglist));
HG_SCHEMA(CS_TianLongXianBaoChouJiang);
HG_SCHEMA(SC_TianLongXianBaoChouJiang, (std::uint8_t, flag), (std::uint32_t, bingcount));
HG_SCHEMA(CS_TianLongXianBaoJCChange);
HG_SCHEMA(SC_TianLongXianBaoJCChange, (std::uint32_t, biggestreward), (std::uint32_t, curreward));
HG_SCHEMA(CS_TianLongXianBaoDailyTaskMain);
HG_SCHEMA(TianLongXianBaoDailyTask, (std::uint32_t, taskid), (std::uint8_t, state),
          (std::uint32_t, completedegree));
HG_SCHEMA(SC_TianLongXianBaoDailyTaskMain, (std::vector<TianLongXianBaoDailyTask>, tasklist));
HG_SCHEMA(CS_TianLongXianBaoDailyTaskLingQu, (std::uint32_t, taskid), (std::uint32_t, etype));

// Spend ranking.
HG_SCHEMA(CS_ConsumeRankingMain);
HG_SCHEMA(ConsumePlayerData, (std::uint32_t, rank), (std::uint32_t, consume), (std::uint32_t, serverid),
          (std::string, servername), (std::string, playername), (std::uint8_t, color), (std::uint32_t, icon),
          (std::uint8_t, viplevel), (std::string, playerid), (std::uint32_t, avatarbox));
HG_SCHEMA(SC_ConsumeRankingMain, (std::uint8_t, errorcode), (std::uint8_t, openflag),
          (std::uint32_t, endtime), (std::uint32_t, consume), (std::vector<ConsumePlayerData>, playerList));

// New first-recharge gift and its after-battle flag.
HG_SCHEMA(SC_BattleOnce, (std::uint8_t, flag));
HG_SCHEMA(CS_ShouChongMain);
HG_SCHEMA(shouChongData, (std::uint8_t, id), (std::uint8_t, state));
HG_SCHEMA(SC_ShouChongMainRet, (std::uint8_t, openflag), (std::uint32_t, chargemoney),
          (std::vector<shouChongData>, gearsstate));
HG_SCHEMA(CS_ShouChongGetReward, (std::uint8_t, id));
HG_SCHEMA(SC_ShouChongGetRewardRet, (std::uint8_t, errorcode), (std::uint8_t, id));

// Academy pass.
HG_SCHEMA(CS_VelkarMain);
HG_SCHEMA(SC_VelkarMain, (std::uint8_t, errorcode), (std::uint32_t, starttime), (std::uint32_t, endtime),
          (std::uint32_t, encendtime), (std::uint8_t, collegeindex), (std::uint32_t, exp),
          (std::uint8_t, senior), (std::uint8_t, lv), (std::vector<std::uint16_t>, seniorreward),
          (std::vector<std::uint16_t>, ptreward));
HG_SCHEMA(CS_VelkarOpen);
HG_SCHEMA(SC_VelkarOpen, (std::uint8_t, isopen), (std::uint32_t, opentime), (std::uint8_t, collegeindex));
HG_SCHEMA(CS_VelkarBuyLv, (std::uint8_t, buytype), (std::uint8_t, buylv));
HG_SCHEMA(SC_VelkarBuyLv, (std::uint8_t, errorcode), (std::uint8_t, lv));
HG_SCHEMA(CS_VelkarLvReward);
HG_SCHEMA(SC_VelkarLvReward, (std::uint8_t, errorcode));
HG_SCHEMA(CS_BuySenior, (std::uint8_t, id));
HG_SCHEMA(SC_BuySeniorOK, (std::uint8_t, errorcode), (std::uint8_t, id));
HG_SCHEMA(seniorlist, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, endtime));
HG_SCHEMA(SC_BuySenior, (std::uint8_t, errorcode), (std::vector<seniorlist>, seniorlist));
HG_SCHEMA(CS_VelkarTask);
HG_SCHEMA(VelkarTask, (std::uint32_t, taskid), (std::uint32_t, taskindex), (std::uint8_t, taskstate));
HG_SCHEMA(SC_VelkarTask, (std::vector<VelkarTask>, daytask), (std::vector<VelkarTask>, weektask),
          (std::vector<VelkarTask>, montask));
HG_SCHEMA(CS_VelkarTaskReward, (std::uint8_t, taskid), (std::uint8_t, tasktype));
HG_SCHEMA(SC_VelkarTaskReward, (std::uint8_t, errorcode), (std::uint32_t, exp), (std::uint8_t, lv),
          (std::uint8_t, taskid), (std::uint8_t, tasktype));
HG_SCHEMA(CS_VelkarShop);
HG_SCHEMA(velkargoodslist, (std::uint8_t, isbuy), (std::uint8_t, defineid));
HG_SCHEMA(CS_VelkarShopUp);
HG_SCHEMA(SC_VelkarShop, (std::vector<velkargoodslist>, velkarshoplist), (std::uint8_t, upcount),
          (std::uint8_t, errorcode));
HG_SCHEMA(CS_VelkarShopBuy, (std::uint32_t, id), (std::uint8_t, defineid));
HG_SCHEMA(SC_VelkarShopBuy, (std::uint8_t, errorcode), (std::uint8_t, defineid));

// Online check.
HG_SCHEMA(CS_OnlineCheckRequest);
HG_SCHEMA(SC_OnlineCheckRequestRet, (bool, needcheck), (bool, whitelist));
HG_SCHEMA(CS_OnlineCheckAnswer, (bool, checkpass));
HG_SCHEMA(SC_OnlineCheckAnswerRet, (bool, checkinit));

// Opening the chat.
HG_SCHEMA(CS_OpenChat);
HG_SCHEMA(SC_OpenChatRet, (std::uint8_t, errorcode));

// Seven-day targets.
HG_SCHEMA(CS_WeekTargetMain);
HG_SCHEMA(WeekTargeState, (std::uint8_t, openintype), (std::uint8_t, openstate));
HG_SCHEMA(SC_WeekTargetMain, (std::uint8_t, errorcode), (std::vector<WeekTargeState>, opentypelist));
HG_SCHEMA(CS_WeekTargetRank, (std::uint8_t, ranktype));
HG_SCHEMA(WeekTargetRank, (std::uint32_t, rank), (std::string, playerid), (std::string, playername),
          (std::uint32_t, playerlevel), (std::uint32_t, viplevel), (std::uint32_t, rankvalue),
          (std::uint32_t, color), (std::uint32_t, icon), (std::uint32_t, avatarbox), (std::uint32_t, model),
          (std::uint32_t, artifactid));
HG_SCHEMA(SC_WeekTargetRank, (std::uint8_t, errorcode), (std::uint8_t, ranktype), (std::uint8_t, openstate),
          (std::uint32_t, timetmp), (std::uint32_t, rankvalue), (std::vector<std::uint32_t>, getbxlist),
          (std::vector<WeekTargetRank>, weekranklist));
HG_SCHEMA(CS_WeekTargetOpenBox, (std::uint8_t, openindex), (std::uint8_t, openintype));
HG_SCHEMA(SC_WeekTargetOpenBox, (std::uint8_t, errorcode), (std::uint8_t, openintype),
          (std::uint8_t, openindex));

// Every schema of the module, in declaration order.
using CommonPacketBeastTreasureSchemas =
    SchemaList<CS_TianLongXianBaoMain, SC_TianLongXianBaoMain, CS_TianLongXianBaoLog, TianLongXianBaoLog,
               SC_TianLongXianBaoLog, CS_TianLongXianBaoChouJiang, SC_TianLongXianBaoChouJiang,
               CS_TianLongXianBaoJCChange, SC_TianLongXianBaoJCChange, CS_TianLongXianBaoDailyTaskMain,
               TianLongXianBaoDailyTask, SC_TianLongXianBaoDailyTaskMain, CS_TianLongXianBaoDailyTaskLingQu,
               CS_ConsumeRankingMain, ConsumePlayerData, SC_ConsumeRankingMain, SC_BattleOnce,
               CS_ShouChongMain, shouChongData, SC_ShouChongMainRet, CS_ShouChongGetReward,
               SC_ShouChongGetRewardRet, CS_VelkarMain, SC_VelkarMain, CS_VelkarOpen, SC_VelkarOpen,
               CS_VelkarBuyLv, SC_VelkarBuyLv, CS_VelkarLvReward, SC_VelkarLvReward, CS_BuySenior,
               SC_BuySeniorOK, seniorlist, SC_BuySenior, CS_VelkarTask, VelkarTask, SC_VelkarTask,
               CS_VelkarTaskReward, SC_VelkarTaskReward, CS_VelkarShop, velkargoodslist, CS_VelkarShopUp,
               SC_VelkarShop, CS_VelkarShopBuy, SC_VelkarShopBuy, CS_OnlineCheckRequest,
               SC_OnlineCheckRequestRet, CS_OnlineCheckAnswer, SC_OnlineCheckAnswerRet, CS_OpenChat,
               SC_OpenChatRet, CS_WeekTargetMain, WeekTargeState, SC_WeekTargetMain, CS_WeekTargetRank,
               WeekTargetRank, SC_WeekTargetRank, CS_WeekTargetOpenBox, SC_WeekTargetOpenBox>;

}  // namespace pkt
