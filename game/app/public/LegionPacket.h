/*
 * Describes the guild traffic as request and answer pairs, grouped into membership, prayer cards,
 * skills, guild war, dungeon, rankings, message board and sacrifice. Nested records come before
 * the messages that hold them, since a list or value member needs its type declared first. Some
 * answers return full state, others echo the request's key with a result, and a few sync messages
 * change single values, so a window usually loads once and then patches what it holds. Error codes
 * are mostly 32 bits, but some dungeon answers use one byte. The closing list names records and
 * messages alike.
 */
#pragma once

#include "app/public/FactionPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/legion/
// The legion's messages: the legion windows, the devserver's answers and the table units include this header,
// so a new one rebuilds only them. On the wire and in the catalogue they stay in the legion module
// (`FactionPacket`).
namespace pkt {

// Guild.
HG_MESSAGE(CS_FactionGetList, ClientToServer, 1390, (std::uint32_t, rankType), (std::uint32_t, rankBegin));
// Shared by the list, search and create answers, so a field added here changes all three.
HG_SCHEMA(OneFaction, (std::uint32_t, facid), (std::string, facname), (std::uint32_t, faclevel),
          (std::uint32_t, facicon), (std::uint32_t, facnum), (std::string, facmastername),
          (std::string, facxuanyan), (std::uint32_t, studylevel));
// faclist holds full records, while fachadlist holds bare 32-bit numbers; the two lists are
// separate and need not have the same length.
HG_MESSAGE(SC_FactionGetListRet, ServerToClient, 1391, (std::uint32_t, errorcode),
           (std::vector<OneFaction>, faclist), (std::vector<std::uint32_t>, fachadlist));
HG_MESSAGE(CS_FactionSearchOne, ClientToServer, 1392, (std::string, facname));
// Uses a list even for a search by one name, so a result with no guild can be expressed as zero
// entries.
HG_MESSAGE(SC_FactionSearchOneRet, ServerToClient, 1393, (std::uint32_t, errorcode),
           (std::vector<OneFaction>, faclist));
HG_MESSAGE(CS_FactionCreate, ClientToServer, 1394, (std::string, facname), (std::uint32_t, facicon));
// Returns the guild as a list of full records, the same shape as the search answer, so both can be
// read by the same code.
HG_MESSAGE(SC_FactionCreateRet, ServerToClient, 1395, (std::uint32_t, errorcode),
           (std::vector<OneFaction>, faclist));
HG_MESSAGE(CS_FactionAdd, ClientToServer, 1396, (std::uint32_t, facid));
// Echoes facid, so the row for that guild can be updated without remembering which request was
// sent.
HG_MESSAGE(SC_FactionAddRet, ServerToClient, 1397, (std::uint32_t, errorcode), (std::uint32_t, facid),
           (std::uint32_t, avatar));
HG_MESSAGE(CS_FactionUnAdd, ClientToServer, 1398, (std::uint32_t, facid));
// Mirrors SC_FactionAddRet but has no avatar field.
HG_MESSAGE(SC_FactionUnAddRet, ServerToClient, 1399, (std::uint32_t, errorcode), (std::uint32_t, facid));
HG_MESSAGE(CS_FactionDelete, ClientToServer, 1400, (std::uint32_t, facid));
// Does not echo facid, unlike the two answers before it; the result applies to the guild named in
// the request.
HG_MESSAGE(SC_FactionDeleteRet, ServerToClient, 1401, (std::uint32_t, errorcode));
HG_MESSAGE(CS_FactionBaseInfo, ClientToServer, 1402);
// The full state of one guild, sent without an error code. facid and facguid are separate numbers,
// and factips and facxuanyan are separate texts, so neither pair can be merged.
// SC_FactionBaseInfoSync changes values one at a time after this.
HG_MESSAGE(SC_FactionBaseInfo, ServerToClient, 1403, (std::uint32_t, facid), (std::string, facname),
           (std::uint32_t, facguid), (std::uint32_t, faclevel), (std::uint32_t, facpray),
           (std::uint8_t, facdupfinished), (std::string, factips), (std::string, facxuanyan),
           (std::uint32_t, facexp), (std::string, facmasname), (std::string, facmasguid),
           (std::uint32_t, faciconid), (std::uint8_t, hadpray), (std::uint32_t, examcount),
           (std::uint32_t, facnamechangetime), (std::uint32_t, facdupcanatktime),
           (std::uint8_t, redpoint_shop), (std::uint8_t, pvpactivitystate));
HG_MESSAGE(CS_FactionGetMemberList, ClientToServer, 1404);
// memid is text and is the key that CS_FactionOperateMem sends back. jtgx and dayjtgx are separate
// figures, and zdl is a double although the fields around it are integers.
HG_SCHEMA(OneFactionMember, (std::string, memid), (std::string, memname), (std::uint32_t, memlevel),
          (std::uint8_t, memposition), (std::uint32_t, memviplev), (std::uint32_t, defineId),
          (std::uint32_t, dressId), (double, zdl), (std::uint32_t, jtgx), (std::uint32_t, dayjtgx),
          (std::uint32_t, offtime), (std::uint32_t, avatarbox), (std::uint8_t, color),
          (std::uint32_t, avatar));
HG_MESSAGE(SC_FactionGetMemberListRet, ServerToClient, 1405, (std::uint32_t, errorcode),
           (std::vector<OneFactionMember>, memlist));
// One request covers different member operations, and the operate number selects which.
HG_MESSAGE(CS_FactionOperateMem, ClientToServer, 1406, (std::string, memid), (std::uint32_t, operate));
// Repeats both memid and operate, so the receiver can apply the change to the right member from
// the answer alone.
HG_MESSAGE(SC_FactionOperateMemRet, ServerToClient, 1407, (std::uint32_t, errorcode), (std::string, memid),
           (std::uint32_t, operate));
HG_MESSAGE(CS_FactionIconChange, ClientToServer, 1408, (std::uint32_t, icon));
// The icon value itself is the confirmation; no error code comes with it.
HG_MESSAGE(SC_FactionIconChangeRet, ServerToClient, 1409, (std::uint32_t, icon));
HG_MESSAGE(CS_FactionProclamation, ClientToServer, 1410, (std::string, text), (std::uint8_t, type));
// type returns with the text, because the same message pair serves more than one kind of text and
// the receiver has to know which to replace.
HG_MESSAGE(SC_FactionProclamationRet, ServerToClient, 1411, (std::uint32_t, errorcode), (std::string, text),
           (std::uint8_t, type));
HG_MESSAGE(CS_FactionGetLog, ClientToServer, 1412, (std::uint8_t, begin));
// One number followed by six texts, so any further numeric argument of an entry has to travel as
// text.
HG_SCHEMA(OneFactionLog, (std::uint32_t, p1), (std::string, p2), (std::string, p3), (std::string, p4),
          (std::string, p5), (std::string, p6), (std::string, p7));
// begin is signed here and unsigned in CS_FactionGetLog; 0 to 127 is the range both read alike.
HG_MESSAGE(SC_FactionGetLogRet, ServerToClient, 1413, (std::uint32_t, errorcode),
           (std::vector<OneFactionLog>, loglist), (std::int8_t, begin));
HG_MESSAGE(CS_FactionTanhe, ClientToServer, 1414, (std::string, masGuid));
// Returns the masGuid from the request with a running count, while the outcome arrives separately
// in SC_FactionTanheOk.
HG_MESSAGE(SC_FactionTanheRet, ServerToClient, 1415, (std::uint32_t, errorcode), (std::string, masGuid),
           (std::uint32_t, tanheCount));
// Has no request of its own name. newmas is text, like masGuid in the two messages before it.
HG_MESSAGE(SC_FactionTanheOk, ServerToClient, 1416, (std::uint32_t, errorcode), (std::string, newmas));
// Holds one flag per card, so the number of cards in a hand is the length of the list that carries
// it.
HG_SCHEMA(DealCard, (bool, is_reward));
// Pairs a box with its collected state. Three answers send it as box_state: opening a box, the
// prayer base information and dealing cards.
HG_SCHEMA(FacBox, (std::uint32_t, defineid), (std::uint8_t, is_get));
HG_MESSAGE(CS_FactionOpenBox, ClientToServer, 1417, (std::uint32_t, defineid));
// Besides the box just opened it returns the total and the state of the boxes, so the window can
// refresh without a further request.
HG_MESSAGE(SC_FactionOpenBox, ServerToClient, 1418, (std::uint32_t, errorcode), (std::uint32_t, defineid),
           (std::uint32_t, total_count), (std::vector<FacBox>, box_state));
HG_MESSAGE(CS_FactionGetPrayBaseInfo, ClientToServer, 1419);
// Starting point for the prayer window: both counters, the current cards, the total and the boxes
// arrive together. The later answers repeat only parts of this.
HG_MESSAGE(SC_FactionGetPrayBaseInfoRet, ServerToClient, 1420, (std::uint32_t, errorcode),
           (std::uint32_t, pray_count), (std::uint32_t, change_count), (bool, flag),
           (std::vector<DealCard>, cards), (std::uint32_t, total_count), (std::vector<FacBox>, box_state));
HG_MESSAGE(CS_FactionPrayDealCards, ClientToServer, 1421);
// Dealing sends the cards with total_count and box_state, but not pray_count or change_count, so
// those two have to be kept from the base information.
HG_MESSAGE(SC_FactionPrayDealCardsRet, ServerToClient, 1422, (std::uint32_t, errorcode),
           (std::vector<DealCard>, cards), (std::uint32_t, total_count), (std::vector<FacBox>, box_state));
HG_MESSAGE(CS_FactionPrayChangeCards, ClientToServer, 1423);
// Changing cards replaces the hand only; the total and the box states shown before stay as they
// were.
HG_MESSAGE(SC_FactionPrayChangeCardsRet, ServerToClient, 1424, (std::uint32_t, errorcode),
           (std::vector<DealCard>, cards));
HG_MESSAGE(CS_FactionPrayGetRewards, ClientToServer, 1425);
// Returns a number of cards rather than the cards themselves.
HG_MESSAGE(SC_FactionPrayGetRewardsRet, ServerToClient, 1426, (std::uint32_t, errorcode),
           (std::uint32_t, card_num));
HG_MESSAGE(CS_FactionPrayRankList, ClientToServer, 1427);
// Has no rank field, so a window that shows a position must derive it from the list order or from
// the counts.
HG_SCHEMA(RankPlayer, (std::string, name), (std::uint32_t, card_count), (std::uint32_t, do_count),
          (std::uint32_t, do_date));
HG_MESSAGE(SC_FactionPrayRankListRet, ServerToClient, 1428, (std::uint32_t, errorcode),
           (std::vector<RankPlayer>, players));
HG_MESSAGE(CS_FactionGetSkillInfo, ClientToServer, 1429);
// Keeps the guild's level and the player's level of the same skill side by side. Both are signed,
// unlike skill_id.
HG_SCHEMA(ItemSkill, (std::uint32_t, skill_id), (std::int32_t, faction_skill_level),
          (std::int32_t, player_skill_level));
// is_manager applies to the whole answer, not to a single skill, so it is sent once outside the
// list.
HG_MESSAGE(SC_FactionGetSkillInfoRet, ServerToClient, 1430, (std::uint32_t, errorcode), (bool, is_manager),
           (std::vector<ItemSkill>, skill_list));
HG_MESSAGE(CS_FactionResearchSkill, ClientToServer, 1431, (std::uint32_t, skill_id));
// Carries both levels for one skill_id, enough to overwrite the matching ItemSkill entry. The
// update and learn answers have the same fields, so their type and id alone tell which action was
// answered: 1432, 1434 or 1436.
HG_MESSAGE(SC_FactionResearchSkillRet, ServerToClient, 1432, (std::uint32_t, errorcode),
           (std::uint32_t, skill_id), (std::int32_t, faction_skill_level),
           (std::int32_t, player_skill_level));
HG_MESSAGE(CS_FactionUpdateSkill, ClientToServer, 1433, (std::uint32_t, skill_id));
HG_MESSAGE(SC_FactionUpdateSkillRet, ServerToClient, 1434, (std::uint32_t, errorcode),
           (std::uint32_t, skill_id), (std::int32_t, faction_skill_level),
           (std::int32_t, player_skill_level));
// Takes just a skill_id, like the research and update requests; sending the wrong one of the three
// would compile, since the layouts match.
HG_MESSAGE(CS_FactionLearnSkill, ClientToServer, 1435, (std::uint32_t, skill_id));
HG_MESSAGE(SC_FactionLearnSkillRet, ServerToClient, 1436, (std::uint32_t, errorcode),
           (std::uint32_t, skill_id), (std::int32_t, faction_skill_level),
           (std::int32_t, player_skill_level));

// Guild war.
HG_SCHEMA(FactionPvpFormationInfo, (std::string, playerid), (std::uint32_t, gsid), (std::uint8_t, color),
          (std::string, name), (double, zdl), (std::uint8_t, defense), (std::uint32_t, playerDefineId),
          (std::uint32_t, level), (std::uint32_t, avatar));
// facid travels with gsid in each guild war record that describes a guild, so code that compares
// guilds should keep both numbers.
HG_SCHEMA(FactionPvpBattleSortInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::uint32_t, faclevel), (std::uint32_t, facicon), (std::uint32_t, score));
// Names the member's guild by facname only, with no facid, so a row cannot be joined to a guild by
// number.
HG_SCHEMA(FactionMemPvpBattleSortInfo, (std::string, playerid), (std::string, playername),
          (std::uint32_t, gsid), (std::uint8_t, color), (std::string, facname), (std::uint32_t, level),
          (std::uint32_t, icon), (std::uint32_t, score));
