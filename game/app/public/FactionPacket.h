#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The guild: list, membership, notices, pray draw, skills, guild war, guild dungeon, rankings, shop and
// message board.
namespace pkt {

// Guild.
HG_SCHEMA(CS_FactionGetList, (std::uint32_t, rankType), (std::uint32_t, rankBegin));
HG_SCHEMA(OneFaction, (std::uint32_t, facid), (std::string, facname), (std::uint32_t, faclevel),
          (std::uint32_t, facicon), (std::uint32_t, facnum), (std::string, facmastername),
          (std::string, facxuanyan), (std::uint32_t, studylevel));
HG_SCHEMA(SC_FactionGetListRet, (std::uint32_t, errorcode), (std::vector<OneFaction>, faclist),
          (std::vector<std::uint32_t>, fachadlist));
HG_SCHEMA(CS_FactionSearchOne, (std::string, facname));
HG_SCHEMA(SC_FactionSearchOneRet, (std::uint32_t, errorcode), (std::vector<OneFaction>, faclist));
HG_SCHEMA(CS_FactionCreate, (std::string, facname), (std::uint32_t, facicon));
HG_SCHEMA(SC_FactionCreateRet, (std::uint32_t, errorcode), (std::vector<OneFaction>, faclist));
HG_SCHEMA(CS_FactionAdd, (std::uint32_t, facid));
HG_SCHEMA(SC_FactionAddRet, (std::uint32_t, errorcode), (std::uint32_t, facid), (std::uint32_t, avatar));
HG_SCHEMA(CS_FactionUnAdd, (std::uint32_t, facid));
HG_SCHEMA(SC_FactionUnAddRet, (std::uint32_t, errorcode), (std::uint32_t, facid));
HG_SCHEMA(CS_FactionDelete, (std::uint32_t, facid));
HG_SCHEMA(SC_FactionDeleteRet, (std::uint32_t, errorcode));
HG_SCHEMA(CS_FactionBaseInfo);
HG_SCHEMA(SC_FactionBaseInfo, (std::uint32_t, facid), (std::string, facname), (std::uint32_t, facguid),
          (std::uint32_t, faclevel), (std::uint32_t, facpray), (std::uint8_t, facdupfinished),
          (std::string, factips), (std::string, facxuanyan), (std::uint32_t, facexp),
          (std::string, facmasname), (std::string, facmasguid), (std::uint32_t, faciconid),
          (std::uint8_t, hadpray), (std::uint32_t, examcount), (std::uint32_t, facnamechangetime),
          (std::uint32_t, facdupcanatktime), (std::uint8_t, redpoint_shop), (std::uint8_t, pvpactivitystate));
HG_SCHEMA(CS_FactionGetMemberList);
HG_SCHEMA(OneFactionMember, (std::string, memid), (std::string, memname), (std::uint32_t, memlevel),
          (std::uint8_t, memposition), (std::uint32_t, memviplev), (std::uint32_t, defineId),
          (std::uint32_t, dressId), (double, zdl), (std::uint32_t, jtgx), (std::uint32_t, dayjtgx),
          (std::uint32_t, offtime), (std::uint32_t, avatarbox), (std::uint8_t, color),
          (std::uint32_t, avatar));
HG_SCHEMA(SC_FactionGetMemberListRet, (std::uint32_t, errorcode), (std::vector<OneFactionMember>, memlist));
HG_SCHEMA(CS_FactionOperateMem, (std::string, memid), (std::uint32_t, operate));
HG_SCHEMA(SC_FactionOperateMemRet, (std::uint32_t, errorcode), (std::string, memid),
          (std::uint32_t, operate));
HG_SCHEMA(CS_FactionIconChange, (std::uint32_t, icon));
HG_SCHEMA(SC_FactionIconChangeRet, (std::uint32_t, icon));
HG_SCHEMA(CS_FactionProclamation, (std::string, text), (std::uint8_t, type));
HG_SCHEMA(SC_FactionProclamationRet, (std::uint32_t, errorcode), (std::string, text), (std::uint8_t, type));
HG_SCHEMA(CS_FactionGetLog, (std::uint8_t, begin));
HG_SCHEMA(OneFactionLog, (std::uint32_t, p1), (std::string, p2), (std::string, p3), (std::string, p4),
          (std::string, p5), (std::string, p6), (std::string, p7));
HG_SCHEMA(SC_FactionGetLogRet, (std::uint32_t, errorcode), (std::vector<OneFactionLog>, loglist),
          (std::int8_t, begin));
HG_SCHEMA(CS_FactionTanhe, (std::string, masGuid));
HG_SCHEMA(SC_FactionTanheRet, (std::uint32_t, errorcode), (std::string, masGuid),
          (std::uint32_t, tanheCount));
HG_SCHEMA(SC_FactionTanheOk, (std::uint32_t, errorcode), (std::string, newmas));
HG_SCHEMA(DealCard, (bool, is_reward));
HG_SCHEMA(FacBox, (std::uint32_t, defineid), (std::uint8_t, is_get));
HG_SCHEMA(CS_FactionOpenBox, (std::uint32_t, defineid));
HG_SCHEMA(SC_FactionOpenBox, (std::uint32_t, errorcode), (std::uint32_t, defineid),
          (std::uint32_t, total_count), (std::vector<FacBox>, box_state));
HG_SCHEMA(CS_FactionGetPrayBaseInfo);
HG_SCHEMA(SC_FactionGetPrayBaseInfoRet, (std::uint32_t, errorcode), (std::uint32_t, pray_count),
          (std::uint32_t, change_count), (bool, flag), (std::vector<DealCard>, cards),
          (std::uint32_t, total_count), (std::vector<FacBox>, box_state));
HG_SCHEMA(CS_FactionPrayDealCards);
HG_SCHEMA(SC_FactionPrayDealCardsRet, (std::uint32_t, errorcode), (std::vector<DealCard>, cards),
          (std::uint32_t, total_count), (std::vector<FacBox>, box_state));
HG_SCHEMA(CS_FactionPrayChangeCards);
HG_SCHEMA(SC_FactionPrayChangeCardsRet, (std::uint32_t, errorcode), (std::vector<DealCard>, cards));
HG_SCHEMA(CS_FactionPrayGetRewards);
HG_SCHEMA(SC_FactionPrayGetRewardsRet, (std::uint32_t, errorcode), (std::uint32_t, card_num));
HG_SCHEMA(CS_FactionPrayRankList);
HG_SCHEMA(RankPlayer, (std::string, name), (std::uint32_t, card_count), (std::uint32_t, do_count),
          (std::uint32_t, do_date));
HG_SCHEMA(SC_FactionPrayRankListRet, (std::uint32_t, errorcode), (std::vector<RankPlayer>, players));
HG_SCHEMA(CS_FactionGetSkillInfo);
HG_SCHEMA(ItemSkill, (std::uint32_t, skill_id), (std::int32_t, faction_skill_level),
          (std::int32_t, player_skill_level));
HG_SCHEMA(SC_FactionGetSkillInfoRet, (std::uint32_t, errorcode), (bool, is_manager),
          (std::vector<ItemSkill>, skill_list));
HG_SCHEMA(CS_FactionResearchSkill, (std::uint32_t, skill_id));
HG_SCHEMA(SC_FactionResearchSkillRet, (std::uint32_t, errorcode), (std::uint32_t, skill_id),
          (std::int32_t, faction_skill_level), (std::int32_t, player_skill_level));
HG_SCHEMA(CS_FactionUpdateSkill, (std::uint32_t, skill_id));
HG_SCHEMA(SC_FactionUpdateSkillRet, (std::uint32_t, errorcode), (std::uint32_t, skill_id),
          (std::int32_t, faction_skill_level), (std::int32_t, player_skill_level));
HG_SCHEMA(CS_FactionLearnSkill, (std::uint32_t, skill_id));
HG_SCHEMA(SC_FactionLearnSkillRet, (std::uint32_t, errorcode), (std::uint32_t, skill_id),
          (std::int32_t, faction_skill_level), (std::int32_t, player_skill_level));

// Guild war.
HG_SCHEMA(FactionPvpFormationInfo, (std::string, playerid), (std::uint32_t, gsid), (std::uint8_t, color),
          (std::string, name), (double, zdl), (std::uint8_t, defense), (std::uint32_t, playerDefineId),
          (std::uint32_t, level), (std::uint32_t, avatar));
HG_SCHEMA(FactionPvpBattleSortInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::uint32_t, faclevel), (std::uint32_t, facicon), (std::uint32_t, score));
HG_SCHEMA(FactionMemPvpBattleSortInfo, (std::string, playerid), (std::string, playername),
          (std::uint32_t, gsid), (std::uint8_t, color), (std::string, facname), (std::uint32_t, level),
          (std::uint32_t, icon), (std::uint32_t, score));
