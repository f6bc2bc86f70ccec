#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Game modes and events: the forbidden-land tower, training lands, world boss and demon invasion, group
// buy, gold touch, level and beginner gifts, red packets and the welfare pages.
namespace pkt {

// Forbidden-land tower: star tower and layered tower.
HG_SCHEMA(SjzdAttr, (std::string, attrtype), (std::uint32_t, var));
HG_SCHEMA(CS_OpenSjzd);
HG_SCHEMA(CS_SjzdBattle, (std::uint32_t, id));
HG_SCHEMA(SC_SjzdBattleEnd);
HG_SCHEMA(CS_ChooseProp, (std::uint32_t, id));
HG_SCHEMA(ChoosePropItem, (std::uint32_t, defineid), (std::uint32_t, consume));
HG_SCHEMA(SC_ChooseProp, (std::vector<ChoosePropItem>, attrlist));
HG_SCHEMA(SjzdSecret, (std::uint32_t, price), (std::uint32_t, priceoff), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num), (std::uint8_t, buyalready));
HG_SCHEMA(SjzdJxtz, (std::uint16_t, hadpos), (std::uint16_t, hadatk), (std::uint16_t, buyatk));
HG_SCHEMA(SC_OpenSjzd, (std::uint32_t, currlevel), (std::uint32_t, totalstar), (std::uint32_t, todaylevel),
          (std::uint32_t, todaystar), (std::uint32_t, leftstar), (std::vector<SjzdAttr>, attrlist),
          (std::uint8_t, freetimes), (std::uint8_t, unfreetimes), (std::uint8_t, done),
          (std::vector<std::uint8_t>, starnum), (std::uint8_t, fanbei), (SjzdSecret, secret),
          (std::uint32_t, resetmoney), (std::uint8_t, property), (std::vector<SjzdJxtz>, jxtz),
          (std::uint16_t, MaxStarLevel));
HG_SCHEMA(FightEndEnc, (std::uint8_t, fanbei), (std::uint32_t, enctype), (std::uint32_t, num),
          (std::uint8_t, baoji));
HG_SCHEMA(CS_Sjzd_GetAllLayerInfo);
HG_SCHEMA(SjzdLayerInfo, (std::uint16_t, star));
HG_SCHEMA(SC_Sjzd_GetAllLayerInfo, (std::vector<SjzdLayerInfo>, info), (std::uint32_t, maxstar),
          (std::uint8_t, maxlayer), (std::uint8_t, maxlevel), (std::uint8_t, freetimes),
          (std::uint8_t, unfreetimes), (std::uint8_t, awardindex), (std::uint8_t, curlayer),
          (SjzdSecret, secret));
HG_SCHEMA(CS_Sjzd_GetLayerDetailInfo, (std::uint8_t, layer));
HG_SCHEMA(SjzdLevelInfo, (std::uint16_t, star));
HG_SCHEMA(SC_Sjzd_GetLayerDetailInfo, (std::vector<SjzdLevelInfo>, info), (std::uint16_t, score),
          (std::vector<SjzdAttr>, attrlist), (std::vector<SjzdLevelInfo>, everinfo),
          (std::uint32_t, sumstar));
HG_SCHEMA(CS_Sjzd_ChooseProp, (std::uint8_t, id), (std::uint8_t, layer));
HG_SCHEMA(SC_Sjzd_ChooseProp, (std::vector<SjzdAttr>, attrlist), (std::uint16_t, score), (bool, auto_));
HG_SCHEMA(CS_Sjzd_GetChoosePropInfo, (std::uint8_t, layer));
HG_SCHEMA(SC_Sjzd_GetChoosePropInfo, (std::vector<ChoosePropItem>, attrlist));
HG_SCHEMA(CS_Sjzd_GiveUp);
HG_SCHEMA(CS_Sjzd_BuyBoxAward, (std::uint8_t, layer));
HG_SCHEMA(SjzdBoxAward, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_Sjzd_BuyBoxAward, (std::vector<SjzdBoxAward>, award), (bool, auto_));
HG_SCHEMA(CS_Sjzd_CancelBoxAward, (std::uint8_t, layer));
HG_SCHEMA(SC_Sjzd_BoxAwardInfo, (std::uint8_t, count), (std::uint8_t, type), (std::uint8_t, id));
HG_SCHEMA(CS_Sjzd_Battle, (std::uint8_t, id));
HG_SCHEMA(SC_Sjzd_BattleEnd, (std::uint32_t, sumstar), (std::uint16_t, curlevel), (std::uint8_t, maxlayer),
          (std::uint8_t, maxlevel), (std::vector<FightEndEnc>, enclist),
          (std::vector<SjzdBoxAward>, totalaward), (std::uint8_t, curlayer), (bool, firstdownlayer),
          (std::uint16_t, score), (std::uint32_t, maxstar), (bool, success));