// The state of one building. The same record serves the receiver's own city in message 1444 and a
// battle city in 1452.
HG_SCHEMA(FactionPvpCityDefenseInfo, (std::uint8_t, bulidingtype), (std::uint32_t, def), (std::uint8_t, num),
          (std::uint8_t, state));
HG_MESSAGE(CS_FactionPvp_SignUp, ClientToServer, 1437);
// Pushes a single state byte and has no matching request here. SC_FactionBaseInfo carries a byte
// named pvpactivitystate as well.
HG_MESSAGE(SC_FactionPvp_ActivityStateSyn, ServerToClient, 1438, (std::uint8_t, state));
// Sends the formation of one building as a list of texts, so each call covers a single
// bulidingtype.
HG_MESSAGE(CS_FactionPvp_SwitchFormation, ClientToServer, 1439, (std::uint8_t, bulidingtype),
           (std::vector<std::string>, formation));
// Returns no formation, so the sender has to keep the one it submitted or ask again with
// CS_FactionPvp_GetFormation.
HG_MESSAGE(SC_FactionPvp_SwitchFormation, ServerToClient, 1440);
HG_MESSAGE(CS_FactionPvp_GetFormation, ClientToServer, 1441, (std::uint8_t, bulidingtype));
// Ties a player to a building, so players who are already placed can be recognised while another
// building is being filled.
HG_SCHEMA(FactionPvpAlreadyExistFormation, (std::string, playerid), (std::uint8_t, bulidingtype));
// formation describes the requested building in full. alreadyexitformation holds only pairs, and
// each entry has its own bulidingtype, so it can refer to other buildings too.
HG_MESSAGE(SC_FactionPvp_GetFormation, ServerToClient, 1442, (std::uint8_t, bulidingtype),
           (std::vector<FactionPvpFormationInfo>, formation),
           (std::vector<FactionPvpAlreadyExistFormation>, alreadyexitformation));