HG_SCHEMA(FactionPvpCityDefenseInfo, (std::uint8_t, bulidingtype), (std::uint32_t, def), (std::uint8_t, num),
          (std::uint8_t, state));
HG_SCHEMA(CS_FactionPvp_SignUp);
HG_SCHEMA(SC_FactionPvp_ActivityStateSyn, (std::uint8_t, state));
HG_SCHEMA(CS_FactionPvp_SwitchFormation, (std::uint8_t, bulidingtype), (std::vector<std::string>, formation));
HG_SCHEMA(SC_FactionPvp_SwitchFormation);
HG_SCHEMA(CS_FactionPvp_GetFormation, (std::uint8_t, bulidingtype));
HG_SCHEMA(FactionPvpAlreadyExistFormation, (std::string, playerid), (std::uint8_t, bulidingtype));
HG_SCHEMA(SC_FactionPvp_GetFormation, (std::uint8_t, bulidingtype),
          (std::vector<FactionPvpFormationInfo>, formation),
          (std::vector<FactionPvpAlreadyExistFormation>, alreadyexitformation));
HG_SCHEMA(CS_FactionPvp_GetCityDefenseInfo);
HG_SCHEMA(SC_FactionPvp_GetCityDefenseInfo, (std::vector<FactionPvpCityDefenseInfo>, info),
          (std::uint32_t, factionscore), (std::uint32_t, selftotalscore), (std::uint32_t, selfdailyscore),
          (std::uint8_t, battletimes), (std::uint8_t, buybattletimes));
