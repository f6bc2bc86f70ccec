#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Game modes and events: the forbidden-land tower, training lands, world boss and demon invasion, group
// buy, gold touch, level and beginner gifts, red packets and the welfare pages.
namespace pkt {

// Forbidden-land tower: star tower and layered tower.
HG_SCHEMA(SjzdAttr, (std::string, attrtype), (std::uint32_t, var));
HG_MESSAGE(CS_OpenSjzd, ClientToServer, 1220);
HG_MESSAGE(CS_SjzdBattle, ClientToServer, 1221, (std::uint32_t, id));
HG_MESSAGE(SC_SjzdBattleEnd, ServerToClient, 1222);
HG_MESSAGE(CS_ChooseProp, ClientToServer, 1223, (std::uint32_t, id));
HG_SCHEMA(ChoosePropItem, (std::uint32_t, defineid), (std::uint32_t, consume));
HG_MESSAGE(SC_ChooseProp, ServerToClient, 1224, (std::vector<ChoosePropItem>, attrlist));
HG_SCHEMA(SjzdSecret, (std::uint32_t, price), (std::uint32_t, priceoff), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num), (std::uint8_t, buyalready));
HG_SCHEMA(SjzdJxtz, (std::uint16_t, hadpos), (std::uint16_t, hadatk), (std::uint16_t, buyatk));
HG_MESSAGE(SC_OpenSjzd, ServerToClient, 1225, (std::uint32_t, currlevel), (std::uint32_t, totalstar),
           (std::uint32_t, todaylevel), (std::uint32_t, todaystar), (std::uint32_t, leftstar),
           (std::vector<SjzdAttr>, attrlist), (std::uint8_t, freetimes), (std::uint8_t, unfreetimes),
           (std::uint8_t, done), (std::vector<std::uint8_t>, starnum), (std::uint8_t, fanbei),
           (SjzdSecret, secret), (std::uint32_t, resetmoney), (std::uint8_t, property),
           (std::vector<SjzdJxtz>, jxtz), (std::uint16_t, MaxStarLevel));
HG_SCHEMA(FightEndEnc, (std::uint8_t, fanbei), (std::uint32_t, enctype), (std::uint32_t, num),
          (std::uint8_t, baoji));
HG_MESSAGE(CS_Sjzd_GetAllLayerInfo, ClientToServer, 1226);
HG_SCHEMA(SjzdLayerInfo, (std::uint16_t, star));
HG_MESSAGE(SC_Sjzd_GetAllLayerInfo, ServerToClient, 1227, (std::vector<SjzdLayerInfo>, info),
           (std::uint32_t, maxstar), (std::uint8_t, maxlayer), (std::uint8_t, maxlevel),
           (std::uint8_t, freetimes), (std::uint8_t, unfreetimes), (std::uint8_t, awardindex),
           (std::uint8_t, curlayer), (SjzdSecret, secret));
HG_MESSAGE(CS_Sjzd_GetLayerDetailInfo, ClientToServer, 1228, (std::uint8_t, layer));
HG_SCHEMA(SjzdLevelInfo, (std::uint16_t, star));
HG_MESSAGE(SC_Sjzd_GetLayerDetailInfo, ServerToClient, 1229, (std::vector<SjzdLevelInfo>, info),
           (std::uint16_t, score), (std::vector<SjzdAttr>, attrlist), (std::vector<SjzdLevelInfo>, everinfo),
           (std::uint32_t, sumstar));
HG_MESSAGE(CS_Sjzd_ChooseProp, ClientToServer, 1230, (std::uint8_t, id), (std::uint8_t, layer));
HG_MESSAGE(SC_Sjzd_ChooseProp, ServerToClient, 1231, (std::vector<SjzdAttr>, attrlist),
           (std::uint16_t, score), (bool, auto_));