// Not CS_Sjzd_SanXingShaoDang below: two messages whose names differ in one letter.
HG_SCHEMA(CS_Sjzd_SanXingSaoDang, (bool, auto_), (std::uint8_t, count));
HG_SCHEMA(CS_Sjzd_EnterLayer, (std::uint8_t, layer));
HG_SCHEMA(CS_Sjzd_BuyCount);
HG_SCHEMA(SC_Sjzd_BuyCount, (std::uint8_t, freetimes), (std::uint8_t, unfreetimes));
HG_SCHEMA(CS_SjzdBuySecret);
HG_SCHEMA(SC_SjzdBuySecretOk);
// rate is a decimal number as text, "0.8" (DecimalText.h).
HG_SCHEMA(SC_Sjzd_ZheKou, (std::string, rate));
HG_SCHEMA(CS_Sjzd_Jxtz, (std::uint16_t, atkpos));
HG_SCHEMA(SC_Sjzd_JxtzRet, (std::uint8_t, err), (std::uint16_t, atkpos), (std::uint8_t, win));
HG_SCHEMA(CS_Sjzd_JxtzBuyTimes);
HG_SCHEMA(SC_Sjzd_JxtzBuyTimesRet, (std::uint8_t, err), (std::uint8_t, buyatk));
HG_SCHEMA(CS_Sjzd_SanXingShaoDang);
HG_SCHEMA(SC_SjzdSendBattWin, (std::uint32_t, curstar), (std::uint32_t, maxstar), (std::uint32_t, leftstar),
          (std::uint32_t, curlevel), (std::vector<std::uint8_t>, starnum),
          (std::vector<FightEndEnc>, enclist), (std::uint8_t, randpos), (std::string, randattrname),
          (std::uint32_t, randattrvar));
HG_SCHEMA(CS_SjzdGetEnc, (std::uint32_t, landid));
HG_SCHEMA(CS_SjzdReset);
// Sent by the server, although its name is that of a request.
HG_SCHEMA(CS_SjzdEnd, (std::uint32_t, level), (SjzdSecret, secret));
HG_SCHEMA(CS_SjzdYiJianSanXing);
HG_SCHEMA(SC_SjzdHongDian);

// Forbidden-land training.
HG_SCHEMA(LandRecord, (std::string, guid), (std::uint8_t, xltype), (std::uint8_t, timetype));
HG_SCHEMA(LandInfo, (std::uint8_t, landid), (std::uint8_t, open), (std::uint8_t, gain),
          (std::int32_t, lefttime), (std::uint8_t, bd), (LandRecord, record), (std::uint8_t, skilllevel),
          (std::uint8_t, times));
HG_SCHEMA(SC_OpenJdxl, (std::uint32_t, friendtimes), (std::uint8_t, openui),
          (std::vector<LandInfo>, landlist), (std::uint32_t, totaltime), (std::uint8_t, times));
HG_SCHEMA(CS_OpenJdxl, (std::string, targetid));
HG_SCHEMA(CS_OpenJdxlLand, (std::string, targetid), (std::uint32_t, landid));
HG_SCHEMA(JDXL_Eevent, (std::uint32_t, time), (std::int32_t, id), (std::string, playername),
          (std::uint32_t, bdevent), (std::uint32_t, defineid), (std::uint32_t, num), (double, rate),
          (std::uint8_t, istequan));
HG_SCHEMA(SC_OpenJdxlLand, (std::uint8_t, landid), (std::int32_t, lefttime), (std::int32_t, nexttime),
          (std::vector<JDXL_Eevent>, eventlist), (std::uint8_t, bd), (std::uint32_t, wjdefineid),
          (std::uint8_t, timetype), (std::string, guid), (std::uint8_t, tplevel), (std::uint32_t, totaltime),
          (std::uint8_t, fslevel), (std::uint8_t, jinjiang));