HG_SCHEMA(FactionPvpBattleInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::uint32_t, faclevel), (std::uint32_t, facicon));
HG_SCHEMA(CS_FactionPvp_GetBattleInfo);
HG_SCHEMA(SC_FactionPvp_GetBattleInfo, (std::vector<FactionPvpBattleInfo>, info),
          (std::uint32_t, factionscore), (std::uint32_t, selftotalscore), (std::uint32_t, selfdailyscore),
          (std::uint8_t, battletimes), (std::uint8_t, buybattletimes));
HG_SCHEMA(FactionPvpBattleAttackInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::uint32_t, facicon), (std::uint32_t, def));
HG_SCHEMA(CS_FactionPvp_GetBattleAttackInfo);
HG_SCHEMA(SC_FactionPvp_GetBattleAttackInfo, (std::vector<FactionPvpBattleAttackInfo>, info),
          (std::uint32_t, dailyscore));
HG_SCHEMA(FactionPvpBattleDefenseDetailInfo, (std::uint8_t, bulidingtype), (std::uint8_t, formationnum),
          (std::uint32_t, defensecount));
HG_SCHEMA(FactionPvpBattleDefenseInfo, (std::uint32_t, facid), (std::uint32_t, gsid), (std::string, facname),
          (std::vector<FactionPvpBattleDefenseDetailInfo>, info));
HG_SCHEMA(CS_FactionPvp_GetBattleDefenseInfo);
HG_SCHEMA(SC_FactionPvp_GetBattleDefenseInfo, (std::vector<FactionPvpBattleDefenseInfo>, info),
          (std::uint32_t, dailyscore));
HG_SCHEMA(CS_FactionPvp_GetBattleCityDefenseInfo, (std::uint8_t, index));
HG_SCHEMA(SC_FactionPvp_GetBattleCityDefenseInfo, (std::vector<FactionPvpCityDefenseInfo>, info),
          (std::uint32_t, factionscore), (std::uint32_t, selftotalscore), (std::uint32_t, selfdailyscore),
          (std::uint8_t, battletimes), (std::uint8_t, buybattletimes));
HG_SCHEMA(FactionPvptBattleAttackDetailInfo, (std::uint8_t, bulidingtype), (std::uint32_t, def),
          (std::uint8_t, num));