HG_MESSAGE(CS_Sjzd_GetChoosePropInfo, ClientToServer, 1232, (std::uint8_t, layer));
HG_MESSAGE(SC_Sjzd_GetChoosePropInfo, ServerToClient, 1233, (std::vector<ChoosePropItem>, attrlist));
HG_MESSAGE(CS_Sjzd_GiveUp, ClientToServer, 1234);
HG_MESSAGE(CS_Sjzd_BuyBoxAward, ClientToServer, 1235, (std::uint8_t, layer));
HG_SCHEMA(SjzdBoxAward, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_Sjzd_BuyBoxAward, ServerToClient, 1236, (std::vector<SjzdBoxAward>, award), (bool, auto_));
HG_MESSAGE(CS_Sjzd_CancelBoxAward, ClientToServer, 1237, (std::uint8_t, layer));
HG_MESSAGE(SC_Sjzd_BoxAwardInfo, ServerToClient, 1238, (std::uint8_t, count), (std::uint8_t, type),
           (std::uint8_t, id));
HG_MESSAGE(CS_Sjzd_Battle, ClientToServer, 1239, (std::uint8_t, id));
HG_MESSAGE(SC_Sjzd_BattleEnd, ServerToClient, 1240, (std::uint32_t, sumstar), (std::uint16_t, curlevel),
           (std::uint8_t, maxlayer), (std::uint8_t, maxlevel), (std::vector<FightEndEnc>, enclist),
           (std::vector<SjzdBoxAward>, totalaward), (std::uint8_t, curlayer), (bool, firstdownlayer),
           (std::uint16_t, score), (std::uint32_t, maxstar), (bool, success));
// Not CS_Sjzd_SanXingShaoDang below: two messages whose names differ in one letter.
HG_MESSAGE(CS_Sjzd_SanXingSaoDang, ClientToServer, 1241, (bool, auto_), (std::uint8_t, count));
HG_MESSAGE(CS_Sjzd_EnterLayer, ClientToServer, 1242, (std::uint8_t, layer));
HG_MESSAGE(CS_Sjzd_BuyCount, ClientToServer, 1243);
HG_MESSAGE(SC_Sjzd_BuyCount, ServerToClient, 1244, (std::uint8_t, freetimes), (std::uint8_t, unfreetimes));
HG_MESSAGE(CS_SjzdBuySecret, ClientToServer, 1245);
HG_MESSAGE(SC_SjzdBuySecretOk, ServerToClient, 1246);
// rate is a decimal number as text, "0.8" (DecimalText.h).
HG_MESSAGE(SC_Sjzd_ZheKou, ServerToClient, 1247, (std::string, rate));
HG_MESSAGE(CS_Sjzd_Jxtz, ClientToServer, 1248, (std::uint16_t, atkpos));
HG_MESSAGE(SC_Sjzd_JxtzRet, ServerToClient, 1249, (std::uint8_t, err), (std::uint16_t, atkpos),
           (std::uint8_t, win));
HG_MESSAGE(CS_Sjzd_JxtzBuyTimes, ClientToServer, 1250);
HG_MESSAGE(SC_Sjzd_JxtzBuyTimesRet, ServerToClient, 1251, (std::uint8_t, err), (std::uint8_t, buyatk));
HG_MESSAGE(CS_Sjzd_SanXingShaoDang, ClientToServer, 1252);
HG_MESSAGE(SC_SjzdSendBattWin, ServerToClient, 1253, (std::uint32_t, curstar), (std::uint32_t, maxstar),
           (std::uint32_t, leftstar), (std::uint32_t, curlevel), (std::vector<std::uint8_t>, starnum),
           (std::vector<FightEndEnc>, enclist), (std::uint8_t, randpos), (std::string, randattrname),
           (std::uint32_t, randattrvar));
HG_MESSAGE(CS_SjzdGetEnc, ClientToServer, 1254, (std::uint32_t, landid));
HG_MESSAGE(CS_SjzdReset, ClientToServer, 1255);
// Sent by the server, although its name is that of a request.
HG_MESSAGE(CS_SjzdEnd, ServerToClient, 1256, (std::uint32_t, level), (SjzdSecret, secret));
HG_MESSAGE(CS_SjzdYiJianSanXing, ClientToServer, 1257);
HG_MESSAGE(SC_SjzdHongDian, ServerToClient, 1258);