HG_SCHEMA(CS_JdsdTime, (std::string, targetid), (std::uint32_t, landid));
HG_SCHEMA(SC_JdsdTime, (std::uint8_t, errorcode), (std::uint32_t, landid));
HG_SCHEMA(CS_ZhenYaBaoDao, (std::string, targetid), (std::uint8_t, landid));
HG_SCHEMA(SC_ZhenYaBaoDao, (std::uint32_t, unbind));
HG_SCHEMA(XiuLianRecord, (std::string, guid), (std::uint32_t, defineid));
HG_SCHEMA(SC_XiuLianPartnerList, (std::vector<XiuLianRecord>, partnerlist));
HG_SCHEMA(CS_JinDiXiuLian, (std::uint8_t, landid), (std::uint8_t, xltype), (std::uint8_t, timetype),
          (std::string, guid));
HG_SCHEMA(CS_GetJinDiEnc, (std::uint8_t, landid));
HG_SCHEMA(CS_GainJinDi, (std::uint8_t, landid));
HG_SCHEMA(SC_GainJinDi, (std::uint8_t, landid));
HG_SCHEMA(CS_JdxlShowAllEnc);
HG_SCHEMA(SC_JdxlShowAllEnc, (std::vector<OneReward>, enclist));
HG_SCHEMA(CS_JdxlGetAllEnc);
HG_SCHEMA(SC_JdxlGetAllEnc, (std::vector<std::uint8_t>, landlist));
HG_SCHEMA(SC_JdxlYiJiXiuLian);
HG_SCHEMA(CS_JdxlYiJiXiuLian, (std::vector<LandRecord>, recordlist));
HG_SCHEMA(CS_JdxlSaveReocrd, (std::vector<LandRecord>, recordlist));
HG_SCHEMA(SC_JdxlSaveReocrd);

// Demon invasion.
// maxhp and curhp are decimal text, beyond 32 bits (DecimalText.h).
HG_SCHEMA(SC_MonsterUpCome, (std::uint32_t, upid), (std::string, ownerid), (std::uint8_t, shared),
          (std::string, maxhp), (std::string, curhp), (std::string, ownername), (std::uint32_t, cretime),
          (std::uint32_t, monsterlevel), (std::uint32_t, onwerdefid));
HG_SCHEMA(CS_MonsterUpShare);
HG_SCHEMA(SC_MonsterUpShareRet, (std::uint32_t, isok));
HG_SCHEMA(CS_MonsterUpRequestList);
HG_SCHEMA(SC_MonsterUpRequestListRet, (std::uint32_t, errorcode), (std::vector<SC_MonsterUpCome>, uplist));
HG_SCHEMA(CS_MonsterUpRequestPk, (std::string, ownerid), (std::uint32_t, pvmtype));
// hurthp is decimal text (DecimalText.h).
HG_SCHEMA(SC_MonsterUpRequestPkRet, (std::uint32_t, errorcode), (std::string, ownerid), (std::string, hurthp),
          (std::uint32_t, getmoney), (std::uint32_t, getgx), (std::uint32_t, getzg));
HG_SCHEMA(SC_MonsterUpPkReport, (std::string, ownerid), (std::string, atkname), (std::string, hurthp));
HG_SCHEMA(SC_MonsterUpDead, (std::string, ownerid));
// value is decimal text (DecimalText.h).
HG_SCHEMA(MonsterUpOneSort, (std::string, name), (std::string, value), (double, zdl), (std::string, playerid),
          (std::uint32_t, level), (std::uint32_t, maindefineid), (std::uint32_t, avatarbox),
          (std::uint32_t, avatar));
HG_SCHEMA(CS_MonsterUpGetSortList);
HG_SCHEMA(SC_MonsterUpGetSortListRet, (std::uint32_t, errorcode),
          (std::vector<MonsterUpOneSort>, sortlist_gx), (std::vector<MonsterUpOneSort>, sortlist_sh),
          (std::uint32_t, mysort_gx), (std::uint32_t, mysort_sh));
