/*
 * Checks a table of expected packet layouts against the schemas that the packet catalogue
 * declares. A table row names a module and a schema and spells the fields as text; the test looks
 * the schema up, renders its declared fields into the same "name TYPE" form and compares the two
 * lists in order. splitFields cuts a row's text into that list, so both sides meet as vectors of
 * strings. The expected side takes nothing from the catalogue, so changing a pinned declaration
 * fails the test until its row is changed as well. Schemas without a row are not looked at.
 */
#include "app/public/PacketCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expected layout, filled by position as module, schema, fields. The three members share a
// type, so swapped values still compile and show up as a failed lookup or comparison. The views
// point at string literals, which live for the whole run, so nothing here owns or copies text.
struct Pin {
    // The module the catalogue must report for the schema. It takes no part in the lookup and is
    // compared separately, so a schema that moves to another module fails here even when its
    // fields are unchanged.
    std::string_view module;
    // The lookup key, which has to match the declared name exactly, odd spellings included.
    // CS_Sjzd_SanXingSaoDang and CS_Sjzd_SanXingShaoDang differ by one letter, yet the first has
    // two fields and the second none, so a slip between them compares the wrong layout.
    std::string_view schema;
    // "name TYPE, name list of TYPE, ..." in wire order, in the catalogue's notation.
    std::string_view fields;
};