// Forbidden-land training.
HG_SCHEMA(LandRecord, (std::string, guid), (std::uint8_t, xltype), (std::uint8_t, timetype));
HG_SCHEMA(LandInfo, (std::uint8_t, landid), (std::uint8_t, open), (std::uint8_t, gain),
          (std::int32_t, lefttime), (std::uint8_t, bd), (LandRecord, record), (std::uint8_t, skilllevel),
          (std::uint8_t, times));
HG_MESSAGE(SC_OpenJdxl, ServerToClient, 1259, (std::uint32_t, friendtimes), (std::uint8_t, openui),
           (std::vector<LandInfo>, landlist), (std::uint32_t, totaltime), (std::uint8_t, times));
HG_MESSAGE(CS_OpenJdxl, ClientToServer, 1260, (std::string, targetid));
HG_MESSAGE(CS_OpenJdxlLand, ClientToServer, 1261, (std::string, targetid), (std::uint32_t, landid));
HG_SCHEMA(JDXL_Eevent, (std::uint32_t, time), (std::int32_t, id), (std::string, playername),
          (std::uint32_t, bdevent), (std::uint32_t, defineid), (std::uint32_t, num), (double, rate),
          (std::uint8_t, istequan));
HG_MESSAGE(SC_OpenJdxlLand, ServerToClient, 1262, (std::uint8_t, landid), (std::int32_t, lefttime),
           (std::int32_t, nexttime), (std::vector<JDXL_Eevent>, eventlist), (std::uint8_t, bd),
           (std::uint32_t, wjdefineid), (std::uint8_t, timetype), (std::string, guid),
           (std::uint8_t, tplevel), (std::uint32_t, totaltime), (std::uint8_t, fslevel),
           (std::uint8_t, jinjiang));
HG_MESSAGE(CS_JdsdTime, ClientToServer, 1263, (std::string, targetid), (std::uint32_t, landid));
HG_MESSAGE(SC_JdsdTime, ServerToClient, 1264, (std::uint8_t, errorcode), (std::uint32_t, landid));
HG_MESSAGE(CS_ZhenYaBaoDao, ClientToServer, 1265, (std::string, targetid), (std::uint8_t, landid));
HG_MESSAGE(SC_ZhenYaBaoDao, ServerToClient, 1266, (std::uint32_t, unbind));
HG_SCHEMA(XiuLianRecord, (std::string, guid), (std::uint32_t, defineid));
HG_MESSAGE(SC_XiuLianPartnerList, ServerToClient, 1267, (std::vector<XiuLianRecord>, partnerlist));
HG_MESSAGE(CS_JinDiXiuLian, ClientToServer, 1268, (std::uint8_t, landid), (std::uint8_t, xltype),
           (std::uint8_t, timetype), (std::string, guid));
HG_MESSAGE(CS_GetJinDiEnc, ClientToServer, 1269, (std::uint8_t, landid));
HG_MESSAGE(CS_GainJinDi, ClientToServer, 1270, (std::uint8_t, landid));
HG_MESSAGE(SC_GainJinDi, ServerToClient, 1271, (std::uint8_t, landid));
HG_MESSAGE(CS_JdxlShowAllEnc, ClientToServer, 1272);
HG_MESSAGE(SC_JdxlShowAllEnc, ServerToClient, 1273, (std::vector<OneReward>, enclist));
HG_MESSAGE(CS_JdxlGetAllEnc, ClientToServer, 1274);
HG_MESSAGE(SC_JdxlGetAllEnc, ServerToClient, 1275, (std::vector<std::uint8_t>, landlist));
HG_MESSAGE(SC_JdxlYiJiXiuLian, ServerToClient, 1276);
HG_MESSAGE(CS_JdxlYiJiXiuLian, ClientToServer, 1277, (std::vector<LandRecord>, recordlist));
HG_MESSAGE(CS_JdxlSaveReocrd, ClientToServer, 1278, (std::vector<LandRecord>, recordlist));
HG_MESSAGE(SC_JdxlSaveReocrd, ServerToClient, 1279);

