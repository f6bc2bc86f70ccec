#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the beast treasure, the spend ranking, the new first-recharge gift, the academy pass,
// the online check, opening the chat and the seven-day targets.
namespace pkt {

// Beast treasure.
HG_MESSAGE(CS_TianLongXianBaoMain, ClientToServer, 923);
HG_MESSAGE(SC_TianLongXianBaoMain, ServerToClient, 924, (std::uint8_t, openflag), (std::uint32_t, opentime),
           (std::uint32_t, Endtime));
HG_MESSAGE(CS_TianLongXianBaoLog, ClientToServer, 925);
HG_SCHEMA(TianLongXianBaoLog, (std::uint32_t, time), (std::string, playername), (std::uint8_t, playercolor),
          (std::uint32_t, bingcount), (std::uint32_t, gsid), (std::string, severname));
HG_MESSAGE(SC_TianLongXianBaoLog, ServerToClient, 926, (std::vector<TianLongXianBaoLog>, loglist));
HG_MESSAGE(CS_TianLongXianBaoChouJiang, ClientToServer, 927);
HG_MESSAGE(SC_TianLongXianBaoChouJiang, ServerToClient, 928, (std::uint8_t, flag),
           (std::uint32_t, bingcount));
HG_MESSAGE(CS_TianLongXianBaoJCChange, ClientToServer, 929);
HG_MESSAGE(SC_TianLongXianBaoJCChange, ServerToClient, 930, (std::uint32_t, biggestreward),
           (std::uint32_t, curreward));
HG_MESSAGE(CS_TianLongXianBaoDailyTaskMain, ClientToServer, 931);
HG_SCHEMA(TianLongXianBaoDailyTask, (std::uint32_t, taskid), (std::uint8_t, state),
          (std::uint32_t, completedegree));
HG_MESSAGE(SC_TianLongXianBaoDailyTaskMain, ServerToClient, 932,
           (std::vector<TianLongXianBaoDailyTask>, tasklist));
HG_MESSAGE(CS_TianLongXianBaoDailyTaskLingQu, ClientToServer, 933, (std::uint32_t, taskid),
           (std::uint32_t, etype));

// Spend ranking.
HG_MESSAGE(CS_ConsumeRankingMain, ClientToServer, 934);
HG_SCHEMA(ConsumePlayerData, (std::uint32_t, rank), (std::uint32_t, consume), (std::uint32_t, serverid),
          (std::string, servername), (std::string, playername), (std::uint8_t, color), (std::uint32_t, icon),
          (std::uint8_t, viplevel), (std::string, playerid), (std::uint32_t, avatarbox));
HG_MESSAGE(SC_ConsumeRankingMain, ServerToClient, 935, (std::uint8_t, errorcode), (std::uint8_t, openflag),
           (std::uint32_t, endtime), (std::uint32_t, consume), (std::vector<ConsumePlayerData>, playerList));

// New first-recharge gift and its after-battle flag.
HG_MESSAGE(SC_BattleOnce, ServerToClient, 936, (std::uint8_t, flag));
HG_MESSAGE(CS_ShouChongMain, ClientToServer, 937);
HG_SCHEMA(shouChongData, (std::uint8_t, id), (std::uint8_t, state));
HG_MESSAGE(SC_ShouChongMainRet, ServerToClient, 938, (std::uint8_t, openflag), (std::uint32_t, chargemoney),
           (std::vector<shouChongData>, gearsstate));
HG_MESSAGE(CS_ShouChongGetReward, ClientToServer, 939, (std::uint8_t, id));
HG_MESSAGE(SC_ShouChongGetRewardRet, ServerToClient, 940, (std::uint8_t, errorcode), (std::uint8_t, id));

// Academy pass.
HG_MESSAGE(CS_VelkarMain, ClientToServer, 941);
HG_MESSAGE(SC_VelkarMain, ServerToClient, 942, (std::uint8_t, errorcode), (std::uint32_t, starttime),
           (std::uint32_t, endtime), (std::uint32_t, encendtime), (std::uint8_t, collegeindex),
           (std::uint32_t, exp), (std::uint8_t, senior), (std::uint8_t, lv),
           (std::vector<std::uint16_t>, seniorreward), (std::vector<std::uint16_t>, ptreward));
HG_MESSAGE(CS_VelkarOpen, ClientToServer, 943);
HG_MESSAGE(SC_VelkarOpen, ServerToClient, 944, (std::uint8_t, isopen), (std::uint32_t, opentime),
           (std::uint8_t, collegeindex));
HG_MESSAGE(CS_VelkarBuyLv, ClientToServer, 945, (std::uint8_t, buytype), (std::uint8_t, buylv));
HG_MESSAGE(SC_VelkarBuyLv, ServerToClient, 946, (std::uint8_t, errorcode), (std::uint8_t, lv));
HG_MESSAGE(CS_VelkarLvReward, ClientToServer, 947);
HG_MESSAGE(SC_VelkarLvReward, ServerToClient, 948, (std::uint8_t, errorcode));
HG_MESSAGE(CS_BuySenior, ClientToServer, 949, (std::uint8_t, id));
HG_MESSAGE(SC_BuySeniorOK, ServerToClient, 950, (std::uint8_t, errorcode), (std::uint8_t, id));
HG_SCHEMA(seniorlist, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, endtime));
HG_MESSAGE(SC_BuySenior, ServerToClient, 951, (std::uint8_t, errorcode),
           (std::vector<seniorlist>, seniorlist));