HG_MESSAGE(CS_FactionPvp_GetCityDefenseInfo, ClientToServer, 1443);
// The five fields after the list, from factionscore to buybattletimes, come back with the same
// names and widths in messages 1446 and 1452, so each of these answers can refresh the same
// counters.
HG_MESSAGE(SC_FactionPvp_GetCityDefenseInfo, ServerToClient, 1444,
           (std::vector<FactionPvpCityDefenseInfo>, info), (std::uint32_t, factionscore),
           (std::uint32_t, selftotalscore), (std::uint32_t, selfdailyscore), (std::uint8_t, battletimes),
           (std::uint8_t, buybattletimes));
// Like FactionPvpBattleSortInfo without the score.
HG_SCHEMA(FactionPvpBattleInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::uint32_t, faclevel), (std::uint32_t, facicon));
HG_MESSAGE(CS_FactionPvp_GetBattleInfo, ClientToServer, 1445);
HG_MESSAGE(SC_FactionPvp_GetBattleInfo, ServerToClient, 1446, (std::vector<FactionPvpBattleInfo>, info),
           (std::uint32_t, factionscore), (std::uint32_t, selftotalscore), (std::uint32_t, selfdailyscore),
           (std::uint8_t, battletimes), (std::uint8_t, buybattletimes));