HG_SCHEMA(CS_MonsterUpGetGxRewards, (std::vector<std::uint32_t>, defineid), (std::uint8_t, onekey));
HG_SCHEMA(SC_MonsterUpGetGxRewardsRet, (std::uint32_t, errorcode), (std::vector<std::uint32_t>, defineid),
          (std::uint8_t, onekey));

// World boss.
// curhp and maxhp are decimal text (DecimalText.h).
HG_SCHEMA(The_MBossInfo, (std::uint32_t, formation), (std::string, curhp), (std::string, maxhp),
          (std::uint32_t, level), (std::uint32_t, canatktime), (std::string, lastatk));
HG_SCHEMA(The_MBossMyInfo, (std::uint8_t, atktimes), (std::uint8_t, selectzy), (std::uint8_t, buytimes));
HG_SCHEMA(The_MBossMyInfoEx, (std::uint32_t, ryrank), (std::uint32_t, ryvalue), (std::uint32_t, shrank),
          (std::uint32_t, shvalue), (std::uint32_t, facrank), (std::uint32_t, facryvalue));
HG_SCHEMA(SC_MBossRedPointer, (std::uint8_t, type), (std::uint32_t, ryvalue), (std::uint32_t, bosslevel));
HG_SCHEMA(CS_MBossGetInfo);
HG_SCHEMA(SC_MBossGetInfoRet, (std::uint8_t, err), (std::vector<The_MBossInfo>, upinfo),
          (std::vector<The_MBossMyInfo>, myinfo), (std::vector<The_MBossMyInfoEx>, myinfoex));
HG_SCHEMA(SC_MBossMyInfoEx, (std::vector<The_MBossMyInfoEx>, myinfoex));
HG_SCHEMA(CS_MBossSelectZy, (std::uint8_t, zy));
HG_SCHEMA(SC_MBossSelectZyRet, (std::uint8_t, zy));
HG_SCHEMA(CS_MBossQuestPk);
HG_SCHEMA(SC_MBossQuestPkRet, (std::uint8_t, err), (std::uint32_t, giveunbind), (std::uint32_t, givezg),
          (std::uint32_t, giverongyu));
HG_SCHEMA(SC_MBossRelive, (std::vector<The_MBossInfo>, upinfo));
HG_SCHEMA(SC_MBossBroadcast, (std::string, playername), (std::uint32_t, hurtvalue));
HG_SCHEMA(The_MBossLogOne, (std::uint16_t, bosslevel), (std::string, atkname), (std::uint8_t, atktype),
          (std::uint32_t, atktime), (std::uint8_t, type), (std::uint32_t, index), (std::uint32_t, count));
HG_SCHEMA(CS_MBossGetLogs);
HG_SCHEMA(SC_MBossGetLogsRet, (std::vector<The_MBossLogOne>, loglist));
HG_SCHEMA(The_MBossRankOne, (std::string, name), (std::uint32_t, color), (std::uint32_t, icon), (double, zdl),
          (std::uint32_t, value), (std::string, faction));
HG_SCHEMA(CS_MBossGetRank, (std::uint8_t, ranktype), (std::uint8_t, zy));
HG_SCHEMA(SC_MBossGetRankRet, (std::uint8_t, ranktype), (std::uint8_t, zy),
          (std::vector<The_MBossRankOne>, ranklist));
HG_SCHEMA(CS_MBossBuyTimes, (std::uint32_t, useunbind), (std::uint32_t, buycount));
HG_SCHEMA(SC_MBossBuyTimesRet, (std::uint32_t, buycount));
HG_SCHEMA(CS_MBossGetRewards, (std::uint8_t, type), (std::vector<std::uint32_t>, defineid),
          (std::uint8_t, onekey));
HG_SCHEMA(SC_MBossGetRewardsRet, (std::uint8_t, type), (std::vector<std::uint32_t>, defineid),
          (std::uint8_t, onekey));
HG_SCHEMA(CS_MBossGetTop4);
HG_SCHEMA(SC_MBossGetTop4Ret, (std::vector<The_MBossRankOne>, ranklist));
HG_SCHEMA(SC_MBossNewRound);
HG_SCHEMA(CS_MBossLeave);

