#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Soul-master cards: altar, master challenge and shop, battle charts and bases, achievements, ranking
// and decomposition.
namespace pkt {

HG_SCHEMA(CS_OpenShenHe_altarMain);
HG_SCHEMA(SC_ShenHe_altarMainRet, (std::uint8_t, type), (std::uint8_t, times));
HG_SCHEMA(CS_ShenHe_ZhaoJiang, (std::uint8_t, time));
HG_SCHEMA(SC_ShenHe_ZhaoJiangRet, (std::uint8_t, errorcode), (std::vector<std::uint32_t>, defineid));
HG_SCHEMA(CS_Master_challengeMain);
HG_SCHEMA(SC_Master_challengeMainRet, (std::uint32_t, fightfigureCount), (std::uint32_t, chooseLevelTimes),
          (std::uint32_t, challengsTimes), (std::uint32_t, key));
HG_SCHEMA(CS_MasterChooseLevel);
HG_SCHEMA(SC_MasterChooseLevelRet, (std::uint32_t, chooseLevelTimes), (std::uint8_t, errorcode),
          (std::uint32_t, key));
HG_SCHEMA(CS_MasterChooseChallenge);
HG_SCHEMA(SC_MasterChooseChallengeRet, (std::uint8_t, errorcode), (std::uint32_t, challengsTimes),
          (std::uint32_t, key));
HG_SCHEMA(CS_MasterShopOpenMain);
HG_SCHEMA(SHshopGoods, (std::uint32_t, defineid), (std::uint8_t, flag));
HG_SCHEMA(SC_MasterShopOpenMainRet, (std::uint32_t, reflushttime), (std::vector<SHshopGoods>, showgoods),
          (std::uint32_t, refreshtimes));
HG_SCHEMA(CS_MasterShopBuy, (std::uint32_t, defineid));
HG_SCHEMA(SC_MasterShopBuyRet, (std::uint8_t, errorcode));
HG_SCHEMA(CS_MasterRefresh);
HG_SCHEMA(CS_BattleChart_Main);
HG_SCHEMA(battleChartData, (std::uint32_t, id), (std::uint8_t, stars));
HG_SCHEMA(chapterData, (std::uint32_t, id), (std::vector<battleChartData>, battleChartData_one));
HG_SCHEMA(SC_BattleChart_MainRet, (std::vector<chapterData>, chapterdata), (std::uint32_t, fightfigureCount));
HG_SCHEMA(CS_BattleChart_Update, (std::uint32_t, zhentuid), (std::uint32_t, zhangjieid));
HG_SCHEMA(SC_BattleChart_UpdateRet, (std::uint8_t, errorcode), (std::uint32_t, zhangjieid),
          (battleChartData, battleChartData_one));
HG_SCHEMA(CS_BattleChart_Reset, (std::uint32_t, zhentuid), (std::uint32_t, zhangjieid));
HG_SCHEMA(CS_BattleBase_Main);
HG_SCHEMA(battleBaseData, (std::uint32_t, id), (std::uint8_t, use));
HG_SCHEMA(SC_BattleBase_MainRet, (std::vector<battleBaseData>, data));
HG_SCHEMA(CS_BattleBase_Use, (std::uint32_t, id));
HG_SCHEMA(SC_BattleBase_UseRet, (std::uint8_t, errorcode));
HG_SCHEMA(CS_ZHENTUACHIEVE_MAIN);
HG_SCHEMA(SC_ZHENTUACHIEVE_MAINRET, (std::vector<std::uint32_t>, activateid));
HG_SCHEMA(CS_ZHENTUACHIEVE_ACHIEVATION, (std::uint32_t, activateid));
HG_SCHEMA(SC_ZHENTUACHIEVE_ACHIEVATIONRET, (std::uint8_t, errorcode), (std::uint32_t, activateid));
HG_SCHEMA(CS_ShenHeSort);
HG_SCHEMA(ShenheSortData, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (std::uint32_t, zhentuscore), (std::uint32_t, zhentunumber),
          (std::uint32_t, avatarbox));
HG_SCHEMA(SC_ShenHeSortRet, (std::vector<ShenheSortData>, sortlist));
HG_SCHEMA(shenHeItem, (std::uint32_t, defineid), (std::uint32_t, count));
HG_SCHEMA(CS_ShenHeFenJie, (std::vector<shenHeItem>, idlist));
HG_SCHEMA(SC_ShenHeFenJie, (std::uint32_t, addNum));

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