// Demon invasion.
// maxhp and curhp are decimal text, beyond 32 bits (DecimalText.h).
HG_MESSAGE(SC_MonsterUpCome, ServerToClient, 1280, (std::uint32_t, upid), (std::string, ownerid),
           (std::uint8_t, shared), (std::string, maxhp), (std::string, curhp), (std::string, ownername),
           (std::uint32_t, cretime), (std::uint32_t, monsterlevel), (std::uint32_t, onwerdefid));
HG_MESSAGE(CS_MonsterUpShare, ClientToServer, 1281);
HG_MESSAGE(SC_MonsterUpShareRet, ServerToClient, 1282, (std::uint32_t, isok));
HG_MESSAGE(CS_MonsterUpRequestList, ClientToServer, 1283);
HG_MESSAGE(SC_MonsterUpRequestListRet, ServerToClient, 1284, (std::uint32_t, errorcode),
           (std::vector<SC_MonsterUpCome>, uplist));
HG_MESSAGE(CS_MonsterUpRequestPk, ClientToServer, 1285, (std::string, ownerid), (std::uint32_t, pvmtype));
// hurthp is decimal text (DecimalText.h).
HG_MESSAGE(SC_MonsterUpRequestPkRet, ServerToClient, 1286, (std::uint32_t, errorcode), (std::string, ownerid),
           (std::string, hurthp), (std::uint32_t, getmoney), (std::uint32_t, getgx), (std::uint32_t, getzg));
HG_MESSAGE(SC_MonsterUpPkReport, ServerToClient, 1287, (std::string, ownerid), (std::string, atkname),
           (std::string, hurthp));
HG_MESSAGE(SC_MonsterUpDead, ServerToClient, 1288, (std::string, ownerid));
// value is decimal text (DecimalText.h).
HG_SCHEMA(MonsterUpOneSort, (std::string, name), (std::string, value), (double, zdl), (std::string, playerid),
          (std::uint32_t, level), (std::uint32_t, maindefineid), (std::uint32_t, avatarbox),
          (std::uint32_t, avatar));
HG_MESSAGE(CS_MonsterUpGetSortList, ClientToServer, 1289);
HG_MESSAGE(SC_MonsterUpGetSortListRet, ServerToClient, 1290, (std::uint32_t, errorcode),
           (std::vector<MonsterUpOneSort>, sortlist_gx), (std::vector<MonsterUpOneSort>, sortlist_sh),
           (std::uint32_t, mysort_gx), (std::uint32_t, mysort_sh));
HG_MESSAGE(CS_MonsterUpGetGxRewards, ClientToServer, 1291, (std::vector<std::uint32_t>, defineid),
           (std::uint8_t, onekey));
HG_MESSAGE(SC_MonsterUpGetGxRewardsRet, ServerToClient, 1292, (std::uint32_t, errorcode),
           (std::vector<std::uint32_t>, defineid), (std::uint8_t, onekey));

// World boss.
// curhp and maxhp are decimal text (DecimalText.h).
HG_SCHEMA(The_MBossInfo, (std::uint32_t, formation), (std::string, curhp), (std::string, maxhp),
          (std::uint32_t, level), (std::uint32_t, canatktime), (std::string, lastatk));
HG_SCHEMA(The_MBossMyInfo, (std::uint8_t, atktimes), (std::uint8_t, selectzy), (std::uint8_t, buytimes));
HG_SCHEMA(The_MBossMyInfoEx, (std::uint32_t, ryrank), (std::uint32_t, ryvalue), (std::uint32_t, shrank),
          (std::uint32_t, shvalue), (std::uint32_t, facrank), (std::uint32_t, facryvalue));