// Swaps faclevel for def compared with FactionPvpBattleInfo, so the two records are not
// interchangeable.
HG_SCHEMA(FactionPvpBattleAttackInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::uint32_t, facicon), (std::uint32_t, def));
HG_MESSAGE(CS_FactionPvp_GetBattleAttackInfo, ClientToServer, 1447);
HG_MESSAGE(SC_FactionPvp_GetBattleAttackInfo, ServerToClient, 1448,
           (std::vector<FactionPvpBattleAttackInfo>, info), (std::uint32_t, dailyscore));
// Innermost of three levels: it sits in FactionPvpBattleDefenseInfo, which sits in message 1450.
// The declarations have to stay in that order.
HG_SCHEMA(FactionPvpBattleDefenseDetailInfo, (std::uint8_t, bulidingtype), (std::uint8_t, formationnum),
          (std::uint32_t, defensecount));
HG_SCHEMA(FactionPvpBattleDefenseInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::vector<FactionPvpBattleDefenseDetailInfo>, info));
HG_MESSAGE(CS_FactionPvp_GetBattleDefenseInfo, ClientToServer, 1449);
// Each guild brings its own list of buildings, so the lists can differ in length from guild to
// guild; dailyscore is sent once for the whole answer.
HG_MESSAGE(SC_FactionPvp_GetBattleDefenseInfo, ServerToClient, 1450,
           (std::vector<FactionPvpBattleDefenseInfo>, info), (std::uint32_t, dailyscore));
// Chooses the city by a byte index instead of facid and gsid, and the answer does not return that
// index. The sender must remember it.
HG_MESSAGE(CS_FactionPvp_GetBattleCityDefenseInfo, ClientToServer, 1451, (std::uint8_t, index));
HG_MESSAGE(SC_FactionPvp_GetBattleCityDefenseInfo, ServerToClient, 1452,
           (std::vector<FactionPvpCityDefenseInfo>, info), (std::uint32_t, factionscore),
           (std::uint32_t, selftotalscore), (std::uint32_t, selfdailyscore), (std::uint8_t, battletimes),
           (std::uint8_t, buybattletimes));
// A shorter form of FactionPvpCityDefenseInfo, without the state byte.
HG_SCHEMA(FactionPvptBattleAttackDetailInfo, (std::uint8_t, bulidingtype), (std::uint32_t, def),
          (std::uint8_t, num));
HG_MESSAGE(CS_FactionPvp_GetBattleAttackDetailInfo, ClientToServer, 1453, (std::uint8_t, index));
// Does not say which index it answers, so it is read against the last request.
HG_MESSAGE(SC_FactionPvp_GetBattleAttackDetailInfo, ServerToClient, 1454,
           (std::vector<FactionPvptBattleAttackDetailInfo>, info));
// Goes one level deeper than the requests before it: index picks the opponent and bulidingtype
// picks the building.
HG_MESSAGE(CS_FactionPvp_GetBattleFormationInfo, ClientToServer, 1455, (std::uint8_t, index),
           (std::uint8_t, bulidingtype));
// Returns bulidingtype but not index, so the building can be checked from the answer and the
// opponent cannot.
HG_MESSAGE(SC_FactionPvp_GetBattleFormationInfo, ServerToClient, 1456, (std::uint8_t, bulidingtype),
           (std::uint32_t, def), (std::vector<FactionPvpFormationInfo>, formation));
// Completes the path with playerindex: opponent, then building, then one place in that building.
// Index 2, type 1 and player 0 would be three separate bytes, and swapping them would still
// compile.
HG_MESSAGE(CS_FactionPvp_Battle, ClientToServer, 1457, (std::uint8_t, index), (std::uint8_t, bulidingtype),
           (std::uint8_t, playerindex));