HG_SCHEMA(CS_FactionPvp_GetBattleAttackDetailInfo, (std::uint8_t, index));
HG_SCHEMA(SC_FactionPvp_GetBattleAttackDetailInfo, (std::vector<FactionPvptBattleAttackDetailInfo>, info));
HG_SCHEMA(CS_FactionPvp_GetBattleFormationInfo, (std::uint8_t, index), (std::uint8_t, bulidingtype));
HG_SCHEMA(SC_FactionPvp_GetBattleFormationInfo, (std::uint8_t, bulidingtype), (std::uint32_t, def),
          (std::vector<FactionPvpFormationInfo>, formation));
HG_SCHEMA(CS_FactionPvp_Battle, (std::uint8_t, index), (std::uint8_t, bulidingtype),
          (std::uint8_t, playerindex));
HG_SCHEMA(SC_FactionPvp_Battle, (std::uint8_t, result), (std::uint32_t, hurt), (std::uint32_t, gx),
          (std::uint32_t, score), (bool, broken), (std::uint32_t, factionexp));
HG_SCHEMA(CS_FactionPvp_GetFactionSort, (std::uint8_t, type));
HG_SCHEMA(SC_FactionPvp_GetFactionSort, (std::uint8_t, type), (std::vector<FactionPvpBattleSortInfo>, info),
          (std::uint8_t, rank), (std::uint32_t, score));
HG_SCHEMA(CS_FactionPvp_GetMemSort);
HG_SCHEMA(SC_FactionPvp_GetMemSort, (std::vector<FactionMemPvpBattleSortInfo>, info), (std::uint8_t, rank),
          (std::uint32_t, score));
HG_SCHEMA(FactionMemScoreInfo, (std::string, playerid), (std::uint8_t, color), (std::string, playername),
          (std::uint32_t, icon), (std::uint32_t, position), (std::uint32_t, dailyscore),
          (std::uint32_t, totalscore));
HG_SCHEMA(CS_FactionPvp_GetFactionMemScore);
HG_SCHEMA(SC_FactionPvp_GetFactionMemScore, (std::vector<FactionMemScoreInfo>, info),
          (std::uint32_t, mydailyscore), (std::uint32_t, mytotalscore));
HG_SCHEMA(BuildingAttackInfo, (std::uint8_t, bulidingtype), (std::uint8_t, num));
HG_SCHEMA(FactionAttackInfo, (std::uint8_t, id), (std::uint8_t, state));
HG_SCHEMA(CS_FactionPvp_GetFactionAttackInfo);
HG_SCHEMA(SC_FactionPvp_GetFactionAttackInfo, (std::vector<FactionAttackInfo>, info),
          (std::vector<BuildingAttackInfo>, detail));
HG_SCHEMA(CS_FactionPvp_GetFactionAttackAward, (std::uint8_t, id));
HG_SCHEMA(SC_FactionPvp_GetFactionAttackAward, (std::uint8_t, id), (std::uint8_t, state));
HG_SCHEMA(CS_FactionPvp_BuyAttackCount, (std::uint8_t, count));
HG_SCHEMA(SC_FactionPvp_BuyAttackCount, (std::uint8_t, battletimes), (std::uint8_t, buybattletimes));
HG_SCHEMA(CS_FactionPvp_GetFactionDailyBattleInfo);
HG_SCHEMA(SC_FactionPvp_GetFactionDailyBattleInfo, (std::uint32_t, factiontotalscore),
          (std::uint32_t, factiondailyscore), (std::uint32_t, factiondailyexp),
          (std::uint32_t, memdailyscore), (std::uint32_t, memtotalscore));

// Guild dungeon, rankings, shop and message board.
HG_SCHEMA(CS_FactionGetDupBaseInfo);
HG_SCHEMA(OneDupStruct, (std::uint32_t, pos1hp), (std::uint32_t, pos2hp), (std::uint32_t, pos3hp),
          (std::uint32_t, pos4hp), (std::uint32_t, pos5hp), (std::uint32_t, pos6hp),
          (std::uint32_t, pos1maxhp), (std::uint32_t, pos2maxhp), (std::uint32_t, pos3maxhp),
          (std::uint32_t, pos4maxhp), (std::uint32_t, pos5maxhp), (std::uint32_t, pos6maxhp),
          (std::string, lastatk));
HG_SCHEMA(OneBoxStruct, (std::vector<std::uint32_t>, left));
HG_SCHEMA(OneOpenBoxInfo, (std::string, playername), (std::uint32_t, boxid), (std::uint32_t, boxgetid),
          (std::string, playerId));
