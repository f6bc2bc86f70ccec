#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the quiz, the month-end draw, the sex change, the returning-player reward, the mystery
// well, group recharge, match cheering, gold week, marathon, the peak-arena formation view and the soul
// spirit.
namespace pkt {

// Quiz.
HG_MESSAGE(SC_BeginCountDown, ServerToClient, 778, (std::uint32_t, countDownTime),
           (std::uint32_t, activityendtime), (std::uint8_t, isanswerok), (std::uint8_t, bkf));
HG_MESSAGE(SC_BeginAnswer, ServerToClient, 779, (std::uint32_t, readytime));
HG_MESSAGE(SC_BeginAnswerPos, ServerToClient, 780, (std::uint32_t, answertime), (std::uint32_t, resttime),
           (std::uint32_t, problemNo), (std::uint32_t, curpos), (std::uint32_t, total));
HG_MESSAGE(CS_OpenAnswerRank, ClientToServer, 781);
HG_SCHEMA(RankData, (std::string, playerid), (std::string, playername), (std::uint8_t, color),
          (std::uint32_t, rank), (std::uint32_t, score), (std::uint32_t, gsid), (std::string, gsname),
          (std::uint32_t, icon), (std::uint32_t, level));
HG_MESSAGE(SC_OpenAnswerRankRet, ServerToClient, 782, (std::vector<RankData>, ranklist));
HG_MESSAGE(CS_ChooseAnswer, ClientToServer, 783, (std::uint32_t, pos), (std::uint32_t, timecost),
           (std::uint32_t, selectNo));
HG_MESSAGE(SC_ChooseAnswerRet, ServerToClient, 784, (std::uint8_t, rightno), (std::uint32_t, score),
           (std::uint32_t, errcode), (std::vector<OneReward>, enclist));
HG_MESSAGE(CS_OpenAnswerUI, ClientToServer, 785);
HG_MESSAGE(SC_OpenAnswerUIRet, ServerToClient, 786, (std::uint32_t, rank), (std::uint32_t, score));
HG_MESSAGE(SC_OpenAnswerChatLog, ServerToClient, 787, (std::vector<S2C_ChatRespone>, chatLog));

// Month-end draw.
HG_SCHEMA(RandomEnclist, (std::uint32_t, no), (OneReward, encitem), (std::uint8_t, show));
HG_SCHEMA(TimesEnclist, (std::uint32_t, no), (std::uint32_t, times), (std::vector<OneReward>, enclist),
          (std::uint8_t, isget));
HG_MESSAGE(SC_XYCJ_OpenDlg, ServerToClient, 788, (std::uint32_t, alreaydtimes), (std::uint32_t, endtime),
           (std::vector<RandomEnclist>, randomenclist), (std::vector<TimesEnclist>, timesenclist),
           (std::vector<OneReward>, costitem));
HG_MESSAGE(CS_XYCJ_RandomEnc, ClientToServer, 789, (std::uint8_t, type));
HG_MESSAGE(SC_XYCJ_RandomEncRet, ServerToClient, 790, (std::uint32_t, alreaydtimes), (std::uint32_t, no),
           (std::vector<OneReward>, enclist));
HG_MESSAGE(CS_XYCJ_GetEnc, ClientToServer, 791, (std::uint32_t, no));
HG_MESSAGE(SC_XYCJ_GetEncRet, ServerToClient, 792, (std::uint8_t, errorcode), (std::uint32_t, no),
           (std::uint8_t, isget));

// Sex change.
HG_MESSAGE(CS_ChangeSex, ClientToServer, 793, (std::string, uuid));
HG_MESSAGE(SC_ChangeSex, ServerToClient, 794, (std::uint8_t, errorcode));

// Returning-player reward.
HG_MESSAGE(SC_PlayerComeback, ServerToClient, 795, (std::uint8_t, state), (std::uint32_t, sarttime),
           (std::uint32_t, endtime), (std::vector<OneReward>, enclist), (std::uint8_t, encstate));
HG_MESSAGE(CS_PlayerComebackGetEnc, ClientToServer, 796);
HG_MESSAGE(SC_PlayerComebackGetEnc, ServerToClient, 797, (std::uint8_t, errorcode));

// Mystery well.
HG_MESSAGE(CS_YHZJ_OpenDlg, ClientToServer, 798);
HG_SCHEMA(OneCrystal, (std::uint8_t, id), (std::uint8_t, state), (std::int32_t, oktime), (std::uint8_t, type),
          (std::uint8_t, issteal));
HG_MESSAGE(SC_YHZJ_OpenDlg, ServerToClient, 799, (std::uint8_t, errorcode), (std::int32_t, yhzjscore),
           (std::int32_t, plantscore), (std::int32_t, highsortno), (std::int32_t, normalsortno),
           (std::int32_t, endtime), (std::int32_t, encendtime), (std::int32_t, crystalcount),
           (std::int32_t, watercount), (std::int32_t, watertime), (std::vector<OneCrystal>, CrystalList),
           (std::int32_t, invadecost), (std::uint8_t, getenc));
HG_MESSAGE(CS_YHZJ_Plant, ClientToServer, 800, (std::uint8_t, id));
HG_MESSAGE(SC_YHZJ_Plant, ServerToClient, 801, (std::uint8_t, errorcode), (std::int32_t, plantscore),
           (std::uint8_t, id), (std::int32_t, oktime), (std::uint8_t, type));
HG_MESSAGE(CS_YHZJ_Gain, ClientToServer, 802, (std::uint8_t, id));
HG_MESSAGE(SC_YHZJ_Gain, ServerToClient, 803, (std::uint8_t, errorcode), (std::uint8_t, id),
           (std::int32_t, yhzjscore));
HG_MESSAGE(CS_YHZJ_Unlock, ClientToServer, 804, (std::uint8_t, id), (std::uint8_t, unlocktype));
HG_MESSAGE(SC_YHZJ_Unlock, ServerToClient, 805, (std::uint8_t, errorcode), (std::uint8_t, id),
           (std::int32_t, plantscore));
HG_MESSAGE(CS_YHZJ_OpenWaterDlg, ClientToServer, 806);
HG_SCHEMA(OneWaterPlayer, (std::string, playername), (std::string, playerid), (std::uint8_t, canwater));
HG_MESSAGE(SC_YHZJ_OpenWaterDlg, ServerToClient, 807, (std::uint8_t, errorcode),
           (std::vector<OneWaterPlayer>, WaterPlayerList));
HG_MESSAGE(CS_YHZJ_GoWater, ClientToServer, 808, (std::string, playerid));
HG_MESSAGE(SC_YHZJ_GoWater, ServerToClient, 809, (std::uint8_t, errorcode),
           (std::vector<OneCrystal>, CrystalList), (std::string, playerid), (std::string, playername));
HG_MESSAGE(CS_YHZJ_DoWater, ClientToServer, 810, (std::string, targetid), (std::uint8_t, id));
HG_MESSAGE(SC_YHZJ_DoWater, ServerToClient, 811, (std::uint8_t, errorcode), (std::int32_t, watertime));
HG_MESSAGE(CS_YHZJ_GoSteal, ClientToServer, 812);
HG_MESSAGE(SC_YHZJ_GoSteal, ServerToClient, 813, (std::uint8_t, errorcode), (std::string, targetid),
           (std::string, targetname), (std::vector<OneCrystal>, CrystalList));
HG_MESSAGE(CS_YHZJ_DoSteal, ClientToServer, 814, (std::string, targetid), (std::uint8_t, id),
           (std::uint8_t, islog));
HG_MESSAGE(SC_YHZJ_DoSteal, ServerToClient, 815, (std::uint8_t, errorcode), (std::int32_t, getscore));
HG_MESSAGE(CS_YHZJ_Log, ClientToServer, 816);
HG_SCHEMA(OneLogPlayer, (std::uint8_t, logtype), (std::string, playerid), (std::string, playername),
          (std::int32_t, date));
HG_MESSAGE(SC_YHZJ_Log, ServerToClient, 817, (std::vector<OneLogPlayer>, LogPlayerList));
HG_MESSAGE(CS_YHZJ_LogSteal, ClientToServer, 818, (std::string, playerid));
HG_MESSAGE(SC_YHZJ_LogSteal, ServerToClient, 819, (std::uint8_t, errorcode), (std::string, targetid),
           (std::string, targetname), (std::vector<OneCrystal>, CrystalList));
HG_MESSAGE(CS_YHZJ_Buy, ClientToServer, 820, (std::int32_t, id), (std::int32_t, num));
HG_MESSAGE(SC_YHZJ_Buy, ServerToClient, 821, (std::uint8_t, errorcode), (std::int32_t, crystalcount));

// Group recharge.
HG_MESSAGE(CS_ChargeGroupMain, ClientToServer, 822);
HG_SCHEMA(SC_CGOneItem, (std::int32_t, DefineId), (std::int32_t, RewardState), (std::int32_t, ChargeCount));
HG_MESSAGE(SC_ChargeGroupMain, ServerToClient, 823, (std::uint32_t, errorcode), (std::uint32_t, EndTime),
           (std::uint32_t, EncEndTime), (std::uint32_t, CGState), (std::vector<SC_CGOneItem>, OneList),
           (std::vector<SC_CGOneItem>, TwoList), (std::vector<SC_CGOneItem>, ThreeList));
HG_MESSAGE(CS_ChargeGroupGetReward, ClientToServer, 824, (std::int32_t, ListIndex), (std::int32_t, DefineId));
HG_MESSAGE(SC_ChargeGroupGetReward, ServerToClient, 825, (std::uint8_t, errorcode));

// Match cheering.
HG_MESSAGE(CS_WorldMain, ClientToServer, 826);
HG_SCHEMA(OneTeam, (std::uint32_t, id), (std::uint32_t, teamnumber), (std::uint8_t, bugflag));
HG_MESSAGE(SC_WorldMain, ServerToClient, 827, (std::vector<OneTeam>, teamlist), (std::uint32_t, nowtime));
HG_MESSAGE(CS_Buyteam, ClientToServer, 828, (std::uint32_t, id), (std::uint32_t, teamnumber));
HG_MESSAGE(SC_BuyteamInfo, ServerToClient, 829, (std::uint32_t, id), (std::uint32_t, teamnumber),
           (std::uint8_t, bugflag));

// Gold week.
HG_MESSAGE(CS_GoldDayMain, ClientToServer, 830);
HG_SCHEMA(GoldState, (std::uint8_t, day), (std::uint8_t, state));
HG_MESSAGE(SC_GoldDayList, ServerToClient, 831, (std::uint8_t, OpenFlag), (std::uint8_t, defineid),
           (std::vector<GoldState>, OneGetEncState), (std::vector<GoldState>, TwoGetEncState),
           (std::uint8_t, curday));
HG_SCHEMA(OneList, (std::uint8_t, day), (std::uint8_t, Choice), (std::uint32_t, enctype), (std::uint32_t, id),
          (std::uint32_t, num));
HG_MESSAGE(CS_GoldGetEnc, ClientToServer, 832, (std::vector<OneList>, OneAward),
           (std::vector<OneList>, TwoAward));
HG_MESSAGE(SC_GoldDayEncRet, ServerToClient, 833, (std::uint8_t, OneEncState), (std::uint8_t, TwoEncState));

// Marathon.
HG_MESSAGE(CS_MarathonMain, ClientToServer, 834);
HG_SCHEMA(MarathonState, (std::uint8_t, day), (std::uint8_t, state));
HG_MESSAGE(SC_MarathonList, ServerToClient, 835, (std::uint8_t, curday), (std::uint8_t, OpenFlag),
           (std::vector<MarathonState>, GetEncState));
HG_MESSAGE(CS_MarathonGetEnc, ClientToServer, 836, (std::uint8_t, day), (std::uint8_t, Choice),
           (std::uint8_t, key));
HG_MESSAGE(SC_MarathonEncRet, ServerToClient, 837, (std::uint8_t, EncState));

// Peak-arena formation view.
HG_MESSAGE(CS_TopAreanSeeFormation, ClientToServer, 838, (std::string, PlayerId), (std::string, TargetId));
HG_MESSAGE(SC_TopAreanSeeFormation, ServerToClient, 839, (std::uint32_t, errorcode), (std::string, PlayerId),
           (SC_LookPlayer, Formation));
HG_MESSAGE(CS_TopAreanSeeOneFormation, ClientToServer, 840, (std::string, PlayerId), (std::uint32_t, Gsid),
           (std::int32_t, LookType));
HG_MESSAGE(SC_TopAreanSeeOneFormation, ServerToClient, 841, (std::uint32_t, errorcode),
           (SC_LookPlayer, Formation), (std::int32_t, LookType));

// Soul spirit.
HG_MESSAGE(CS_HunLingUp, ClientToServer, 842, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(SC_HunLingUp, ServerToClient, 843, (std::uint8_t, errorcode), (std::string, partner),
           (std::uint8_t, pos), (std::uint8_t, level), (std::uint32_t, exp), (std::uint32_t, addexp));
HG_MESSAGE(CS_HunLingInit, ClientToServer, 844, (std::string, partner));
HG_MESSAGE(SC_HunLingInit, ServerToClient, 845, (std::uint8_t, errorcode), (std::string, partner),
           (std::vector<OneReward>, reward));

// Every schema of the module, in declaration order.
using CommonPacketQuizSchemas = SchemaList<
    SC_BeginCountDown, SC_BeginAnswer, SC_BeginAnswerPos, CS_OpenAnswerRank, RankData, SC_OpenAnswerRankRet,
    CS_ChooseAnswer, SC_ChooseAnswerRet, CS_OpenAnswerUI, SC_OpenAnswerUIRet, SC_OpenAnswerChatLog,
    RandomEnclist, TimesEnclist, SC_XYCJ_OpenDlg, CS_XYCJ_RandomEnc, SC_XYCJ_RandomEncRet, CS_XYCJ_GetEnc,
    SC_XYCJ_GetEncRet, CS_ChangeSex, SC_ChangeSex, SC_PlayerComeback, CS_PlayerComebackGetEnc,
    SC_PlayerComebackGetEnc, CS_YHZJ_OpenDlg, OneCrystal, SC_YHZJ_OpenDlg, CS_YHZJ_Plant, SC_YHZJ_Plant,
    CS_YHZJ_Gain, SC_YHZJ_Gain, CS_YHZJ_Unlock, SC_YHZJ_Unlock, CS_YHZJ_OpenWaterDlg, OneWaterPlayer,
    SC_YHZJ_OpenWaterDlg, CS_YHZJ_GoWater, SC_YHZJ_GoWater, CS_YHZJ_DoWater, SC_YHZJ_DoWater, CS_YHZJ_GoSteal,
    SC_YHZJ_GoSteal, CS_YHZJ_DoSteal, SC_YHZJ_DoSteal, CS_YHZJ_Log, OneLogPlayer, SC_YHZJ_Log,
    CS_YHZJ_LogSteal, SC_YHZJ_LogSteal, CS_YHZJ_Buy, SC_YHZJ_Buy, CS_ChargeGroupMain, SC_CGOneItem,
    SC_ChargeGroupMain, CS_ChargeGroupGetReward, SC_ChargeGroupGetReward, CS_WorldMain, OneTeam, SC_WorldMain,
    CS_Buyteam, SC_BuyteamInfo, CS_GoldDayMain, GoldState, SC_GoldDayList, OneList, CS_GoldGetEnc,
    SC_GoldDayEncRet, CS_MarathonMain, MarathonState, SC_MarathonList, CS_MarathonGetEnc, SC_MarathonEncRet,
    CS_TopAreanSeeFormation, SC_TopAreanSeeFormation, CS_TopAreanSeeOneFormation, SC_TopAreanSeeOneFormation,
    CS_HunLingUp, SC_HunLingUp, CS_HunLingInit, SC_HunLingInit>;

}  // namespace pkt