HG_MESSAGE(CS_VelkarTask, ClientToServer, 952);
HG_SCHEMA(VelkarTask, (std::uint32_t, taskid), (std::uint32_t, taskindex), (std::uint8_t, taskstate));
HG_MESSAGE(SC_VelkarTask, ServerToClient, 953, (std::vector<VelkarTask>, daytask),
           (std::vector<VelkarTask>, weektask), (std::vector<VelkarTask>, montask));
HG_MESSAGE(CS_VelkarTaskReward, ClientToServer, 954, (std::uint8_t, taskid), (std::uint8_t, tasktype));
HG_MESSAGE(SC_VelkarTaskReward, ServerToClient, 955, (std::uint8_t, errorcode), (std::uint32_t, exp),
           (std::uint8_t, lv), (std::uint8_t, taskid), (std::uint8_t, tasktype));
HG_MESSAGE(CS_VelkarShop, ClientToServer, 956);
HG_SCHEMA(velkargoodslist, (std::uint8_t, isbuy), (std::uint8_t, defineid));
HG_MESSAGE(CS_VelkarShopUp, ClientToServer, 957);
HG_MESSAGE(SC_VelkarShop, ServerToClient, 958, (std::vector<velkargoodslist>, velkarshoplist),
           (std::uint8_t, upcount), (std::uint8_t, errorcode));
HG_MESSAGE(CS_VelkarShopBuy, ClientToServer, 959, (std::uint32_t, id), (std::uint8_t, defineid));
HG_MESSAGE(SC_VelkarShopBuy, ServerToClient, 960, (std::uint8_t, errorcode), (std::uint8_t, defineid));

// Online check.
HG_MESSAGE(CS_OnlineCheckRequest, ClientToServer, 961);
HG_MESSAGE(SC_OnlineCheckRequestRet, ServerToClient, 962, (bool, needcheck), (bool, whitelist));
HG_MESSAGE(CS_OnlineCheckAnswer, ClientToServer, 963, (bool, checkpass));
HG_MESSAGE(SC_OnlineCheckAnswerRet, ServerToClient, 964, (bool, checkinit));

// Opening the chat.
HG_MESSAGE(CS_OpenChat, ClientToServer, 965);
HG_MESSAGE(SC_OpenChatRet, ServerToClient, 966, (std::uint8_t, errorcode));

// Seven-day targets.
HG_MESSAGE(CS_WeekTargetMain, ClientToServer, 967);
HG_SCHEMA(WeekTargeState, (std::uint8_t, openintype), (std::uint8_t, openstate));
HG_MESSAGE(SC_WeekTargetMain, ServerToClient, 968, (std::uint8_t, errorcode),
           (std::vector<WeekTargeState>, opentypelist));
HG_MESSAGE(CS_WeekTargetRank, ClientToServer, 969, (std::uint8_t, ranktype));
HG_SCHEMA(WeekTargetRank, (std::uint32_t, rank), (std::string, playerid), (std::string, playername),
          (std::uint32_t, playerlevel), (std::uint32_t, viplevel), (std::uint32_t, rankvalue),
          (std::uint32_t, color), (std::uint32_t, icon), (std::uint32_t, avatarbox), (std::uint32_t, model),
          (std::uint32_t, artifactid));
HG_MESSAGE(SC_WeekTargetRank, ServerToClient, 970, (std::uint8_t, errorcode), (std::uint8_t, ranktype),
           (std::uint8_t, openstate), (std::uint32_t, timetmp), (std::uint32_t, rankvalue),
           (std::vector<std::uint32_t>, getbxlist), (std::vector<WeekTargetRank>, weekranklist));
HG_MESSAGE(CS_WeekTargetOpenBox, ClientToServer, 971, (std::uint8_t, openindex), (std::uint8_t, openintype));
HG_MESSAGE(SC_WeekTargetOpenBox, ServerToClient, 972, (std::uint8_t, errorcode), (std::uint8_t, openintype),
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