// Reports one fight: the outcome, the amounts gained and whether the target is broken. It repeats
// none of the three request values, so the sender must keep them to update the right building.
HG_MESSAGE(SC_FactionPvp_Battle, ServerToClient, 1458, (std::uint8_t, result), (std::uint32_t, hurt),
           (std::uint32_t, gx), (std::uint32_t, score), (bool, broken), (std::uint32_t, factionexp));
HG_MESSAGE(CS_FactionPvp_GetFactionSort, ClientToServer, 1459, (std::uint8_t, type));
// Echoes type so the list lands in the ranking that was asked for. rank and score stand outside
// the list, and rank is a byte, so it can count no higher than 255.
HG_MESSAGE(SC_FactionPvp_GetFactionSort, ServerToClient, 1460, (std::uint8_t, type),
           (std::vector<FactionPvpBattleSortInfo>, info), (std::uint8_t, rank), (std::uint32_t, score));
HG_MESSAGE(CS_FactionPvp_GetMemSort, ClientToServer, 1461);
// Same shape as the guild ranking but without type, because CS_FactionPvp_GetMemSort offers no
// choice.
HG_MESSAGE(SC_FactionPvp_GetMemSort, ServerToClient, 1462, (std::vector<FactionMemPvpBattleSortInfo>, info),
           (std::uint8_t, rank), (std::uint32_t, score));
// Holds the daily and the total score together, so one list can be shown either way without a
// second request.
HG_SCHEMA(FactionMemScoreInfo, (std::string, playerid), (std::uint8_t, color), (std::string, playername),
          (std::uint32_t, icon), (std::uint32_t, position), (std::uint32_t, dailyscore),
          (std::uint32_t, totalscore));
HG_MESSAGE(CS_FactionPvp_GetFactionMemScore, ClientToServer, 1463);
// The receiver's own two scores are sent apart from the list, so they need not be searched for in
// it.
HG_MESSAGE(SC_FactionPvp_GetFactionMemScore, ServerToClient, 1464, (std::vector<FactionMemScoreInfo>, info),
           (std::uint32_t, mydailyscore), (std::uint32_t, mytotalscore));
HG_SCHEMA(FactionAttackInfo, (std::uint8_t, id), (std::uint8_t, state));
HG_MESSAGE(CS_FactionPvp_GetFactionAttackInfo, ClientToServer, 1465);
// info holds an id and a state per entry, while detail is an independent list of another record
// type; their indexes should not be assumed to line up.
HG_MESSAGE(SC_FactionPvp_GetFactionAttackInfo, ServerToClient, 1466, (std::vector<FactionAttackInfo>, info),
           (std::vector<BuildingAttackInfo>, detail));
HG_MESSAGE(CS_FactionPvp_GetFactionAttackAward, ClientToServer, 1467, (std::uint8_t, id));
// Returns the new state for one id, which is enough to update the FactionAttackInfo entry with
// that id.
HG_MESSAGE(SC_FactionPvp_GetFactionAttackAward, ServerToClient, 1468, (std::uint8_t, id),
           (std::uint8_t, state));
HG_MESSAGE(CS_FactionPvp_BuyAttackCount, ClientToServer, 1469, (std::uint8_t, count));
// Returns both counters under the names used in the battle answers, so the displayed values can be
// replaced rather than computed from the count that was bought.
HG_MESSAGE(SC_FactionPvp_BuyAttackCount, ServerToClient, 1470, (std::uint8_t, battletimes),
           (std::uint8_t, buybattletimes));
HG_MESSAGE(CS_FactionPvp_GetFactionDailyBattleInfo, ClientToServer, 1471);
// Totals only: three figures for the guild and two for the member, with no list of fights.
HG_MESSAGE(SC_FactionPvp_GetFactionDailyBattleInfo, ServerToClient, 1472, (std::uint32_t, factiontotalscore),
           (std::uint32_t, factiondailyscore), (std::uint32_t, factiondailyexp),
           (std::uint32_t, memdailyscore), (std::uint32_t, memtotalscore));

// Guild dungeon, rankings, shop and message board.
HG_MESSAGE(CS_FactionGetDupBaseInfo, ClientToServer, 1473);
// Six positions are spelled out as separate fields: first the six current values, then the six
// maximums. Position 3, for example, is read from pos3hp and pos3maxhp. They are 32-bit numbers
// with a limit of 4,294,967,295, whereas SC_FactionDupSync sends hit points as text, so the two
// sources need different parsing.
HG_SCHEMA(OneDupStruct, (std::uint32_t, pos1hp), (std::uint32_t, pos2hp), (std::uint32_t, pos3hp),
          (std::uint32_t, pos4hp), (std::uint32_t, pos5hp), (std::uint32_t, pos6hp),
          (std::uint32_t, pos1maxhp), (std::uint32_t, pos2maxhp), (std::uint32_t, pos3maxhp),
          (std::uint32_t, pos4maxhp), (std::uint32_t, pos5maxhp), (std::uint32_t, pos6maxhp),
          (std::string, lastatk));
// Tracks attacks used and attacks bought as two numbers, so neither has to be derived from the
// other.
HG_SCHEMA(OnePlayerStruct, (std::string, playerid), (std::string, playername), (std::uint32_t, hadatk),
          (std::uint32_t, buyatkcount));
