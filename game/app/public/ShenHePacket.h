/*
 * Defines the requests and answers behind the soul-master card windows, with consecutive ids from
 * 1683 to 1714. A window's opening request carries no fields, and its answer brings the state to
 * show; later actions send just what they act on and often get back little more than an errorcode.
 * The receiver therefore has to combine such short answers with the state it already holds.
 * Schemas without an id, such as chapterData, exist to be nested and must stay above their users.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/shenHe/
// Soul-master cards: altar, master challenge and shop, battle charts and bases, achievements, ranking
// and decomposition.
namespace pkt {

HG_MESSAGE(CS_OpenShenHe_altarMain, ClientToServer, 1683);
HG_MESSAGE(SC_ShenHe_altarMainRet, ServerToClient, 1684, (std::uint8_t, type), (std::uint8_t, times));
HG_MESSAGE(CS_ShenHe_ZhaoJiang, ClientToServer, 1685, (std::uint8_t, time));
// The drawn results are bare ids with no count beside them, so two of the same id can be told only
// by listing it twice.
HG_MESSAGE(SC_ShenHe_ZhaoJiangRet, ServerToClient, 1686, (std::uint8_t, errorcode),
           (std::vector<std::uint32_t>, defineid));
HG_MESSAGE(CS_Master_challengeMain, ClientToServer, 1687);
// The full page state. Later answers bring back parts of it: 1690 repeats chooseLevelTimes and
// key, 1692 repeats challengsTimes and key, and neither carries fightfigureCount.
HG_MESSAGE(SC_Master_challengeMainRet, ServerToClient, 1688, (std::uint32_t, fightfigureCount),
           (std::uint32_t, chooseLevelTimes), (std::uint32_t, challengsTimes), (std::uint32_t, key));
HG_MESSAGE(CS_MasterChooseLevel, ClientToServer, 1689);
HG_MESSAGE(SC_MasterChooseLevelRet, ServerToClient, 1690, (std::uint32_t, chooseLevelTimes),
           (std::uint8_t, errorcode), (std::uint32_t, key));
HG_MESSAGE(CS_MasterChooseChallenge, ClientToServer, 1691);
HG_MESSAGE(SC_MasterChooseChallengeRet, ServerToClient, 1692, (std::uint8_t, errorcode),
           (std::uint32_t, challengsTimes), (std::uint32_t, key));
HG_MESSAGE(CS_MasterShopOpenMain, ClientToServer, 1693);
HG_SCHEMA(SHshopGoods, (std::uint32_t, defineid), (std::uint8_t, flag));
HG_MESSAGE(SC_MasterShopOpenMainRet, ServerToClient, 1694, (std::uint32_t, reflushttime),
           (std::vector<SHshopGoods>, showgoods), (std::uint32_t, refreshtimes));
// Goods are named by defineid, not by their place in showgoods. The answer holds an errorcode
// alone, so the receiver must remember which goods it asked for.
HG_MESSAGE(CS_MasterShopBuy, ClientToServer, 1695, (std::uint32_t, defineid));
HG_MESSAGE(SC_MasterShopBuyRet, ServerToClient, 1696, (std::uint8_t, errorcode));
// No answer here bears this request's name; in this header the goods list and refreshtimes travel
// in SC_MasterShopOpenMainRet alone.
HG_MESSAGE(CS_MasterRefresh, ClientToServer, 1697);
HG_MESSAGE(CS_BattleChart_Main, ClientToServer, 1698);
// Shared by the full chapter list and by the single-chart update, so a field added here changes
// both answers.
HG_SCHEMA(battleChartData, (std::uint32_t, id), (std::uint8_t, stars));
HG_SCHEMA(chapterData, (std::uint32_t, id), (std::vector<battleChartData>, battleChartData_one));
HG_MESSAGE(SC_BattleChart_MainRet, ServerToClient, 1699, (std::vector<chapterData>, chapterdata),
           (std::uint32_t, fightfigureCount));
// Both ids have the same type, so exchanging them would compile without complaint. The reset
// request below keeps the same order.
HG_MESSAGE(CS_BattleChart_Update, ClientToServer, 1700, (std::uint32_t, zhentuid),
           (std::uint32_t, zhangjieid));
// Returns one chart instead of the whole list. zhangjieid travels beside it because
// battleChartData knows its own id and stars but not its chapter.
HG_MESSAGE(SC_BattleChart_UpdateRet, ServerToClient, 1701, (std::uint8_t, errorcode),
           (std::uint32_t, zhangjieid), (battleChartData, battleChartData_one));
HG_MESSAGE(CS_BattleChart_Reset, ClientToServer, 1702, (std::uint32_t, zhentuid),
           (std::uint32_t, zhangjieid));
HG_MESSAGE(CS_BattleBase_Main, ClientToServer, 1703);
HG_SCHEMA(battleBaseData, (std::uint32_t, id), (std::uint8_t, use));
HG_MESSAGE(SC_BattleBase_MainRet, ServerToClient, 1704, (std::vector<battleBaseData>, data));
// The answer does not repeat id, so the receiver needs its own note of which base it chose.
HG_MESSAGE(CS_BattleBase_Use, ClientToServer, 1705, (std::uint32_t, id));
HG_MESSAGE(SC_BattleBase_UseRet, ServerToClient, 1706, (std::uint8_t, errorcode));
HG_MESSAGE(CS_ZHENTUACHIEVE_MAIN, ClientToServer, 1707);
// activateid is a list here but a single id in the activation request and its answer; the shared
// name does not mean a shared shape.
HG_MESSAGE(SC_ZHENTUACHIEVE_MAINRET, ServerToClient, 1708, (std::vector<std::uint32_t>, activateid));
HG_MESSAGE(CS_ZHENTUACHIEVE_ACHIEVATION, ClientToServer, 1709, (std::uint32_t, activateid));
HG_MESSAGE(SC_ZHENTUACHIEVE_ACHIEVATIONRET, ServerToClient, 1710, (std::uint8_t, errorcode),
           (std::uint32_t, activateid));
HG_MESSAGE(CS_ShenHeSort, ClientToServer, 1711);
// An entry holds no rank number, so the order of sortlist is the one place where a ranking can
// show. playerid is text, unlike the numeric ids elsewhere in this header.
HG_SCHEMA(ShenheSortData, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (std::uint32_t, zhentuscore), (std::uint32_t, zhentunumber),
          (std::uint32_t, avatarbox));
HG_MESSAGE(SC_ShenHeSortRet, ServerToClient, 1712, (std::vector<ShenheSortData>, sortlist));
HG_SCHEMA(shenHeItem, (std::uint32_t, defineid), (std::uint32_t, count));
// One request can cover several kinds of item, each with its count: two entries with counts 3 and
// 5 ask for eight pieces in all.
HG_MESSAGE(CS_ShenHeFenJie, ClientToServer, 1713, (std::vector<shenHeItem>, idlist));
// Carries a single total and no errorcode, so it does not say which entry of idlist gave what.
HG_MESSAGE(SC_ShenHeFenJie, ServerToClient, 1714, (std::uint32_t, addNum));

// Every schema of the module, in declaration order.
using ShenHePacketSchemas =
    SchemaList<CS_OpenShenHe_altarMain, SC_ShenHe_altarMainRet, CS_ShenHe_ZhaoJiang, SC_ShenHe_ZhaoJiangRet,
               CS_Master_challengeMain, SC_Master_challengeMainRet, CS_MasterChooseLevel,
               SC_MasterChooseLevelRet, CS_MasterChooseChallenge, SC_MasterChooseChallengeRet,
               CS_MasterShopOpenMain, SHshopGoods, SC_MasterShopOpenMainRet, CS_MasterShopBuy,
               SC_MasterShopBuyRet, CS_MasterRefresh, CS_BattleChart_Main, battleChartData, chapterData,
               SC_BattleChart_MainRet, CS_BattleChart_Update, SC_BattleChart_UpdateRet, CS_BattleChart_Reset,
               CS_BattleBase_Main, battleBaseData, SC_BattleBase_MainRet, CS_BattleBase_Use,
               SC_BattleBase_UseRet, CS_ZHENTUACHIEVE_MAIN, SC_ZHENTUACHIEVE_MAINRET,
               CS_ZHENTUACHIEVE_ACHIEVATION, SC_ZHENTUACHIEVE_ACHIEVATIONRET, CS_ShenHeSort, ShenheSortData,
               SC_ShenHeSortRet, shenHeItem, CS_ShenHeFenJie, SC_ShenHeFenJie>;

}  // namespace pkt