// Written by hand from the schema lines, at least one per stretch of the catalogue: the layouts with traps
// (keyword names, misspellings, signed and narrow types next to wide ones, lists of scalars, nesting).
const Pin kPins[] = {
    {"CommonPacket", "OneReward", "RewardType UINT32, defineid UINT32, count UINT32"},
    {"CommonPacket", "Fighter",
     "pos UINT8, defineid UINT32, quality UINT8, maxhp DOUBLE, maxanger DOUBLE, anger FLOAT, fightertype "
     "UINT8, "
     "hp DOUBLE, tplevel UINT8, dressid UINT8, name STRING, fslevel UINT8, wing UINT32, jinjiang UINT8, "
     "battlebase UINT32"},
    {"CommonPacket", "SC_BattleReply",
     "down list of FighterGroup, up list of FighterGroup, battlequeue list of OneBattleQueue, downret "
     "FightEndRet, "
     "upret FightEndRet, win UINT8, battletype UINT8, droplist list of OneReward, otherinfo list of "
     "BattleOtherInfo"},
    {"CommonPacket", "ChargeGoods",
     "goods STRING, worth_money UINT32, worth_plat UINT32, worth_game UINT32, cl_name STRING, cl_price "
     "STRING, "
     "cl_icon UINT32, service STRING, first_desc STRING, first_charge UINT8, goodslist list of OneReward, "
     "idmark UINT8, display UINT8"},
    {"CommonPacket", "RecycleItem", "itemtype UINT8, id UINT32, num UINT32"},
    {"AQPacket", "SC_AQList",
     "operate STRING, items list of AQItem, list list of AQItem, uselist list of STRING"},
    {"CommonPacket", "S2C_InitData",
     "guid STRING, name STRING, level UINT32, job UINT8, ostime UINT32, gmcommand UINT8, guide UINT8, "
     "avatarbox UINT32, specialavatar UINT32, starttime UINT32"},
    {"CommonPacket", "C2S_Ping", "Ping UINT32"},
    {"CommonPacket", "SC_ActivityGetEncRet", "avtid UINT32, no UINT32, encno INT32, num INT32, flag UINT8"},
    {"CommonPacket", "SC_XDTM_OpenDlg",
     "endtime INT32, encendtime INT32, times INT32, freetimes INT32, step UINT8, round UINT32, score UINT32, "
     "normalsortno UINT8, highsortno UINT8, getenc UINT8, getenclist list of UINT8, shop UINT8"},
    {"CommonPacket", "SC_StringTalk",
     "stringid UINT32, playername STRING, targetname STRING, playercolor UINT32, targetcolor UINT32"},
    {"CommonPacket", "CS_LiuliExit", "Pos UINT8"},
    {"CommonPacket", "SC_YHZJ_OpenDlg",
     "errorcode UINT8, yhzjscore INT32, plantscore INT32, highsortno INT32, normalsortno INT32, endtime "
     "INT32, "
     "encendtime INT32, crystalcount INT32, watercount INT32, watertime INT32, CrystalList list of "
     "OneCrystal, "
     "invadecost INT32, getenc UINT8"},
    {"CommonPacket", "SC_PlayerComeback",
     "state UINT8, sarttime UINT32, endtime UINT32, enclist list of OneReward, encstate UINT8"},
    {"CommonPacket", "SC_RacingMainRet",
     "TeamList list of One_Horse, OpenFlag UINT8, Uplimit UINT32, Rate1 DOUBLE, Rate2 DOUBLE, Rate3 DOUBLE, "
     "Rate4 DOUBLE, Rank list of UINT16, jifen list of UINT16, DistanceReadytime UINT32, DistanceEndtime "
     "UINT32"},
    {"CommonPacket", "FiveBaoLiuLISort",
     "name STRING, playerid STRING, icon UINT32, color UINT32, gsid UINT32, gsname UINT8, jifensorce UINT32, "
     "avatarbox UINT32"},
    {"CommonPacket", "SC_TheFirstCharge", "openflag UINT32, opentime UINT32, state UINT8, defineid UINT8"},
    {"CommonPacket", "SC_VelkarShop",
     "velkarshoplist list of velkargoodslist, upcount UINT8, errorcode UINT8"},
    {"CommonPacket", "SC_BuySenior", "errorcode UINT8, seniorlist list of seniorlist"},
    {"CommonPacket", "CS_HeartSystemClear", "typeid list of INT16, defineid STRING"},
    {"CommonPacket", "SC_HeartSystemClearRet", "errorcode UINT8, typeid list of HearSystype"},
    {"FormationPacket", "FormationPartnerPacket",
     "sgz UINT32, partners list of FormationOnePartner, backpartners list of STRING, dresslist list of "
     "dressItem, "
     "usedress UINT32, buzhen list of UINT32, dresslevellist list of UINT16, dresstplevellist list of "
     "UINT16, "
     "soulskills list of FormationOneSoulSkill, godspeed list of GodOne"},
    {"FriendPacket", "FriendOne",
     "name STRING, icon UINT32, vip UINT8, level UINT32, battlevar DOUBLE, factionname STRING, offlinetime "
     "INT32, "
     "color UINT8, typeid UINT8, playerid STRING, sendgift UINT8, recvgift UINT8, avatarbox UINT32"},
    {"ArenaPacket", "TopArenaPlayerData",
     "name STRING, color UINT8, level UINT32, icon UINT32, avatarbox UINT32, servername STRING, point "
     "UINT32, "
     "gsid UINT32, pid STRING, win INT32, btok INT32, mybet INT8, bets list of STRING, final INT32, betsnum "
     "INT32"},
    {"DupPacket", "S2C_GetCheckPointInfo",
     "DefineID UINT32, Type UINT8, Star UINT8, TakeBoxReward BOOL, UsedBuyCount UINT32, UsedCountLimit "
     "UINT32, "
     "StimulateCount UINT32, PassedStar list of UINT32"},
    {"DupPacket", "S2C_GetCheckPoints",
     "Type UINT8, ChapterID UINT32, Container list of S2C_GetCheckPointInfo"},
    {"CrossFunctionPacket", "CS_TeQuanCleanOut",
     "dupType UINT32, checkpointId list of UINT32, times UINT32, autoAddTili BOOL, autoSell BOOL, autoKill "
     "BOOL, "
     "autoBuyTime BOOL"},
    {"CrossFunctionPacket", "SC_TeQuanActiveOperateRet", "errorcode UINT8, activeid UINT16"},
    {"CopperBirdPavilionPacket", "S2C_GetCBPData", "ResetTime UINT32, Record list of CBPRecordItem"},
    {"FactionPacket", "SC_FactionBaseInfo",
     "facid UINT32, facname STRING, facguid UINT32, faclevel UINT32, facpray UINT32, facdupfinished UINT8, "
     "factips STRING, facxuanyan STRING, facexp UINT32, facmasname STRING, facmasguid STRING, faciconid "
     "UINT32, "
     "hadpray UINT8, examcount UINT32, facnamechangetime UINT32, facdupcanatktime UINT32, redpoint_shop "
     "UINT8, "
     "pvpactivitystate UINT8"},
    {"FactionPacket", "SC_FactionDupSync",
     "dupid UINT8, duppos UINT8, lastatk STRING, curhp STRING, maxhp STRING"},
    {"FactionPacket", "FactionPvpFormationInfo",
     "playerid STRING, gsid UINT32, color UINT8, name STRING, zdl DOUBLE, defense UINT8, playerDefineId "
     "UINT32, "
     "level UINT32, avatar UINT32"},
    {"FactionPacket", "SC_FactionPvp_Battle",
     "result UINT8, hurt UINT32, gx UINT32, score UINT32, broken BOOL, factionexp UINT32"},
    {"InventoryPacket", "InventoryPartner",
     "defineid UINT32, uuid STRING, level UINT8, curexp UINT32, tplevel UINT8, addatk UINT32, addphydef "
     "UINT32, "
     "addmagicdef UINT32, addhp UINT32, cacheAddatk INT8, cacheAddphydef INT8, cacheAddmagicdef INT8, "
     "cacheAddhp INT8, tmlevel UINT8, tmexp UINT32, jxlevel UINT8, jxitems list of UINT32, atkjx UINT32, "
     "defjx UINT32, mdefjx UINT32, maxhpjx UINT32, tmday UINT32, pylist list of PYData, fslevel UINT8, "
     "talentlist list of TalentData, talenttitleid UINT32, jjlist list of HunLingData, jinjiang INT8, "
     "battlebase UINT32, xinfalevel UINT16, breachlevel UINT16"},
    {"InventoryPacket", "InventoryWing",
     "defineid UINT32, uuid STRING, level UINT32, tplevel UINT32, jllevel UINT32, exdata list of WingExData, "
     "gem list of UINT32, jlexp UINT32"},
    {"InventoryPacket", "SC_InventoryUseItemRet_One", "errorcode UINT8, getlist list of OneInvReward"},
    {"InventoryPacket", "CS_CommodityCompose", "defineid UINT16, count UINT8"},
    {"InventoryPacket", "CS_PartnerTianming", "uuid STRING, count STRING"},
    {"PYPacket", "SC_PY_RandomHunge",
     "err UINT8, partner STRING, modifypos list of UINT8, modifytype list of UINT8"},
    {"InventoryPacket", "SC_EquipUpStarRet",
     "uuid STRING, usetype UINT8, err UINT8, issuc UINT8, isdou UINT8, addexp UINT32, addvalue UINT32, "
     "addsucratio UINT32, addlucky UINT32"},
    {"InventoryPacket", "SC_FabaoMulctOnekeyRet",
     "err UINT32, spid UINT32, cardreward list of CardReward, getexp UINT32, getbind UINT32, robotname "
     "STRING, "
     "haduse UINT8"},
    {"InventoryPacket", "CS_SoulWpQianghua", "uuid STRING, qhtimes UINT8, useitemlist list of UseItemData"},
    {"PlayerPacket", "SC_PlayerComTable",
     "mu_gxget list of UINT32, pray_boxget list of UINT32, fundbacklist list of UINT32, fundrewardlist list "
     "of "
     "UINT32, mboss_ryrewards list of UINT8, mboss_jsrewards list of UINT8, fac_tgjl list of UINT8"},
    {"ShopPacket", "SC_OpenShop",
     "refreshtimestr STRING, mymoney UINT32, refreshmoney UINT32, refreshtimes UINT32, goodsid UINT32, "
     "shoptype UINT8, item list of ShopItem, freetimes UINT8, isrefresh UINT8"},
    {"ShenHePacket", "SC_BattleChart_UpdateRet",
     "errorcode UINT8, zhangjieid UINT32, battleChartData_one battleChartData"},
    {"TitlePacket", "S2C_TitleOperate",
     "Sucess BOOL, OperateType UINT32, TitleID UINT32, TitleData TitleStateData"},
    {"legionBossPacket", "LegionBossRankData",
     "name STRING, playerid STRING, icon UINT32, color UINT32, zdl DOUBLE, hurt DOUBLE, avatarbox UINT32, "
     "level UINT32"},
    {"WanFaPackets", "SC_OpenSjzd",
     "currlevel UINT32, totalstar UINT32, todaylevel UINT32, todaystar UINT32, leftstar UINT32, attrlist "
     "list of "
     "SjzdAttr, freetimes UINT8, unfreetimes UINT8, done UINT8, starnum list of UINT8, fanbei UINT8, secret "
     "SjzdSecret, resetmoney UINT32, property UINT8, jxtz list of SjzdJxtz, MaxStarLevel UINT16"},
    {"WanFaPackets", "SC_Sjzd_ChooseProp", "attrlist list of SjzdAttr, score UINT16, auto BOOL"},
    {"WanFaPackets", "CS_Sjzd_SanXingSaoDang", "auto BOOL, count UINT8"},
    {"WanFaPackets", "CS_Sjzd_SanXingShaoDang", ""},
    {"WanFaPackets", "WeekBenefitsItem",
     "DefineID UINT32, TabNum UINT32, Type UINT32, Param list of UINT32, MaxCount UINT32, BaseReward list of "
     "WeekBenefitsGood, Bonus FLOAT, Seaoect UINT32, ExtraReward list of WeekBenefitsGood, OrgCost list of "
     "WeekBenefitsGood, DisCount list of WeekBenefitsDisCount, JumpTo UINT32, TitleStringID UINT32, CurCount "
     "UINT32, CurParam list of UINT32, AccomplishedTime UINT32, DisCountFactor UINT32"},
    {"MiningPackets", "SC_InvestInfoRet",
     "canInvest list of investItem, sortInvst list of investItems, longInvst list of investItems, "
     "investRecord "
     "list of investData, wantInvest list of wantItems, goodRecord investgoodData, isNotOpenAct UINT8"},
    {"MammonPacket", "S2C_MammonWorship",
     "MammonData S2C_GetMammonData, WorshipReward list of MammonRewardItem"},
    {"WanFaPackets", "S2C_WeiXinFocus", "Open BOOL"},
    {"MissionCDPacket", "S2C_GetMissionCDData",
     "PlayerLevelWhenReset UINT32, Score UINT32, Container list of MissionCDGroupData"},
    {"WanFaPackets", "S2C_SendRedPacketInfo",
     "RedPacketTrigger list of RedPacketTriggerItem, List list of RedPacketItem, Best list of RedPacketBest, "
     "Charge UINT32, ChargeCount UINT32, ChargeAchievement list of UINT32, EndTime UINT32"},
    {"TimeLimitPreferentialPacket", "S2C_GetTimeLimitPreferentialData",
     "TotalBuyTime UINT32, BuyProgress UINT32, ShopData TimeLimitPreferentialShop, ChargeData "
     "TimeLimitPreferentialCharge, RebateData TimeLimitPreferentialRebate"},
    {"WanFaPackets", "SC_MonsterUpCome",
     "upid UINT32, ownerid STRING, shared UINT8, maxhp STRING, curhp STRING, ownername STRING, cretime "
     "UINT32, "
     "monsterlevel UINT32, onwerdefid UINT32"},
    {"WanFaPackets", "SC_OpenJdxlLand",
     "landid UINT8, lefttime INT32, nexttime INT32, eventlist list of JDXL_Eevent, bd UINT8, wjdefineid "
     "UINT32, "
     "timetype UINT8, guid STRING, tplevel UINT8, totaltime UINT32, fslevel UINT8, jinjiang UINT8"},
    {"WanFaPackets", "S2C_GroupBuyProduct",
     "ProductID UINT32, Success BOOL, Unbind UINT32, TGJ UINT32, TotalTGJF UINT32, TotalTGJ UINT32"},
    {"SeaShipPackets", "SeaShipItem", "sel_pos UINT32, reward OneReward, xrate UINT32"},
    {"KFPacket", "KFFighterProp",
     "pos UINT32, camp UINT8, tmlevel UINT8, defineid UINT32, quality UINT8, maxhp DOUBLE, hp DOUBLE, "
     "maxanger "
     "UINT8, anger UINT8, atk DOUBLE, def DOUBLE, mdef DOUBLE, hit DOUBLE, dodge DOUBLE, crichance DOUBLE, "
     "anticrichance DOUBLE, damadd DOUBLE, damsub DOUBLE, hurtadd DOUBLE, hurtsub DOUBLE, damaddshan DOUBLE, "
     "damadde DOUBLE, damaddzhongli DOUBLE, damaddshou DOUBLE, addanger UINT8, occupation UINT8, tplevel "
     "UINT8, "
     "updressid UINT32, pvpdamadd DOUBLE, pvpdamsub DOUBLE, battlebase UINT32, jinjiang UINT32, wing UINT32, "
     "fslevel UINT8"},
    {"KFPacket", "SC_KFArenaUpdateRank",
     "ret INT8, playerId STRING, playerrank UINT32, targetId STRING, targetrank UINT32"},
    {"TeamPacket", "TeamMemberInfo",
     "playerId STRING, gsid UINT32, servername STRING, name STRING, zdl DOUBLE, vip UINT8, title UINT32, "
     "enter "
     "UINT32, left UINT8, expbuff UINT8, pos UINT8, ready UINT8, lwry UINT32, sort UINT16, maxhp UINT32, "
     "icon "
     "UINT32, model UINT32, level UINT8, expbit UINT8, active UINT8, look list of SC_LookPlayer, fighterlist "
     "list "
     "of KFFighter, facname STRING, friends list of STRING, wing UINT32"},
    {"KFArenaPacket", "SC_KFArenaGetMain",
     "errorcode UINT8, gradid UINT8, arenapoint UINT32, partakecount UINT32, wincount UINT32, matchcount "
     "UINT8, "
     "buycount UINT8, opentime UINT32, closetime UINT32, rewardstate UINT8, rewardgradid UINT8"},
    {"SubmitArenaPacket", "S2C_SubmitArenaChallenge",
     "TargetID STRING, RecordUUID STRING, Sucess BOOL, FixBounty UINT32, ExtraFixBounty UINT32, MobileBounty "
     "UINT32, JJCScore UINT32, PeiYangDan UINT32, BaseData S2C_SubmitArenaBaseData, TimeData "
     "S2C_SubmitArenaTimeData"},
};