HG_MESSAGE(SC_MBossRedPointer, ServerToClient, 1293, (std::uint8_t, type), (std::uint32_t, ryvalue),
           (std::uint32_t, bosslevel));
HG_MESSAGE(CS_MBossGetInfo, ClientToServer, 1294);
HG_MESSAGE(SC_MBossGetInfoRet, ServerToClient, 1295, (std::uint8_t, err),
           (std::vector<The_MBossInfo>, upinfo), (std::vector<The_MBossMyInfo>, myinfo),
           (std::vector<The_MBossMyInfoEx>, myinfoex));
HG_MESSAGE(SC_MBossMyInfoEx, ServerToClient, 1296, (std::vector<The_MBossMyInfoEx>, myinfoex));
HG_MESSAGE(CS_MBossSelectZy, ClientToServer, 1297, (std::uint8_t, zy));
HG_MESSAGE(SC_MBossSelectZyRet, ServerToClient, 1298, (std::uint8_t, zy));
HG_MESSAGE(CS_MBossQuestPk, ClientToServer, 1299);
HG_MESSAGE(SC_MBossQuestPkRet, ServerToClient, 1300, (std::uint8_t, err), (std::uint32_t, giveunbind),
           (std::uint32_t, givezg), (std::uint32_t, giverongyu));
HG_MESSAGE(SC_MBossRelive, ServerToClient, 1301, (std::vector<The_MBossInfo>, upinfo));
HG_MESSAGE(SC_MBossBroadcast, ServerToClient, 1302, (std::string, playername), (std::uint32_t, hurtvalue));
HG_SCHEMA(The_MBossLogOne, (std::uint16_t, bosslevel), (std::string, atkname), (std::uint8_t, atktype),
          (std::uint32_t, atktime), (std::uint8_t, type), (std::uint32_t, index), (std::uint32_t, count));
HG_MESSAGE(CS_MBossGetLogs, ClientToServer, 1303);
HG_MESSAGE(SC_MBossGetLogsRet, ServerToClient, 1304, (std::vector<The_MBossLogOne>, loglist));
HG_SCHEMA(The_MBossRankOne, (std::string, name), (std::uint32_t, color), (std::uint32_t, icon), (double, zdl),
          (std::uint32_t, value), (std::string, faction));
HG_MESSAGE(CS_MBossGetRank, ClientToServer, 1305, (std::uint8_t, ranktype), (std::uint8_t, zy));
HG_MESSAGE(SC_MBossGetRankRet, ServerToClient, 1306, (std::uint8_t, ranktype), (std::uint8_t, zy),
           (std::vector<The_MBossRankOne>, ranklist));
HG_MESSAGE(CS_MBossBuyTimes, ClientToServer, 1307, (std::uint32_t, useunbind), (std::uint32_t, buycount));
HG_MESSAGE(SC_MBossBuyTimesRet, ServerToClient, 1308, (std::uint32_t, buycount));
HG_MESSAGE(CS_MBossGetRewards, ClientToServer, 1309, (std::uint8_t, type),
           (std::vector<std::uint32_t>, defineid), (std::uint8_t, onekey));
HG_MESSAGE(SC_MBossGetRewardsRet, ServerToClient, 1310, (std::uint8_t, type),
           (std::vector<std::uint32_t>, defineid), (std::uint8_t, onekey));
HG_MESSAGE(CS_MBossGetTop4, ClientToServer, 1311);
HG_MESSAGE(SC_MBossGetTop4Ret, ServerToClient, 1312, (std::vector<The_MBossRankOne>, ranklist));
HG_MESSAGE(SC_MBossNewRound, ServerToClient, 1313);
HG_MESSAGE(CS_MBossLeave, ClientToServer, 1314);