// Combines fight state, boxes and opened boxes for one dungeon. Its duplist holds OneDupStruct
// entries, while the duplist in SC_FactionGetDupBaseInfoRet holds these outer records.
HG_SCHEMA(OneFactionDupInfo, (std::uint8_t, dupid), (bool, finished), (std::vector<OneDupStruct>, duplist),
          (std::vector<OneBoxStruct>, boxlist), (std::vector<OneOpenBoxStruct>, openboxlist));
// findupid and setdupid are separate bytes, so the finished dungeon and the chosen one can differ.
// errorcode is one byte here, not the 32 bits used in the membership answers.
HG_MESSAGE(SC_FactionGetDupBaseInfoRet, ServerToClient, 1474, (std::uint8_t, errorcode),
           (std::uint8_t, findupid), (std::uint8_t, setdupid), (std::vector<OneFactionDupInfo>, duplist),
           (std::vector<OnePlayerStruct>, playerlist));
HG_MESSAGE(CS_FactionDupSetDupId, ClientToServer, 1475, (std::uint8_t, setdupid));
// Confirms by returning the dungeon id, without an error code.
HG_MESSAGE(SC_FactionDupSetDupIdRet, ServerToClient, 1476, (std::uint8_t, setdupid));
HG_MESSAGE(CS_FactionDupBuyAtkCount, ClientToServer, 1477, (std::uint32_t, count), (std::uint32_t, unbind));
// buyatkcount has the same name and width as in OnePlayerStruct, so it can be stored there
// directly.
HG_MESSAGE(SC_FactionDupBuyAtkCountRet, ServerToClient, 1478, (std::uint8_t, errorcode),
           (std::uint32_t, buyatkcount));
// duppos comes before dupid here, while CS_FactionDupGetOpenBoxInfo puts dupid first. Both are
// bytes, so a swapped pair compiles silently; check the order at each use.
HG_MESSAGE(CS_FactionDupStartAtk, ClientToServer, 1479, (std::uint8_t, duppos), (std::uint8_t, dupid));
// Reports the gains and the damage but not the position or dungeon that was attacked, so those
// come from the request.
HG_MESSAGE(SC_FactionDupStartAtkRet, ServerToClient, 1480, (std::uint32_t, errorcode),
           (std::uint32_t, getjtgx), (std::uint32_t, getunbind), (std::uint32_t, getfacexp),
           (std::uint32_t, thehurt), (std::uint8_t, islastatk));
HG_MESSAGE(CS_FactionDupOpenBox, ClientToServer, 1481, (std::uint8_t, boxid), (std::uint8_t, duppos),
           (std::uint8_t, dupid));
// boxid and boxgetid are distinct values. The full address of box, position and dungeon is echoed,
// so the answer can be applied on its own.
HG_MESSAGE(SC_FactionDupOpenBoxRet, ServerToClient, 1482, (std::uint32_t, errorcode), (std::uint8_t, boxid),
           (std::uint8_t, boxgetid), (std::uint8_t, duppos), (std::uint8_t, dupid));
HG_MESSAGE(CS_FactionDupGetOpenBoxInfo, ClientToServer, 1483, (std::uint8_t, dupid), (std::uint8_t, duppos));
// The error field is called err here, not errorcode, so code written against the common name does
// not compile for this type.
HG_MESSAGE(SC_FactionDupGetOpenBoxInfoRet, ServerToClient, 1484, (std::uint8_t, err), (std::uint8_t, dupid),
           (std::uint8_t, duppos), (std::vector<OneOpenBoxInfo>, list));
// curhp and maxhp are decimal text (DecimalText.h).
HG_MESSAGE(SC_FactionDupSync, ServerToClient, 1485, (std::uint8_t, dupid), (std::uint8_t, duppos),
           (std::string, lastatk), (std::string, curhp), (std::string, maxhp));
// dupid is 32 bits wide in this pair and one byte in the other dungeon messages, so 0 to 255 is
// the range they share.
HG_MESSAGE(CS_FactionDupGetTGJL, ClientToServer, 1486, (std::uint32_t, dupid));
HG_MESSAGE(SC_FactionDupGetTGJLRet, ServerToClient, 1487, (std::uint32_t, dupid));
// Four independent bytes ask for the four rankings, so one request can combine them. The answer
// lists its rankings in the same order.
HG_MESSAGE(CS_FactionGetRank, ClientToServer, 1488, (std::uint8_t, getFacRankByLevel),
           (std::uint8_t, getFacRankByDup), (std::uint8_t, getHurtRankOnAll),
           (std::uint8_t, getHurtRankOnOne));
// A row for the guild rankings; it serves both the level list and the dungeon list, so it carries
// facLevel and findupid together.
HG_SCHEMA(OneFacRank, (std::string, facName), (std::string, masName), (std::uint32_t, facNums),
          (std::uint32_t, iconid), (std::uint32_t, findupid), (std::uint32_t, facLevel));
// A row for the damage rankings, used for both hurt lists. It has no rank number of its own.
HG_SCHEMA(OneHurtRank, (std::string, playerId), (std::string, playerName), (std::uint8_t, playerJob),
          (std::uint32_t, playerDefineId), (std::uint32_t, playerDressId), (std::uint8_t, playerVipLevel),
          (std::string, playerFac), (std::uint32_t, hurt), (std::uint8_t, atktimes), (std::uint32_t, avatar));