// Group buy.
HG_SCHEMA(GroupBuyItem, (std::uint32_t, ProductID), (std::uint32_t, Count));
// Reaches the client, although its name is that of server traffic.
HG_SCHEMA(G2S_NotifyGroupBuyOpen);
HG_SCHEMA(C2S_GetGroupBuyNum);
HG_SCHEMA(S2C_GetGroupBuyNum, (std::vector<GroupBuyItem>, List));
HG_SCHEMA(C2S_GetGroupBuyData);
HG_SCHEMA(S2C_GetGroupBuyData, (std::uint32_t, EndTime), (std::uint32_t, EncEndTime), (float, MaxTGJUseRate),
          (std::vector<GroupBuyItem>, CountList), (std::vector<std::uint32_t>, AchievementList));
HG_SCHEMA(C2S_GroupBuyProduct, (std::uint32_t, ProductID));
HG_SCHEMA(S2C_GroupBuyProduct, (std::uint32_t, ProductID), (bool, Success), (std::uint32_t, Unbind),
          (std::uint32_t, TGJ), (std::uint32_t, TotalTGJF), (std::uint32_t, TotalTGJ));
HG_SCHEMA(C2S_GetGroupBuyAchievement, (std::uint32_t, TGJF));
HG_SCHEMA(S2C_GetGroupBuyAchievement, (std::uint32_t, TGJF), (bool, Success));

// Gold touch.
HG_SCHEMA(MidasTouchRecord, (std::uint32_t, Time), (std::uint32_t, Unbind), (std::uint32_t, Bind),
          (std::uint32_t, Mutiple));
HG_SCHEMA(S2C_MidasTouchData, (std::uint32_t, Count), (std::uint32_t, Bind),
          (std::vector<MidasTouchRecord>, Record), (std::vector<std::uint32_t>, BoxReward));
HG_SCHEMA(C2S_MidasTouchPray);
HG_SCHEMA(S2C_MidasTouchPray, (std::uint32_t, RetCode), (MidasTouchRecord, Record));
HG_SCHEMA(C2S_MidasTouchGetBoxReward, (std::uint32_t, Count));
HG_SCHEMA(S2C_MidasTouchGetBoxReward, (std::uint32_t, Count), (std::uint32_t, RetCode));

// Follow page.
HG_SCHEMA(S2C_WeiXinFocus, (bool, Open));

// Level gifts.
HG_SCHEMA(LevelGiftExchangeItem, (std::uint32_t, Index), (std::uint32_t, Count));
HG_SCHEMA(LevelGiftItem, (std::uint32_t, Level), (bool, Normal), (bool, Charge), (std::uint32_t, Deadline),
          (std::uint32_t, ChargeTime), (std::vector<LevelGiftExchangeItem>, Exchange));
HG_SCHEMA(S2C_GetLevelGiftData, (std::vector<LevelGiftItem>, List));
HG_SCHEMA(C2S_GetLevelGift, (std::uint32_t, Level), (bool, Charge));
HG_SCHEMA(S2C_GetLevelGift, (std::uint32_t, Level), (bool, Charge), (std::uint32_t, RetCode));
HG_SCHEMA(C2S_LevelGiftExchange, (std::uint32_t, Level), (std::uint32_t, Index));
HG_SCHEMA(S2C_LevelGiftExchange, (std::uint32_t, Level), (std::uint32_t, Index), (std::uint32_t, RetCode));

// Forbidden-land training: friends.
HG_SCHEMA(CS_OpenFriendList);
HG_SCHEMA(OneFriend, (std::string, guid), (std::string, name), (std::uint32_t, level), (std::uint8_t, vip),
          (std::uint8_t, color), (std::uint8_t, job), (std::uint8_t, total), (std::uint8_t, xiulian),
          (std::uint8_t, bdnum), (std::int32_t, offlinetime), (std::uint32_t, avatarbox),
          (std::uint32_t, avatar));
HG_SCHEMA(SC_OpenFriendList, (std::vector<OneFriend>, friendlandlist));

// Forbidden-land training: skills.
HG_SCHEMA(CS_JdxlSkillUpgrade, (std::uint8_t, landid));
HG_SCHEMA(SC_JdxlSkillUpgrade, (std::uint8_t, landid), (std::uint8_t, level));