// Group buy.
HG_SCHEMA(GroupBuyItem, (std::uint32_t, ProductID), (std::uint32_t, Count));
// Reaches the client, although its name is that of server traffic.
HG_MESSAGE(G2S_NotifyGroupBuyOpen, ServerToClient, 1315);
HG_MESSAGE(C2S_GetGroupBuyNum, ClientToServer, 1316);
HG_MESSAGE(S2C_GetGroupBuyNum, ServerToClient, 1317, (std::vector<GroupBuyItem>, List));
HG_MESSAGE(C2S_GetGroupBuyData, ClientToServer, 1318);
HG_MESSAGE(S2C_GetGroupBuyData, ServerToClient, 1319, (std::uint32_t, EndTime), (std::uint32_t, EncEndTime),
           (float, MaxTGJUseRate), (std::vector<GroupBuyItem>, CountList),
           (std::vector<std::uint32_t>, AchievementList));
HG_MESSAGE(C2S_GroupBuyProduct, ClientToServer, 1320, (std::uint32_t, ProductID));
HG_MESSAGE(S2C_GroupBuyProduct, ServerToClient, 1321, (std::uint32_t, ProductID), (bool, Success),
           (std::uint32_t, Unbind), (std::uint32_t, TGJ), (std::uint32_t, TotalTGJF),
           (std::uint32_t, TotalTGJ));
HG_MESSAGE(C2S_GetGroupBuyAchievement, ClientToServer, 1322, (std::uint32_t, TGJF));
HG_MESSAGE(S2C_GetGroupBuyAchievement, ServerToClient, 1323, (std::uint32_t, TGJF), (bool, Success));

// Gold touch.
HG_SCHEMA(MidasTouchRecord, (std::uint32_t, Time), (std::uint32_t, Unbind), (std::uint32_t, Bind),
          (std::uint32_t, Mutiple));
HG_MESSAGE(S2C_MidasTouchData, ServerToClient, 1324, (std::uint32_t, Count), (std::uint32_t, Bind),
           (std::vector<MidasTouchRecord>, Record), (std::vector<std::uint32_t>, BoxReward));
HG_MESSAGE(C2S_MidasTouchPray, ClientToServer, 1325);
HG_MESSAGE(S2C_MidasTouchPray, ServerToClient, 1326, (std::uint32_t, RetCode), (MidasTouchRecord, Record));
HG_MESSAGE(C2S_MidasTouchGetBoxReward, ClientToServer, 1327, (std::uint32_t, Count));
HG_MESSAGE(S2C_MidasTouchGetBoxReward, ServerToClient, 1328, (std::uint32_t, Count),
           (std::uint32_t, RetCode));

// Follow page.
HG_MESSAGE(S2C_WeiXinFocus, ServerToClient, 1329, (bool, Open));

// Level gifts.
HG_SCHEMA(LevelGiftExchangeItem, (std::uint32_t, Index), (std::uint32_t, Count));
HG_SCHEMA(LevelGiftItem, (std::uint32_t, Level), (bool, Normal), (bool, Charge), (std::uint32_t, Deadline),
          (std::uint32_t, ChargeTime), (std::vector<LevelGiftExchangeItem>, Exchange));
HG_MESSAGE(S2C_GetLevelGiftData, ServerToClient, 1330, (std::vector<LevelGiftItem>, List));
HG_MESSAGE(C2S_GetLevelGift, ClientToServer, 1331, (std::uint32_t, Level), (bool, Charge));
HG_MESSAGE(S2C_GetLevelGift, ServerToClient, 1332, (std::uint32_t, Level), (bool, Charge),
           (std::uint32_t, RetCode));
HG_MESSAGE(C2S_LevelGiftExchange, ClientToServer, 1333, (std::uint32_t, Level), (std::uint32_t, Index));
HG_MESSAGE(S2C_LevelGiftExchange, ServerToClient, 1334, (std::uint32_t, Level), (std::uint32_t, Index),
           (std::uint32_t, RetCode));