// Keeps the four lists apart from the receiver's own standing, given as four ranks. Damage is
// added just for the two hurt rankings, since the guild rankings have no such figure.
HG_MESSAGE(SC_FactionGetRankRet, ServerToClient, 1489, (std::vector<OneFacRank>, FacRankByLevel),
           (std::vector<OneFacRank>, FacRankByDup), (std::vector<OneHurtRank>, HurtRankOnAll),
           (std::vector<OneHurtRank>, HurtRankOnOne), (std::uint32_t, myFacRankByLevel),
           (std::uint32_t, myFacRankByDup), (std::uint32_t, myHurtRankOnAll),
           (std::uint32_t, myHurtRankOnOne), (std::uint32_t, myHurtOnAll), (std::uint32_t, myHurtOnOne));
// A general update of one value: key names it, and the value has a numeric and a text slot. The
// receiver must pick the slot that suits the key, because the message does not say which one
// applies.
HG_MESSAGE(SC_FactionBaseInfoSync, ServerToClient, 1494, (std::string, key), (std::uint32_t, ivalue),
           (std::string, svalue));
// position is 32 bits wide here but one byte in OneFactionMember, so storing it there keeps values
// up to 255.
HG_MESSAGE(SC_FactionMemPosSync, ServerToClient, 1495, (std::string, mguid), (std::uint32_t, position));
HG_MESSAGE(CS_FactionMessageBoardOpen, ClientToServer, 1496);
// msgid is the handle for later actions on a message, and btop marks the pinned state inside the
// record itself.
HG_SCHEMA(OneMsgBoard, (std::string, msgid), (std::string, playername), (std::string, msgcontent),
          (std::uint32_t, time), (bool, btop));
HG_MESSAGE(SC_FactionMessageBoardOpen, ServerToClient, 1497, (std::vector<OneMsgBoard>, msgboardlist));
HG_MESSAGE(CS_FactionAddNewMessage, ClientToServer, 1498, (std::string, msgcontent));
// Returns the new message as one record plus the id of a message to drop, so the board can be
// patched without loading it again.
HG_MESSAGE(SC_FactionAddNewMessageRet, ServerToClient, 1499, (std::uint32_t, errorcode),
           (OneMsgBoard, addmsgboard), (std::string, delmsgid));
// A single request with a type byte, so the action on the message is selected by value and not by
// separate messages.
HG_MESSAGE(CS_FactionStickTopOneMsg, ClientToServer, 1500, (std::string, msgid), (std::uint8_t, type));
// Returns msgid and a ret byte but not the type that was sent, so ret is what the receiver has to
// go by.
HG_MESSAGE(SC_FactionStickTopOneMsgRet, ServerToClient, 1501, (std::uint32_t, errorcode),
           (std::string, msgid), (std::uint8_t, ret));
HG_MESSAGE(CS_FactionDayLimit, ClientToServer, 1502);
// Carries nothing but an error code, so the code is the whole answer.
HG_MESSAGE(SC_FactionDayLimit, ServerToClient, 1503, (std::uint32_t, errorcode));

// Sacrifice: the day's progress with the guild's log and the boxes the player opened, a sacrifice of a kind
// (1 to 3), and the collection of a progress box (1 to 4).
HG_SCHEMA(OneSfcLog, (std::string, playerguid), (std::string, name), (std::uint8_t, praytype),
          (std::uint8_t, baoji));
HG_MESSAGE(CS_FactionGetSfcInfo, ClientToServer, 1792);
// boxget is a list of bytes rather than one flag per box, so a box is looked up by value and not
// by index.
HG_MESSAGE(SC_FactionGetSfcInfoRet, ServerToClient, 1793, (std::uint32_t, errorcode),
           (std::uint32_t, prayvalue), (std::uint32_t, faclevel), (std::vector<OneSfcLog>, prayloglist),
           (std::vector<std::uint8_t>, boxget));
HG_MESSAGE(CS_FactionStartSfc, ClientToServer, 1794, (std::uint8_t, praytype));
// Echoes the kind but gives no new prayvalue, so updated progress has to come from another message
// such as SC_FactionGetSfcInfoRet.
HG_MESSAGE(SC_FactionStartSfcRet, ServerToClient, 1795, (std::uint32_t, errorcode), (std::uint8_t, praytype));
HG_MESSAGE(CS_FactionOpenSfcBox, ClientToServer, 1796, (std::uint8_t, boxid));
// Returns the box number with the result, which is enough to add that box to the boxget values
// already held.
HG_MESSAGE(SC_FactionOpenSfcBoxRet, ServerToClient, 1797, (std::uint32_t, errorcode), (std::uint8_t, boxid));