// "a UINT8, b list of X" -> {"a UINT8", "b list of X"}
std::vector<std::string> splitFields(std::string_view text) {
    // Holds owned strings rather than views, since the test compares it with a vector of strings
    // built at run time. Empty text leaves it empty, which is how a schema without fields is
    // pinned: the row for CS_Sjzd_SanXingShaoDang expects a declaration with no fields at all.
    std::vector<std::string> result;
    // Each pass takes one entry off the front of text. The loop ends when nothing is left, so a
    // separator at the very end adds no empty entry: "a UINT8, " gives just "a UINT8". A doubled
    // separator does add an empty one, and the comparison then fails.
    while (!text.empty()) {
        // The separator is a comma followed by a space. A comma alone does not split, so "a
        // UINT8,b UINT8" stays one entry and matches no pair of fields. Rows broken over several
        // literals are joined by the compiler before this runs, so the spaces at the breaks belong
        // to the notation and must be kept.
        const auto comma = text.find(", ");
        // When no separator is left, comma is npos and substr(0, npos) takes all of the remaining
        // text, so the last field needs no special case. emplace_back is needed because
        // std::string converts from a string_view by an explicit constructor, which push_back
        // would not call.
        result.emplace_back(text.substr(0, comma));
        // Skips the entry and the two characters of the separator. The npos case has to be caught
        // first: npos + 2 wraps round to 1, so "Ping UINT32" would be followed by the false
        // entries "ing UINT32", "ng UINT32" and so on. With a match, comma + 2 is at most the
        // length of text, so substr stays in range and may return an empty view, which ends the
        // loop.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 2);
    }
    return result;
}