// Weekly welfare.
HG_SCHEMA(C2S_GetWeekBenefitsData);
HG_SCHEMA(WeekBenefitsDisCount, (std::uint32_t, LimitCount), (float, DisCount));
HG_SCHEMA(WeekBenefitsGood, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(WeekBenefitsItem, (std::uint32_t, DefineID), (std::uint32_t, TabNum), (std::uint32_t, Type),
          (std::vector<std::uint32_t>, Param), (std::uint32_t, MaxCount),
          (std::vector<WeekBenefitsGood>, BaseReward), (float, Bonus), (std::uint32_t, Seaoect),
          (std::vector<WeekBenefitsGood>, ExtraReward), (std::vector<WeekBenefitsGood>, OrgCost),
          (std::vector<WeekBenefitsDisCount>, DisCount), (std::uint32_t, JumpTo),
          (std::uint32_t, TitleStringID), (std::uint32_t, CurCount), (std::vector<std::uint32_t>, CurParam),
          (std::uint32_t, AccomplishedTime), (std::uint32_t, DisCountFactor));
HG_SCHEMA(S2C_UpdateWeekBenefits, (std::uint32_t, DefineID), (std::uint32_t, CurCount),
          (std::vector<std::uint32_t>, CurParam), (std::uint32_t, AccomplishedTime),
          (std::uint32_t, DisCountFactor));
HG_SCHEMA(S2C_GetWeekBenefitsData, (std::uint32_t, EndTime), (std::vector<WeekBenefitsItem>, List));
HG_SCHEMA(C2S_GetWeekBenefitsReward, (std::uint32_t, DefineID), (std::uint32_t, Seaoect),
          (std::uint32_t, GetCount));
HG_SCHEMA(S2C_GetWeekBenefitsReward, (std::uint32_t, DefineID), (std::uint32_t, Seaoect),
          (std::uint32_t, GetCount), (std::uint32_t, CurCount), (std::vector<std::uint32_t>, CurParam),
          (std::uint32_t, AccomplishedTime), (std::uint32_t, DisCountFactor), (std::uint32_t, Ret));

// Red packets.
HG_SCHEMA(RedPacketTriggerItem, (std::string, UUID), (std::uint32_t, CreateTime), (std::uint32_t, DefineID));
HG_SCHEMA(RedPacketItem, (std::string, UUID), (std::uint32_t, CreateTime), (std::string, PlayerID),
          (std::string, Name), (std::string, Icon), (std::string, Charge), (std::uint32_t, Total),
          (std::uint32_t, Count), (std::uint32_t, Left), (std::uint32_t, LeftCount));
HG_SCHEMA(RedPacketBest, (std::string, PlayerID), (std::string, Name), (std::uint32_t, Color),
          (std::uint32_t, Receive));
HG_SCHEMA(S2C_SendRedPacketInfo, (std::vector<RedPacketTriggerItem>, RedPacketTrigger),
          (std::vector<RedPacketItem>, List), (std::vector<RedPacketBest>, Best), (std::uint32_t, Charge),
          (std::uint32_t, ChargeCount), (std::vector<std::uint32_t>, ChargeAchievement),
          (std::uint32_t, EndTime));
HG_SCHEMA(S2C_UpdateRedPacketOpenState, (std::uint32_t, EndTime));
HG_SCHEMA(S2C_UpdateRedPacketTriggerItem, (RedPacketTriggerItem, RedPacketTrigger));
HG_SCHEMA(S2C_UpdateRedPacketChargeValue, (std::uint32_t, Charge), (std::uint32_t, ChargeCount));
HG_SCHEMA(S2C_UpdateRedPacketBest, (std::vector<RedPacketBest>, Best));
HG_SCHEMA(C2S_GiveOutRedPacket, (std::string, UUID));
HG_SCHEMA(S2C_GiveOutRedPacket, (std::string, UUID), (RedPacketItem, RedPacket), (std::uint32_t, RetCode));
HG_SCHEMA(C2S_ReceiveRedPacket, (std::string, UUID));
HG_SCHEMA(S2C_ReceiveRedPacket, (std::string, UUID), (std::uint32_t, Receive), (std::uint32_t, RetCode));
HG_SCHEMA(C2S_GetRedPacketChargeReward, (std::uint32_t, DefineID));
HG_SCHEMA(S2C_GetRedPacketChargeReward, (std::uint32_t, DefineID), (std::uint32_t, RetCode));

// Beginner time gift.
HG_SCHEMA(S2C_BeginnerGiftRecord, (std::uint32_t, DefineID), (std::uint32_t, Normal), (std::uint32_t, Charge),
          (std::uint32_t, ChargeValue));
HG_SCHEMA(S2C_BeginnerGiftData, (std::uint32_t, TriggerTime), (std::vector<S2C_BeginnerGiftRecord>, Record));
HG_SCHEMA(C2S_BeginnerGiftGetReward, (std::uint32_t, DefineID), (std::uint32_t, Charge));
HG_SCHEMA(S2C_BeginnerGiftGetReward, (std::uint32_t, DefineID), (std::uint32_t, Charge),
          (std::uint32_t, RetCode), (std::vector<std::uint32_t>, Mutiple));

// Beginner bonus.
HG_SCHEMA(BeginnerBonusBuyRecord, (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(S2C_BeginnerBonusData, (std::uint32_t, Open), (std::uint32_t, ServerDay),
          (std::uint32_t, CreateDay), (std::vector<BeginnerBonusBuyRecord>, BuyRecord));
HG_SCHEMA(C2S_BeginnerBonusBuy, (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(S2C_BeginnerBonusBuy, (std::uint32_t, DefineID), (std::uint32_t, Count), (std::uint32_t, RetCode));

// Luxury sign-in.
HG_SCHEMA(SC_DaySign, (std::uint32_t, DayIndex), (std::uint32_t, DayState));
HG_SCHEMA(SC_ChargeSign, (std::uint32_t, errorcode), (std::uint32_t, CurrIndex), (std::uint8_t, RewardType),
          (std::vector<SC_DaySign>, Mutiple));
HG_SCHEMA(CS_ChargeSignReward, (std::uint32_t, DayIndex));
HG_SCHEMA(SC_ChargeSignReward, (std::uint32_t, errorcode));

// Every schema of the module, in declaration order.
using WanFaPacketsSchemas = SchemaList<
    SjzdAttr, CS_OpenSjzd, CS_SjzdBattle, SC_SjzdBattleEnd, CS_ChooseProp, ChoosePropItem, SC_ChooseProp,
    SjzdSecret, SjzdJxtz, SC_OpenSjzd, FightEndEnc, CS_Sjzd_GetAllLayerInfo, SjzdLayerInfo,
    SC_Sjzd_GetAllLayerInfo, CS_Sjzd_GetLayerDetailInfo, SjzdLevelInfo, SC_Sjzd_GetLayerDetailInfo,
    CS_Sjzd_ChooseProp, SC_Sjzd_ChooseProp, CS_Sjzd_GetChoosePropInfo, SC_Sjzd_GetChoosePropInfo,
    CS_Sjzd_GiveUp, CS_Sjzd_BuyBoxAward, SjzdBoxAward, SC_Sjzd_BuyBoxAward, CS_Sjzd_CancelBoxAward,
    SC_Sjzd_BoxAwardInfo, CS_Sjzd_Battle, SC_Sjzd_BattleEnd, CS_Sjzd_SanXingSaoDang, CS_Sjzd_EnterLayer,
    CS_Sjzd_BuyCount, SC_Sjzd_BuyCount, CS_SjzdBuySecret, SC_SjzdBuySecretOk, SC_Sjzd_ZheKou, CS_Sjzd_Jxtz,
    SC_Sjzd_JxtzRet, CS_Sjzd_JxtzBuyTimes, SC_Sjzd_JxtzBuyTimesRet, CS_Sjzd_SanXingShaoDang,
    SC_SjzdSendBattWin, CS_SjzdGetEnc, CS_SjzdReset, CS_SjzdEnd, CS_SjzdYiJianSanXing, SC_SjzdHongDian,
    LandRecord, LandInfo, SC_OpenJdxl, CS_OpenJdxl, CS_OpenJdxlLand, JDXL_Eevent, SC_OpenJdxlLand,
    CS_JdsdTime, SC_JdsdTime, CS_ZhenYaBaoDao, SC_ZhenYaBaoDao, XiuLianRecord, SC_XiuLianPartnerList,
    CS_JinDiXiuLian, CS_GetJinDiEnc, CS_GainJinDi, SC_GainJinDi, CS_JdxlShowAllEnc, SC_JdxlShowAllEnc,
    CS_JdxlGetAllEnc, SC_JdxlGetAllEnc, SC_JdxlYiJiXiuLian, CS_JdxlYiJiXiuLian, CS_JdxlSaveReocrd,
    SC_JdxlSaveReocrd, SC_MonsterUpCome, CS_MonsterUpShare, SC_MonsterUpShareRet, CS_MonsterUpRequestList,
    SC_MonsterUpRequestListRet, CS_MonsterUpRequestPk, SC_MonsterUpRequestPkRet, SC_MonsterUpPkReport,
    SC_MonsterUpDead, MonsterUpOneSort, CS_MonsterUpGetSortList, SC_MonsterUpGetSortListRet,
    CS_MonsterUpGetGxRewards, SC_MonsterUpGetGxRewardsRet, The_MBossInfo, The_MBossMyInfo, The_MBossMyInfoEx,
    SC_MBossRedPointer, CS_MBossGetInfo, SC_MBossGetInfoRet, SC_MBossMyInfoEx, CS_MBossSelectZy,
    SC_MBossSelectZyRet, CS_MBossQuestPk, SC_MBossQuestPkRet, SC_MBossRelive, SC_MBossBroadcast,
    The_MBossLogOne, CS_MBossGetLogs, SC_MBossGetLogsRet, The_MBossRankOne, CS_MBossGetRank,
    SC_MBossGetRankRet, CS_MBossBuyTimes, SC_MBossBuyTimesRet, CS_MBossGetRewards, SC_MBossGetRewardsRet,
    CS_MBossGetTop4, SC_MBossGetTop4Ret, SC_MBossNewRound, CS_MBossLeave, GroupBuyItem,
    G2S_NotifyGroupBuyOpen, C2S_GetGroupBuyNum, S2C_GetGroupBuyNum, C2S_GetGroupBuyData, S2C_GetGroupBuyData,
    C2S_GroupBuyProduct, S2C_GroupBuyProduct, C2S_GetGroupBuyAchievement, S2C_GetGroupBuyAchievement,
    MidasTouchRecord, S2C_MidasTouchData, C2S_MidasTouchPray, S2C_MidasTouchPray, C2S_MidasTouchGetBoxReward,
    S2C_MidasTouchGetBoxReward, S2C_WeiXinFocus, LevelGiftExchangeItem, LevelGiftItem, S2C_GetLevelGiftData,
    C2S_GetLevelGift, S2C_GetLevelGift, C2S_LevelGiftExchange, S2C_LevelGiftExchange, CS_OpenFriendList,
    OneFriend, SC_OpenFriendList, CS_JdxlSkillUpgrade, SC_JdxlSkillUpgrade, C2S_GetWeekBenefitsData,
    WeekBenefitsDisCount, WeekBenefitsGood, WeekBenefitsItem, S2C_UpdateWeekBenefits, S2C_GetWeekBenefitsData,
    C2S_GetWeekBenefitsReward, S2C_GetWeekBenefitsReward, RedPacketTriggerItem, RedPacketItem, RedPacketBest,
    S2C_SendRedPacketInfo, S2C_UpdateRedPacketOpenState, S2C_UpdateRedPacketTriggerItem,
    S2C_UpdateRedPacketChargeValue, S2C_UpdateRedPacketBest, C2S_GiveOutRedPacket, S2C_GiveOutRedPacket,
    C2S_ReceiveRedPacket, S2C_ReceiveRedPacket, C2S_GetRedPacketChargeReward, S2C_GetRedPacketChargeReward,
    S2C_BeginnerGiftRecord, S2C_BeginnerGiftData, C2S_BeginnerGiftGetReward, S2C_BeginnerGiftGetReward,
    BeginnerBonusBuyRecord, S2C_BeginnerBonusData, C2S_BeginnerBonusBuy, S2C_BeginnerBonusBuy, SC_DaySign,
    SC_ChargeSign, CS_ChargeSignReward, SC_ChargeSignReward>;

}  // namespace pkt
