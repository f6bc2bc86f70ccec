/*
 * Declares two features side by side: the demon invasion with ids 1280 to 1292 and the world boss
 * with ids 1293 to 1314. In both, the client asks for a state or a ranking, requests a fight and
 * claims rewards, while the server also has messages that report events, such as a monster's death
 * or a new boss round. Hit points travel as text, whereas most rank and reward values are plain
 * numbers, so a field's type has to be checked before it is read or compared.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/shouzuruqing/
// The world boss's and the demon invasion's messages: the boss and invasion windows, the devserver's answers
// and the table units include this header, so a new one rebuilds only them. On the wire and in the catalogue
// they stay in the game-mode module (`WanFaPackets`).
namespace pkt {

// Demon invasion.
// maxhp and curhp are decimal text, beyond 32 bits (DecimalText.h).
HG_MESSAGE(SC_MonsterUpCome, ServerToClient, 1280, (std::uint32_t, upid), (std::string, ownerid),
           (std::uint8_t, shared), (std::string, maxhp), (std::string, curhp), (std::string, ownername),
           (std::uint32_t, cretime), (std::uint32_t, monsterlevel), (std::uint32_t, onwerdefid));
HG_MESSAGE(CS_MonsterUpShare, ClientToServer, 1281);
// The only invasion answer whose status field is isok and not errorcode, so it does not fit a
// check written for the others.
HG_MESSAGE(SC_MonsterUpShareRet, ServerToClient, 1282, (std::uint32_t, isok));
HG_MESSAGE(CS_MonsterUpRequestList, ClientToServer, 1283);
// Reuses the message SC_MonsterUpCome as a list element, so a field changed there alters both the
// single notice (1280) and this list.
HG_MESSAGE(SC_MonsterUpRequestListRet, ServerToClient, 1284, (std::uint32_t, errorcode),
           (std::vector<SC_MonsterUpCome>, uplist));
// The monster is addressed by its ownerid, not by upid, as it is in the fight report and the death
// notice. That picks out one monster only while an owner has no more than one.
HG_MESSAGE(CS_MonsterUpRequestPk, ClientToServer, 1285, (std::string, ownerid), (std::uint32_t, pvmtype));
// hurthp is decimal text (DecimalText.h).
HG_MESSAGE(SC_MonsterUpRequestPkRet, ServerToClient, 1286, (std::uint32_t, errorcode), (std::string, ownerid),
           (std::string, hurthp), (std::uint32_t, getmoney), (std::uint32_t, getgx), (std::uint32_t, getzg));
// Gives the damage of a hit but not the hit points left. hurthp is text here as well, so it needs
// converting before any arithmetic.
HG_MESSAGE(SC_MonsterUpPkReport, ServerToClient, 1287, (std::string, ownerid), (std::string, atkname),
           (std::string, hurthp));
HG_MESSAGE(SC_MonsterUpDead, ServerToClient, 1288, (std::string, ownerid));
// value is decimal text (DecimalText.h).
HG_SCHEMA(MonsterUpOneSort, (std::string, name), (std::string, value), (double, zdl), (std::string, playerid),
          (std::uint32_t, level), (std::uint32_t, maindefineid), (std::uint32_t, avatarbox),
          (std::uint32_t, avatar));
HG_MESSAGE(CS_MonsterUpGetSortList, ClientToServer, 1289);
// Brings both rankings at once, which is why the request needs no selector. The suffixes pair the
// fields: mysort_gx goes with sortlist_gx, mysort_sh with sortlist_sh.
HG_MESSAGE(SC_MonsterUpGetSortListRet, ServerToClient, 1290, (std::uint32_t, errorcode),
           (std::vector<MonsterUpOneSort>, sortlist_gx), (std::vector<MonsterUpOneSort>, sortlist_sh),
           (std::uint32_t, mysort_gx), (std::uint32_t, mysort_sh));
// defineid is a list in spite of its singular name, so one request can name several rewards. The
// answer returns the list and onekey.
HG_MESSAGE(CS_MonsterUpGetGxRewards, ClientToServer, 1291, (std::vector<std::uint32_t>, defineid),
           (std::uint8_t, onekey));
HG_MESSAGE(SC_MonsterUpGetGxRewardsRet, ServerToClient, 1292, (std::uint32_t, errorcode),
           (std::vector<std::uint32_t>, defineid), (std::uint8_t, onekey));

// World boss.
// curhp and maxhp are decimal text (DecimalText.h).
HG_SCHEMA(The_MBossInfo, (std::uint32_t, formation), (std::string, curhp), (std::string, maxhp),
          (std::uint32_t, level), (std::uint32_t, canatktime), (std::string, lastatk));
HG_SCHEMA(The_MBossMyInfo, (std::uint8_t, atktimes), (std::uint8_t, selectzy), (std::uint8_t, buytimes));
// Three pairs of a rank and a value, held as numbers and not as text like the boss's hit points.
HG_SCHEMA(The_MBossMyInfoEx, (std::uint32_t, ryrank), (std::uint32_t, ryvalue), (std::uint32_t, shrank),
          (std::uint32_t, shvalue), (std::uint32_t, facrank), (std::uint32_t, facryvalue));
HG_MESSAGE(SC_MBossRedPointer, ServerToClient, 1293, (std::uint8_t, type), (std::uint32_t, ryvalue),
           (std::uint32_t, bosslevel));
HG_MESSAGE(CS_MBossGetInfo, ClientToServer, 1294);
// Even the player's own data comes as lists, so a reader has to check for an empty one before
// taking the first element.
HG_MESSAGE(SC_MBossGetInfoRet, ServerToClient, 1295, (std::uint8_t, err),
           (std::vector<The_MBossInfo>, upinfo), (std::vector<The_MBossMyInfo>, myinfo),
           (std::vector<The_MBossMyInfoEx>, myinfoex));
// Sends again only the myinfoex part of SC_MBossGetInfoRet, so the ranks can be refreshed while
// the boss entries and myinfo stay as they are.
HG_MESSAGE(SC_MBossMyInfoEx, ServerToClient, 1296, (std::vector<The_MBossMyInfoEx>, myinfoex));
HG_MESSAGE(CS_MBossSelectZy, ClientToServer, 1297, (std::uint8_t, zy));
// Has no error field: the zy it carries is all that the client learns about the outcome.
HG_MESSAGE(SC_MBossSelectZyRet, ServerToClient, 1298, (std::uint8_t, zy));
HG_MESSAGE(CS_MBossQuestPk, ClientToServer, 1299);
HG_MESSAGE(SC_MBossQuestPkRet, ServerToClient, 1300, (std::uint8_t, err), (std::uint32_t, giveunbind),
           (std::uint32_t, givezg), (std::uint32_t, giverongyu));
// Carries the same upinfo list as SC_MBossGetInfoRet, so the boss entries can be stored by the
// same path. It holds nothing about the player.
HG_MESSAGE(SC_MBossRelive, ServerToClient, 1301, (std::vector<The_MBossInfo>, upinfo));
// hurtvalue is a 32-bit number, unlike the text hurthp of the invasion reports, so the text
// conversion does not apply and the largest value is 4294967295.
HG_MESSAGE(SC_MBossBroadcast, ServerToClient, 1302, (std::string, playername), (std::uint32_t, hurtvalue));
// atktype and type are two separate codes in one entry and must not be swapped when it is read.
HG_SCHEMA(The_MBossLogOne, (std::uint16_t, bosslevel), (std::string, atkname), (std::uint8_t, atktype),
          (std::uint32_t, atktime), (std::uint8_t, type), (std::uint32_t, index), (std::uint32_t, count));
HG_MESSAGE(CS_MBossGetLogs, ClientToServer, 1303);
HG_MESSAGE(SC_MBossGetLogsRet, ServerToClient, 1304, (std::vector<The_MBossLogOne>, loglist));
// Serves both the full ranking and the top four. It has no player id, so name is the only field
// that points to a particular player.
HG_SCHEMA(The_MBossRankOne, (std::string, name), (std::uint32_t, color), (std::uint32_t, icon), (double, zdl),
          (std::uint32_t, value), (std::string, faction));
HG_MESSAGE(CS_MBossGetRank, ClientToServer, 1305, (std::uint8_t, ranktype), (std::uint8_t, zy));
// Echoes ranktype and zy, so an answer that arrives after the player has switched lists can still
// be put with the right one.
HG_MESSAGE(SC_MBossGetRankRet, ServerToClient, 1306, (std::uint8_t, ranktype), (std::uint8_t, zy),
           (std::vector<The_MBossRankOne>, ranklist));
HG_MESSAGE(CS_MBossBuyTimes, ClientToServer, 1307, (std::uint32_t, useunbind), (std::uint32_t, buycount));
HG_MESSAGE(SC_MBossBuyTimesRet, ServerToClient, 1308, (std::uint32_t, buycount));
HG_MESSAGE(CS_MBossGetRewards, ClientToServer, 1309, (std::uint8_t, type),
           (std::vector<std::uint32_t>, defineid), (std::uint8_t, onekey));
// Returns the request's three fields but no error field, unlike the invasion's reward answer
// (1292), so the two cannot share one check.
HG_MESSAGE(SC_MBossGetRewardsRet, ServerToClient, 1310, (std::uint8_t, type),
           (std::vector<std::uint32_t>, defineid), (std::uint8_t, onekey));
HG_MESSAGE(CS_MBossGetTop4, ClientToServer, 1311);
// The list's length is not fixed by its type, so a window with four places has to allow for fewer
// entries.
HG_MESSAGE(SC_MBossGetTop4Ret, ServerToClient, 1312, (std::vector<The_MBossRankOne>, ranklist));
// A bare signal without data: the boss's state itself travels in 1295 and 1301.
HG_MESSAGE(SC_MBossNewRound, ServerToClient, 1313);
HG_MESSAGE(CS_MBossLeave, ClientToServer, 1314);

using WorldBossPacketSchemas =
    SchemaList<SC_MonsterUpCome, CS_MonsterUpShare, SC_MonsterUpShareRet, CS_MonsterUpRequestList,
               SC_MonsterUpRequestListRet, CS_MonsterUpRequestPk, SC_MonsterUpRequestPkRet,
               SC_MonsterUpPkReport, SC_MonsterUpDead, MonsterUpOneSort, CS_MonsterUpGetSortList,
               SC_MonsterUpGetSortListRet, CS_MonsterUpGetGxRewards, SC_MonsterUpGetGxRewardsRet,
               The_MBossInfo, The_MBossMyInfo, The_MBossMyInfoEx, SC_MBossRedPointer, CS_MBossGetInfo,
               SC_MBossGetInfoRet, SC_MBossMyInfoEx, CS_MBossSelectZy, SC_MBossSelectZyRet, CS_MBossQuestPk,
               SC_MBossQuestPkRet, SC_MBossRelive, SC_MBossBroadcast, The_MBossLogOne, CS_MBossGetLogs,
               SC_MBossGetLogsRet, The_MBossRankOne, CS_MBossGetRank, SC_MBossGetRankRet, CS_MBossBuyTimes,
               SC_MBossBuyTimesRet, CS_MBossGetRewards, SC_MBossGetRewardsRet, CS_MBossGetTop4,
               SC_MBossGetTop4Ret, SC_MBossNewRound, CS_MBossLeave>;

}  // namespace pkt