HG_SCHEMA(OneOpenBoxStruct, (std::vector<OneOpenBoxInfo>, list));
HG_SCHEMA(OnePlayerStruct, (std::string, playerid), (std::string, playername), (std::uint32_t, hadatk),
          (std::uint32_t, buyatkcount));
HG_SCHEMA(OneFactionDupInfo, (std::uint8_t, dupid), (bool, finished), (std::vector<OneDupStruct>, duplist),
          (std::vector<OneBoxStruct>, boxlist), (std::vector<OneOpenBoxStruct>, openboxlist));
HG_SCHEMA(SC_FactionGetDupBaseInfoRet, (std::uint8_t, errorcode), (std::uint8_t, findupid),
          (std::uint8_t, setdupid), (std::vector<OneFactionDupInfo>, duplist),
          (std::vector<OnePlayerStruct>, playerlist));
HG_SCHEMA(CS_FactionDupSetDupId, (std::uint8_t, setdupid));
HG_SCHEMA(SC_FactionDupSetDupIdRet, (std::uint8_t, setdupid));
HG_SCHEMA(CS_FactionDupBuyAtkCount, (std::uint32_t, count), (std::uint32_t, unbind));
HG_SCHEMA(SC_FactionDupBuyAtkCountRet, (std::uint8_t, errorcode), (std::uint32_t, buyatkcount));
HG_SCHEMA(CS_FactionDupStartAtk, (std::uint8_t, duppos), (std::uint8_t, dupid));
HG_SCHEMA(SC_FactionDupStartAtkRet, (std::uint32_t, errorcode), (std::uint32_t, getjtgx),
          (std::uint32_t, getunbind), (std::uint32_t, getfacexp), (std::uint32_t, thehurt),
          (std::uint8_t, islastatk));
HG_SCHEMA(CS_FactionDupOpenBox, (std::uint8_t, boxid), (std::uint8_t, duppos), (std::uint8_t, dupid));
HG_SCHEMA(SC_FactionDupOpenBoxRet, (std::uint32_t, errorcode), (std::uint8_t, boxid),
          (std::uint8_t, boxgetid), (std::uint8_t, duppos), (std::uint8_t, dupid));
HG_SCHEMA(CS_FactionDupGetOpenBoxInfo, (std::uint8_t, dupid), (std::uint8_t, duppos));
HG_SCHEMA(SC_FactionDupGetOpenBoxInfoRet, (std::uint8_t, err), (std::uint8_t, dupid), (std::uint8_t, duppos),
          (std::vector<OneOpenBoxInfo>, list));
// curhp and maxhp are decimal text (DecimalText.h).
HG_SCHEMA(SC_FactionDupSync, (std::uint8_t, dupid), (std::uint8_t, duppos), (std::string, lastatk),
          (std::string, curhp), (std::string, maxhp));
HG_SCHEMA(CS_FactionDupGetTGJL, (std::uint32_t, dupid));
HG_SCHEMA(SC_FactionDupGetTGJLRet, (std::uint32_t, dupid));
HG_SCHEMA(CS_FactionGetRank, (std::uint8_t, getFacRankByLevel), (std::uint8_t, getFacRankByDup),
          (std::uint8_t, getHurtRankOnAll), (std::uint8_t, getHurtRankOnOne));
HG_SCHEMA(OneFacRank, (std::string, facName), (std::string, masName), (std::uint32_t, facNums),
          (std::uint32_t, iconid), (std::uint32_t, findupid), (std::uint32_t, facLevel));
HG_SCHEMA(OneHurtRank, (std::string, playerId), (std::string, playerName), (std::uint8_t, playerJob),
          (std::uint32_t, playerDefineId), (std::uint32_t, playerDressId), (std::uint8_t, playerVipLevel),
          (std::string, playerFac), (std::uint32_t, hurt), (std::uint8_t, atktimes), (std::uint32_t, avatar));
HG_SCHEMA(SC_FactionGetRankRet, (std::vector<OneFacRank>, FacRankByLevel),
          (std::vector<OneFacRank>, FacRankByDup), (std::vector<OneHurtRank>, HurtRankOnAll),
          (std::vector<OneHurtRank>, HurtRankOnOne), (std::uint32_t, myFacRankByLevel),
          (std::uint32_t, myFacRankByDup), (std::uint32_t, myHurtRankOnAll), (std::uint32_t, myHurtRankOnOne),
          (std::uint32_t, myHurtOnAll), (std::uint32_t, myHurtOnOne));
