#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the quiz, the month-end draw, the sex change, the returning-player reward, the mystery
// well, group recharge, match cheering, gold week, marathon, the peak-arena formation view and the soul
// spirit.
namespace pkt {

// Quiz.
HG_SCHEMA(SC_BeginCountDown, (std::uint32_t, countDownTime), (std::uint32_t, activityendtime),
          (std::uint8_t, isanswerok), (std::uint8_t, bkf));
HG_SCHEMA(SC_BeginAnswer, (std::uint32_t, readytime));
HG_SCHEMA(SC_BeginAnswerPos, (std::uint32_t, answertime), (std::uint32_t, resttime),
          (std::uint32_t, problemNo), (std::uint32_t, curpos), (std::uint32_t, total));
HG_SCHEMA(CS_OpenAnswerRank);
HG_SCHEMA(RankData, (std::string, playerid), (std::string, playername), (std::uint8_t, color),
          (std::uint32_t, rank), (std::uint32_t, score), (std::uint32_t, gsid), (std::string, gsname),
          (std::uint32_t, icon), (std::uint32_t, level));
HG_SCHEMA(SC_OpenAnswerRankRet, (std::vector<RankData>, ranklist));
HG_SCHEMA(CS_ChooseAnswer, (std::uint32_t, pos), (std::uint32_t, timecost), (std::uint32_t, selectNo));
HG_SCHEMA(SC_ChooseAnswerRet, (std::uint8_t, rightno), (std::uint32_t, score), (std::uint32_t, errcode),
          (std::vector<OneReward>, enclist));
HG_SCHEMA(CS_OpenAnswerUI);
HG_SCHEMA(SC_OpenAnswerUIRet, (std::uint32_t, rank), (std::uint32_t, score));
HG_SCHEMA(SC_OpenAnswerChatLog, (std::vector<S2C_ChatRespone>, chatLog));

// Month-end draw.
HG_SCHEMA(RandomEnclist, (std::uint32_t, no), (OneReward, encitem), (std::uint8_t, show));
HG_SCHEMA(TimesEnclist, (std::uint32_t, no), (std::uint32_t, times), (std::vector<OneReward>, enclist),
          (std::uint8_t, isget));
HG_SCHEMA(SC_XYCJ_OpenDlg, (std::uint32_t, alreaydtimes), (std::uint32_t, endtime),
          (std::vector<RandomEnclist>, randomenclist), (std::vector<TimesEnclist>, timesenclist),
          (std::vector<OneReward>, costitem));
HG_SCHEMA(CS_XYCJ_RandomEnc, (std::uint8_t, type));
HG_SCHEMA(SC_XYCJ_RandomEncRet, (std::uint32_t, alreaydtimes), (std::uint32_t, no),
          (std::vector<OneReward>, enclist));
HG_SCHEMA(CS_XYCJ_GetEnc, (std::uint32_t, no));
HG_SCHEMA(SC_XYCJ_GetEncRet, (std::uint8_t, errorcode), (std::uint32_t, no), (std::uint8_t, isget));

// Sex change.
HG_SCHEMA(CS_ChangeSex, (std::string, uuid));
HG_SCHEMA(SC_ChangeSex, (std::uint8_t, errorcode));

// Returning-player reward.
HG_SCHEMA(SC_PlayerComeback, (std::uint8_t, state), (std::uint32_t, sarttime), (std::uint32_t, endtime),
          (std::vector<OneReward>, enclist), (std::uint8_t, encstate));
HG_SCHEMA(CS_PlayerComebackGetEnc);
HG_SCHEMA(SC_PlayerComebackGetEnc, (std::uint8_t, errorcode));

// Mystery well.
HG_SCHEMA(CS_YHZJ_OpenDlg);
HG_SCHEMA(OneCrystal, (std::uint8_t, id), (std::uint8_t, state), (std::int32_t, oktime), (std::uint8_t, type),
          (std::uint8_t, issteal));
HG_SCHEMA(SC_YHZJ_OpenDlg, (std::uint8_t, errorcode), (std::int32_t, yhzjscore), (std::int32_t, plantscore),
          (std::int32_t, highsortno), (std::int32_t, normalsortno), (std::int32_t, endtime),
          (std::int32_t, encendtime), (std::int32_t, crystalcount), (std::int32_t, watercount),
          (std::int32_t, watertime), (std::vector<OneCrystal>, CrystalList), (std::int32_t, invadecost),
          (std::uint8_t, getenc));
HG_SCHEMA(CS_YHZJ_Plant, (std::uint8_t, id));
HG_SCHEMA(SC_YHZJ_Plant, (std::uint8_t, errorcode), (std::int32_t, plantscore), (std::uint8_t, id),
          (std::int32_t, oktime), (std::uint8_t, type));
HG_SCHEMA(CS_YHZJ_Gain, (std::uint8_t, id));
HG_SCHEMA(SC_YHZJ_Gain, (std::uint8_t, errorcode), (std::uint8_t, id), (std::int32_t, yhzjscore));
HG_SCHEMA(CS_YHZJ_Unlock, (std::uint8_t, id), (std::uint8_t, unlocktype));
HG_SCHEMA(SC_YHZJ_Unlock, (std::uint8_t, errorcode), (std::uint8_t, id), (std::int32_t, plantscore));
HG_SCHEMA(CS_YHZJ_OpenWaterDlg);
HG_SCHEMA(OneWaterPlayer, (std::string, playername), (std::string, playerid), (std::uint8_t, canwater));
HG_SCHEMA(SC_YHZJ_OpenWaterDlg, (std::uint8_t, errorcode), (std::vector<OneWaterPlayer>, WaterPlayerList));
HG_SCHEMA(CS_YHZJ_GoWater, (std::string, playerid));
HG_SCHEMA(SC_YHZJ_GoWater, (std::uint8_t, errorcode), (std::vector<OneCrystal>, CrystalList),
          (std::string, playerid), (std::string, playername));
HG_SCHEMA(CS_YHZJ_DoWater, (std::string, targetid), (std::uint8_t, id));
HG_SCHEMA(SC_YHZJ_DoWater, (std::uint8_t, errorcode), (std::int32_t, watertime));
HG_SCHEMA(CS_YHZJ_GoSteal);
HG_SCHEMA(SC_YHZJ_GoSteal, (std::uint8_t, errorcode), (std::string, targetid), (std::string, targetname),
          (std::vector<OneCrystal>, CrystalList));
HG_SCHEMA(CS_YHZJ_DoSteal, (std::string, targetid), (std::uint8_t, id), (std::uint8_t, islog));
HG_SCHEMA(SC_YHZJ_DoSteal, (std::uint8_t, errorcode), (std::int32_t, getscore));
HG_SCHEMA(CS_YHZJ_Log);
HG_SCHEMA(OneLogPlayer, (std::uint8_t, logtype), (std::string, playerid), (std::string, playername),
          (std::int32_t, date));
HG_SCHEMA(SC_YHZJ_Log, (std::vector<OneLogPlayer>, LogPlayerList));
HG_SCHEMA(CS_YHZJ_LogSteal, (std::string, playerid));
HG_SCHEMA(SC_YHZJ_LogSteal, (std::uint8_t, errorcode), (std::string, targetid), (std::string, targetname),
          (std::vector<OneCrystal>, CrystalList));
HG_SCHEMA(CS_YHZJ_Buy, (std::int32_t, id), (std::int32_t, num));
HG_SCHEMA(SC_YHZJ_Buy, (std::uint8_t, errorcode), (std::int32_t, crystalcount));

// Group recharge.
HG_SCHEMA(CS_ChargeGroupMain);
HG_SCHEMA(SC_CGOneItem, (std::int32_t, DefineId), (std::int32_t, RewardState), (std::int32_t, ChargeCount));
HG_SCHEMA(SC_ChargeGroupMain, (std::uint32_t, errorcode), (std::uint32_t, EndTime),
          (std::uint32_t, EncEndTime), (std::uint32_t, CGState), (std::vector<SC_CGOneItem>, OneList),
          (std::vector<SC_CGOneItem>, TwoList), (std::vector<SC_CGOneItem>, ThreeList));
HG_SCHEMA(CS_ChargeGroupGetReward, (std::int32_t, ListIndex), (std::int32_t, DefineId));
HG_SCHEMA(SC_ChargeGroupGetReward, (std::uint8_t, errorcode));

// Match cheering.
HG_SCHEMA(CS_WorldMain);
HG_SCHEMA(OneTeam, (std::uint32_t, id), (std::uint32_t, teamnumber), (std::uint8_t, bugflag));
HG_SCHEMA(SC_WorldMain, (std::vector<OneTeam>, teamlist), (std::uint32_t, nowtime));
HG_SCHEMA(CS_Buyteam, (std::uint32_t, id), (std::uint32_t, teamnumber));
HG_SCHEMA(SC_BuyteamInfo, (std::uint32_t, id), (std::uint32_t, teamnumber), (std::uint8_t, bugflag));

// Gold week.
HG_SCHEMA(CS_GoldDayMain);
HG_SCHEMA(GoldState, (std::uint8_t, day), (std::uint8_t, state));
HG_SCHEMA(SC_GoldDayList, (std::uint8_t, OpenFlag), (std::uint8_t, defineid),
          (std::vector<GoldState>, OneGetEncState), (std::vector<GoldState>, TwoGetEncState),
          (std::uint8_t, curday));
HG_SCHEMA(OneList, (std::uint8_t, day), (std::uint8_t, Choice), (std::uint32_t, enctype), (std::uint32_t, id),
          (std::uint32_t, num));
HG_SCHEMA(CS_GoldGetEnc, (std::vector<OneList>, OneAward), (std::vector<OneList>, TwoAward));
HG_SCHEMA(SC_GoldDayEncRet, (std::uint8_t, OneEncState), (std::uint8_t, TwoEncState));

// Marathon.
HG_SCHEMA(CS_MarathonMain);
HG_SCHEMA(MarathonState, (std::uint8_t, day), (std::uint8_t, state));
HG_SCHEMA(SC_MarathonList, (std::uint8_t, curday), (std::uint8_t, OpenFlag),
          (std::vector<MarathonState>, GetEncState));
HG_SCHEMA(CS_MarathonGetEnc, (std::uint8_t, day), (std::uint8_t, Choice), (std::uint8_t, key));
HG_SCHEMA(SC_MarathonEncRet, (std::uint8_t, EncState));

// Peak-arena formation view.
HG_SCHEMA(CS_TopAreanSeeFormation, (std::string, PlayerId), (std::string, TargetId));
HG_SCHEMA(SC_TopAreanSeeFormation, (std::uint32_t, errorcode), (std::string, PlayerId),
          (SC_LookPlayer, Formation));
HG_SCHEMA(CS_TopAreanSeeOneFormation, (std::string, PlayerId), (std::uint32_t, Gsid),
          (std::int32_t, LookType));
HG_SCHEMA(SC_TopAreanSeeOneFormation, (std::uint32_t, errorcode), (SC_LookPlayer, Formation),
          (std::int32_t, LookType));

// Soul spirit.
HG_SCHEMA(CS_HunLingUp, (std::string, partner), (std::uint8_t, pos));
HG_SCHEMA(SC_HunLingUp, (std::uint8_t, errorcode), (std::string, partner), (std::uint8_t, pos),
          (std::uint8_t, level), (std::uint32_t, exp), (std::uint32_t, addexp));
HG_SCHEMA(CS_HunLingInit, (std::string, partner));
HG_SCHEMA(SC_HunLingInit, (std::uint8_t, errorcode), (std::string, partner),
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