// Runs through the whole table in one test, reporting wrong modules and wrong fields without
// stopping, so a single run can list several changed layouts. A missing schema is the exception
// and ends the test at that row.
TEST(SchemaPins, HandWrittenLayoutsMatchTheDeclarations) {
    for (const Pin& pin : kPins) {
        // Adds the schema name to each failure inside this pass. The field comparison below prints
        // two lists of strings that do not say which packet they belong to, and the trace goes
        // away when the pass ends.
        SCOPED_TRACE(std::string(pin.schema));
        // Searches by schema name alone and gives a pointer that is null when the name is unknown.
        // The row's module is not used here, so a wrong module does not hide the schema.
        const engine::net::SchemaInfo* schema = findSchema(pin.schema);
        // Has to be an ASSERT, as the pointer is dereferenced below. It leaves the test function,
        // so rows after a missing schema are not checked in that run; after restoring or renaming
        // one, run the test again to see the rest.
        ASSERT_NE(schema, nullptr) << pin.schema << " is not declared";
        // An EXPECT, so that a schema found under another module still has its fields compared and
        // both differences appear in one run.
        EXPECT_EQ(moduleOfSchema(pin.schema), pin.module);
        // Starts empty for every pin; fields kept from an earlier schema would make the later
        // comparisons fail.
        std::vector<std::string> declared;
        // Keeps the order of schema->fields, because the position of a field is part of what is
        // pinned.
        for (const engine::net::FieldInfo& field : schema->fields) {
            // Builds one entry in the table's notation: the field Ping with the type text UINT32
            // becomes "Ping UINT32", with a single space between them. For a list the type text
            // itself has to read like "list of OneReward". A change to the wording of
            // fieldTypeText therefore breaks rows of this table even when no packet has changed.
            declared.push_back(std::string(field.name) + " " + engine::net::fieldTypeText(field));
        }
        // Vector equality compares the number of entries, their order and each string by exact
        // characters. Two swapped fields, an added one, a UINT16 turned into UINT32 or a corrected
        // spelling such as "starttime" for "sarttime" all fail. When a layout is meant to change,
        // edit the row by hand along with the declaration; copying the printed list without
        // checking it would pin whatever was declared.
        EXPECT_EQ(declared, splitFields(pin.fields));
    }
}

}  // namespace