HG_SCHEMA(CS_FactionShopOpen);
HG_SCHEMA(FacShopItem, (std::uint32_t, itemid), (std::uint32_t, leftnum), (std::uint32_t, myleftnum));
HG_SCHEMA(SC_FactionShopOpenRet, (std::uint32_t, errorcode), (std::uint32_t, cretime),
          (std::vector<FacShopItem>, itemlist));
HG_SCHEMA(CS_FactionShopBuy, (std::uint32_t, itemid));
HG_SCHEMA(SC_FactionShopBuyRet, (std::uint32_t, errorcode), (std::uint32_t, itemid), (std::uint32_t, leftnum),
          (std::uint32_t, myleftnum));
HG_SCHEMA(SC_FactionBaseInfoSync, (std::string, key), (std::uint32_t, ivalue), (std::string, svalue));
HG_SCHEMA(SC_FactionMemPosSync, (std::string, mguid), (std::uint32_t, position));
HG_SCHEMA(CS_FactionMessageBoardOpen);
HG_SCHEMA(OneMsgBoard, (std::string, msgid), (std::string, playername), (std::string, msgcontent),
          (std::uint32_t, time), (bool, btop));
HG_SCHEMA(SC_FactionMessageBoardOpen, (std::vector<OneMsgBoard>, msgboardlist));
HG_SCHEMA(CS_FactionAddNewMessage, (std::string, msgcontent));
HG_SCHEMA(SC_FactionAddNewMessageRet, (std::uint32_t, errorcode), (OneMsgBoard, addmsgboard),
          (std::string, delmsgid));
HG_SCHEMA(CS_FactionStickTopOneMsg, (std::string, msgid), (std::uint8_t, type));
HG_SCHEMA(SC_FactionStickTopOneMsgRet, (std::uint32_t, errorcode), (std::string, msgid), (std::uint8_t, ret));
HG_SCHEMA(CS_FactionDayLimit);
HG_SCHEMA(SC_FactionDayLimit, (std::uint32_t, errorcode));

// Every schema of the module, in declaration order.
using FactionPacketSchemas = SchemaList<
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
    SC_FactionPvp_GetFactionMemScore, BuildingAttackInfo, FactionAttackInfo,
    CS_FactionPvp_GetFactionAttackInfo, SC_FactionPvp_GetFactionAttackInfo,
    CS_FactionPvp_GetFactionAttackAward, SC_FactionPvp_GetFactionAttackAward, CS_FactionPvp_BuyAttackCount,
    SC_FactionPvp_BuyAttackCount, CS_FactionPvp_GetFactionDailyBattleInfo,
    SC_FactionPvp_GetFactionDailyBattleInfo, CS_FactionGetDupBaseInfo, OneDupStruct, OneBoxStruct,
    OneOpenBoxInfo, OneOpenBoxStruct, OnePlayerStruct, OneFactionDupInfo, SC_FactionGetDupBaseInfoRet,
    CS_FactionDupSetDupId, SC_FactionDupSetDupIdRet, CS_FactionDupBuyAtkCount, SC_FactionDupBuyAtkCountRet,
    CS_FactionDupStartAtk, SC_FactionDupStartAtkRet, CS_FactionDupOpenBox, SC_FactionDupOpenBoxRet,
    CS_FactionDupGetOpenBoxInfo, SC_FactionDupGetOpenBoxInfoRet, SC_FactionDupSync, CS_FactionDupGetTGJL,
    SC_FactionDupGetTGJLRet, CS_FactionGetRank, OneFacRank, OneHurtRank, SC_FactionGetRankRet,
    CS_FactionShopOpen, FacShopItem, SC_FactionShopOpenRet, CS_FactionShopBuy, SC_FactionShopBuyRet,
    SC_FactionBaseInfoSync, SC_FactionMemPosSync, CS_FactionMessageBoardOpen, OneMsgBoard,
    SC_FactionMessageBoardOpen, CS_FactionAddNewMessage, SC_FactionAddNewMessageRet, CS_FactionStickTopOneMsg,
    SC_FactionStickTopOneMsgRet, CS_FactionDayLimit, SC_FactionDayLimit>;

}  // namespace pkt