// Forbidden-land training: friends.
HG_MESSAGE(CS_OpenFriendList, ClientToServer, 1335);
HG_SCHEMA(OneFriend, (std::string, guid), (std::string, name), (std::uint32_t, level), (std::uint8_t, vip),
          (std::uint8_t, color), (std::uint8_t, job), (std::uint8_t, total), (std::uint8_t, xiulian),
          (std::uint8_t, bdnum), (std::int32_t, offlinetime), (std::uint32_t, avatarbox),
          (std::uint32_t, avatar));
HG_MESSAGE(SC_OpenFriendList, ServerToClient, 1336, (std::vector<OneFriend>, friendlandlist));

// Forbidden-land training: skills.
HG_MESSAGE(CS_JdxlSkillUpgrade, ClientToServer, 1337, (std::uint8_t, landid));
HG_MESSAGE(SC_JdxlSkillUpgrade, ServerToClient, 1338, (std::uint8_t, landid), (std::uint8_t, level));

// Weekly welfare.
HG_MESSAGE(C2S_GetWeekBenefitsData, ClientToServer, 1339);
HG_SCHEMA(WeekBenefitsDisCount, (std::uint32_t, LimitCount), (float, DisCount));
HG_SCHEMA(WeekBenefitsGood, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(WeekBenefitsItem, (std::uint32_t, DefineID), (std::uint32_t, TabNum), (std::uint32_t, Type),
          (std::vector<std::uint32_t>, Param), (std::uint32_t, MaxCount),
          (std::vector<WeekBenefitsGood>, BaseReward), (float, Bonus), (std::uint32_t, Seaoect),
          (std::vector<WeekBenefitsGood>, ExtraReward), (std::vector<WeekBenefitsGood>, OrgCost),
          (std::vector<WeekBenefitsDisCount>, DisCount), (std::uint32_t, JumpTo),
          (std::uint32_t, TitleStringID), (std::uint32_t, CurCount), (std::vector<std::uint32_t>, CurParam),
          (std::uint32_t, AccomplishedTime), (std::uint32_t, DisCountFactor));
HG_MESSAGE(S2C_UpdateWeekBenefits, ServerToClient, 1340, (std::uint32_t, DefineID), (std::uint32_t, CurCount),
           (std::vector<std::uint32_t>, CurParam), (std::uint32_t, AccomplishedTime),
           (std::uint32_t, DisCountFactor));
HG_MESSAGE(S2C_GetWeekBenefitsData, ServerToClient, 1341, (std::uint32_t, EndTime),
           (std::vector<WeekBenefitsItem>, List));
HG_MESSAGE(C2S_GetWeekBenefitsReward, ClientToServer, 1342, (std::uint32_t, DefineID),
           (std::uint32_t, Seaoect), (std::uint32_t, GetCount));
HG_MESSAGE(S2C_GetWeekBenefitsReward, ServerToClient, 1343, (std::uint32_t, DefineID),
           (std::uint32_t, Seaoect), (std::uint32_t, GetCount), (std::uint32_t, CurCount),
           (std::vector<std::uint32_t>, CurParam), (std::uint32_t, AccomplishedTime),
           (std::uint32_t, DisCountFactor), (std::uint32_t, Ret));

// Red packets.
HG_SCHEMA(RedPacketTriggerItem, (std::string, UUID), (std::uint32_t, CreateTime), (std::uint32_t, DefineID));
HG_SCHEMA(RedPacketItem, (std::string, UUID), (std::uint32_t, CreateTime), (std::string, PlayerID),
          (std::string, Name), (std::string, Icon), (std::string, Charge), (std::uint32_t, Total),
          (std::uint32_t, Count), (std::uint32_t, Left), (std::uint32_t, LeftCount));
HG_SCHEMA(RedPacketBest, (std::string, PlayerID), (std::string, Name), (std::uint32_t, Color),
          (std::uint32_t, Receive));
HG_MESSAGE(S2C_SendRedPacketInfo, ServerToClient, 1344, (std::vector<RedPacketTriggerItem>, RedPacketTrigger),
           (std::vector<RedPacketItem>, List), (std::vector<RedPacketBest>, Best), (std::uint32_t, Charge),
           (std::uint32_t, ChargeCount), (std::vector<std::uint32_t>, ChargeAchievement),
           (std::uint32_t, EndTime));
HG_MESSAGE(S2C_UpdateRedPacketOpenState, ServerToClient, 1345, (std::uint32_t, EndTime));
HG_MESSAGE(S2C_UpdateRedPacketTriggerItem, ServerToClient, 1346, (RedPacketTriggerItem, RedPacketTrigger));
HG_MESSAGE(S2C_UpdateRedPacketChargeValue, ServerToClient, 1347, (std::uint32_t, Charge),
           (std::uint32_t, ChargeCount));
HG_MESSAGE(S2C_UpdateRedPacketBest, ServerToClient, 1348, (std::vector<RedPacketBest>, Best));
HG_MESSAGE(C2S_GiveOutRedPacket, ClientToServer, 1349, (std::string, UUID));
HG_MESSAGE(S2C_GiveOutRedPacket, ServerToClient, 1350, (std::string, UUID), (RedPacketItem, RedPacket),
           (std::uint32_t, RetCode));
HG_MESSAGE(C2S_ReceiveRedPacket, ClientToServer, 1351, (std::string, UUID));
HG_MESSAGE(S2C_ReceiveRedPacket, ServerToClient, 1352, (std::string, UUID), (std::uint32_t, Receive),
           (std::uint32_t, RetCode));
HG_MESSAGE(C2S_GetRedPacketChargeReward, ClientToServer, 1353, (std::uint32_t, DefineID));
HG_MESSAGE(S2C_GetRedPacketChargeReward, ServerToClient, 1354, (std::uint32_t, DefineID),
           (std::uint32_t, RetCode));

// Beginner time gift.
HG_MESSAGE(S2C_BeginnerGiftRecord, ServerToClient, 1355, (std::uint32_t, DefineID), (std::uint32_t, Normal),
           (std::uint32_t, Charge), (std::uint32_t, ChargeValue));
HG_MESSAGE(S2C_BeginnerGiftData, ServerToClient, 1356, (std::uint32_t, TriggerTime),
           (std::vector<S2C_BeginnerGiftRecord>, Record));
HG_MESSAGE(C2S_BeginnerGiftGetReward, ClientToServer, 1357, (std::uint32_t, DefineID),
           (std::uint32_t, Charge));
HG_MESSAGE(S2C_BeginnerGiftGetReward, ServerToClient, 1358, (std::uint32_t, DefineID),
           (std::uint32_t, Charge), (std::uint32_t, RetCode), (std::vector<std::uint32_t>, Mutiple));

// Beginner bonus.
HG_SCHEMA(BeginnerBonusBuyRecord, (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(S2C_BeginnerBonusData, ServerToClient, 1359, (std::uint32_t, Open), (std::uint32_t, ServerDay),
           (std::uint32_t, CreateDay), (std::vector<BeginnerBonusBuyRecord>, BuyRecord));
HG_MESSAGE(C2S_BeginnerBonusBuy, ClientToServer, 1360, (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(S2C_BeginnerBonusBuy, ServerToClient, 1361, (std::uint32_t, DefineID), (std::uint32_t, Count),
           (std::uint32_t, RetCode));

// Luxury sign-in.
HG_SCHEMA(SC_DaySign, (std::uint32_t, DayIndex), (std::uint32_t, DayState));
HG_MESSAGE(SC_ChargeSign, ServerToClient, 1362, (std::uint32_t, errorcode), (std::uint32_t, CurrIndex),
           (std::uint8_t, RewardType), (std::vector<SC_DaySign>, Mutiple));
HG_MESSAGE(CS_ChargeSignReward, ClientToServer, 1363, (std::uint32_t, DayIndex));
HG_MESSAGE(SC_ChargeSignReward, ServerToClient, 1364, (std::uint32_t, errorcode));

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