using LegionPacketSchemas = SchemaList<
    CS_FactionGetList, OneFaction, SC_FactionGetListRet, CS_FactionSearchOne, SC_FactionSearchOneRet,
    CS_FactionCreate, SC_FactionCreateRet, CS_FactionAdd, SC_FactionAddRet, CS_FactionUnAdd,
    SC_FactionUnAddRet, CS_FactionDelete, SC_FactionDeleteRet, CS_FactionBaseInfo, SC_FactionBaseInfo,
    CS_FactionGetMemberList, OneFactionMember, SC_FactionGetMemberListRet, CS_FactionOperateMem,
    SC_FactionOperateMemRet, CS_FactionIconChange, SC_FactionIconChangeRet, CS_FactionProclamation,
    SC_FactionProclamationRet, CS_FactionGetLog, OneFactionLog, SC_FactionGetLogRet, CS_FactionTanhe,
    SC_FactionTanheRet, SC_FactionTanheOk, DealCard, FacBox, CS_FactionOpenBox, SC_FactionOpenBox,
    CS_FactionGetPrayBaseInfo, SC_FactionGetPrayBaseInfoRet, CS_FactionPrayDealCards,
    SC_FactionPrayDealCardsRet, CS_FactionPrayChangeCards, SC_FactionPrayChangeCardsRet,
    CS_FactionPrayGetRewards, SC_FactionPrayGetRewardsRet, CS_FactionPrayRankList, RankPlayer,
    SC_FactionPrayRankListRet, CS_FactionGetSkillInfo, ItemSkill, SC_FactionGetSkillInfoRet,
    CS_FactionResearchSkill, SC_FactionResearchSkillRet, CS_FactionUpdateSkill, SC_FactionUpdateSkillRet,
    CS_FactionLearnSkill, SC_FactionLearnSkillRet, FactionPvpFormationInfo, FactionPvpBattleSortInfo,
    FactionMemPvpBattleSortInfo, FactionPvpCityDefenseInfo, CS_FactionPvp_SignUp,
    SC_FactionPvp_ActivityStateSyn, CS_FactionPvp_SwitchFormation, SC_FactionPvp_SwitchFormation,
    CS_FactionPvp_GetFormation, FactionPvpAlreadyExistFormation, SC_FactionPvp_GetFormation,
    CS_FactionPvp_GetCityDefenseInfo, SC_FactionPvp_GetCityDefenseInfo, FactionPvpBattleInfo,
    CS_FactionPvp_GetBattleInfo, SC_FactionPvp_GetBattleInfo, FactionPvpBattleAttackInfo,
    CS_FactionPvp_GetBattleAttackInfo, SC_FactionPvp_GetBattleAttackInfo, FactionPvpBattleDefenseDetailInfo,
    FactionPvpBattleDefenseInfo, CS_FactionPvp_GetBattleDefenseInfo, SC_FactionPvp_GetBattleDefenseInfo,
    CS_FactionPvp_GetBattleCityDefenseInfo, SC_FactionPvp_GetBattleCityDefenseInfo,
    FactionPvptBattleAttackDetailInfo, CS_FactionPvp_GetBattleAttackDetailInfo,
    SC_FactionPvp_GetBattleAttackDetailInfo, CS_FactionPvp_GetBattleFormationInfo,
    SC_FactionPvp_GetBattleFormationInfo, CS_FactionPvp_Battle, SC_FactionPvp_Battle,
    CS_FactionPvp_GetFactionSort, SC_FactionPvp_GetFactionSort, CS_FactionPvp_GetMemSort,
    SC_FactionPvp_GetMemSort, FactionMemScoreInfo, CS_FactionPvp_GetFactionMemScore,
    SC_FactionPvp_GetFactionMemScore, FactionAttackInfo, CS_FactionPvp_GetFactionAttackInfo,
    SC_FactionPvp_GetFactionAttackInfo, CS_FactionPvp_GetFactionAttackAward,
    SC_FactionPvp_GetFactionAttackAward, CS_FactionPvp_BuyAttackCount, SC_FactionPvp_BuyAttackCount,
    CS_FactionPvp_GetFactionDailyBattleInfo, SC_FactionPvp_GetFactionDailyBattleInfo,
    CS_FactionGetDupBaseInfo, OneDupStruct, OnePlayerStruct, OneFactionDupInfo, SC_FactionGetDupBaseInfoRet,
    CS_FactionDupSetDupId, SC_FactionDupSetDupIdRet, CS_FactionDupBuyAtkCount, SC_FactionDupBuyAtkCountRet,
    CS_FactionDupStartAtk, SC_FactionDupStartAtkRet, CS_FactionDupOpenBox, SC_FactionDupOpenBoxRet,
    CS_FactionDupGetOpenBoxInfo, SC_FactionDupGetOpenBoxInfoRet, SC_FactionDupSync, CS_FactionDupGetTGJL,
    SC_FactionDupGetTGJLRet, CS_FactionGetRank, OneFacRank, OneHurtRank, SC_FactionGetRankRet,
    SC_FactionBaseInfoSync, SC_FactionMemPosSync, CS_FactionMessageBoardOpen, OneMsgBoard,
    SC_FactionMessageBoardOpen, CS_FactionAddNewMessage, SC_FactionAddNewMessageRet, CS_FactionStickTopOneMsg,
    SC_FactionStickTopOneMsgRet, CS_FactionDayLimit, SC_FactionDayLimit, OneSfcLog, CS_FactionGetSfcInfo,
    SC_FactionGetSfcInfoRet, CS_FactionStartSfc, SC_FactionStartSfcRet, CS_FactionOpenSfcBox,
    SC_FactionOpenSfcBoxRet>;

}  // namespace pkt
