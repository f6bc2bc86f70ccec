#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: ancient ruins, the pub card game, the mysterious mine and its glaze cave, the
// one-diamond share lottery, the zero-price gift, the seven-day diamond return and the cumulative spend.
namespace pkt {

// Ancient ruins.
HG_SCHEMA(VoidBattleFieldPartner, (std::string, GUID), (std::string, Name), (std::uint32_t, DefineID),
          (std::uint32_t, Quality), (std::uint32_t, TPLevel), (double, MaxHP), (double, CurHP),
          (bool, MainPartner), (std::uint8_t, jinjiang));
HG_SCHEMA(VoidBattleFieldTarget, (std::string, PlayerID), (std::string, Name), (std::uint32_t, Level),
          (double, BattleVar), (std::uint32_t, Job), (std::uint32_t, Color), (std::uint32_t, Icon),
          (std::uint32_t, Model), (std::uint32_t, Skin), (std::uint8_t, Passed),
          (std::vector<VoidBattleFieldPartner>, FightList), (std::uint32_t, Ygb), (std::uint32_t, wing));
HG_SCHEMA(C2S_EntryVoidBattleField);
HG_SCHEMA(S2C_VoidBattleFieldData, (std::uint32_t, ResetTime), (std::uint32_t, ResetCount),
          (std::uint32_t, PayResetCount), (std::uint32_t, CycleTime), (std::uint32_t, HighestScore),
          (std::uint32_t, CurScore), (std::uint32_t, BattleCount), (std::uint8_t, BoxRewardCount),
          (std::vector<VoidBattleFieldTarget>, Target));
HG_SCHEMA(C2S_VoidBattleFieldChallenge, (std::uint32_t, TargetID));
HG_SCHEMA(VoidBattleFieldAwardItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(S2C_VoidBattleFieldChallenge, (std::uint32_t, TargetID), (std::uint32_t, RetCode),
          (std::uint32_t, WinFlag), (std::uint32_t, TotalScore), (std::uint32_t, BaseScore),
          (std::vector<VoidBattleFieldAwardItem>, Award));
HG_SCHEMA(C2S_VoidBattleFieldGetBoxReward);
HG_SCHEMA(S2C_VoidBattleFieldGetBoxReward, (std::uint8_t, BoxRewardCount),
          (std::vector<VoidBattleFieldAwardItem>, Award));
HG_SCHEMA(C2S_VoidBattleFieldReset);

// Pub card game.
HG_SCHEMA(PubCard, (std::uint32_t, CardState), (std::vector<OneReward>, Card));
HG_SCHEMA(CS_GetPubInfo);
HG_SCHEMA(SC_GetPubInfo, (std::uint32_t, errorcode), (std::int32_t, EndDate), (std::int32_t, EncendTime),
          (std::uint8_t, NormalSortNo), (std::uint8_t, HighSortNo), (std::uint32_t, PubPoint),
          (std::uint32_t, DealCount), (std::uint32_t, OpenCount), (std::vector<PubCard>, CardsInfo),
          (std::uint8_t, GetEnc));
HG_SCHEMA(CS_PubDealCard);
HG_SCHEMA(SC_PubDealCard, (std::uint32_t, errorcode), (std::vector<PubCard>, CardsInfo));
HG_SCHEMA(CS_PubOpenCard, (std::uint32_t, Pos));
HG_SCHEMA(SC_PubOpenCard, (std::uint32_t, errorcode), (std::uint32_t, Pos), (PubCard, Card));

// Mysterious mine and its glaze cave.
HG_SCHEMA(SC_Gezi, (std::uint8_t, GeziType), (std::uint8_t, GeziImg), (std::uint8_t, GeziState));
HG_SCHEMA(CS_SMMine);
HG_SCHEMA(SC_SMMine, (std::uint32_t, errorcode), (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
          (std::uint32_t, DiggBuyCount), (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec),
          (std::uint32_t, AttackBuyCount), (std::uint32_t, CurrLayer), (std::vector<SC_Gezi>, MapData),
          (std::uint32_t, LiuliState));
HG_SCHEMA(CS_SMMineDigg, (std::uint8_t, Pos));
HG_SCHEMA(SC_SMMineDigg, (std::uint32_t, errorcode), (std::uint8_t, Pos), (SC_Gezi, Block));
HG_SCHEMA(CS_RefreshCount);
HG_SCHEMA(SC_RefreshCount, (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
          (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec));
HG_SCHEMA(CS_SMMineOpenBox, (std::uint8_t, Pos));
HG_SCHEMA(SC_SMMineOpenBox, (std::uint32_t, errorcode), (std::uint8_t, Pos), (SC_Gezi, Block));
HG_SCHEMA(CS_SMMineNextLayer, (std::uint8_t, Pos));
HG_SCHEMA(SC_SMMineNextLayer, (std::uint32_t, errorcode), (std::uint8_t, Pos), (SC_Gezi, Block));
HG_SCHEMA(CS_SMMineBuyCount, (std::uint8_t, BuyType), (std::uint32_t, BuyCount));
HG_SCHEMA(SC_SMMineBuyCount, (std::uint32_t, errorcode), (std::uint32_t, DiggBuyCount),
          (std::uint32_t, AttackBuyCount));
HG_SCHEMA(CS_SMMineBattle, (std::uint8_t, Pos));
HG_SCHEMA(SC_SMMineBattle, (std::uint32_t, errorcode), (std::uint8_t, Pos), (SC_Gezi, Block));
HG_SCHEMA(CS_LiuliEnter, (std::uint8_t, Pos));
HG_SCHEMA(SC_LiuliEnter, (std::uint32_t, errorcode), (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
          (std::uint32_t, DiggBuyCount), (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec),
          (std::uint32_t, AttackBuyCount), (std::uint32_t, CurrLayer), (std::vector<SC_Gezi>, MapData));
// Also the give-up request, sent under CS_LiulGiveUp: the schema of that name is never used.
HG_SCHEMA(CS_LiuliExit, (std::uint8_t, Pos));
HG_SCHEMA(SC_LiuliExit, (std::uint32_t, errorcode), (std::uint32_t, LiuliState),
          (std::vector<OneReward>, Rewards));
HG_SCHEMA(CS_LiuliDigg, (std::uint8_t, Pos));
HG_SCHEMA(SC_LiuliDigg, (std::uint32_t, errorcode), (std::uint8_t, Pos), (SC_Gezi, Block));
HG_SCHEMA(CS_LiuliRefreshCount);
HG_SCHEMA(SC_LiuliRefreshCount, (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
          (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec));
HG_SCHEMA(CS_LiuliOpenBox, (std::uint8_t, Pos));
HG_SCHEMA(SC_LiuliOpenBox, (std::uint32_t, errorcode), (std::uint8_t, Pos), (SC_Gezi, Block));
HG_SCHEMA(CS_LiuliBattle, (std::uint8_t, Pos));
HG_SCHEMA(SC_LiuliBattle, (std::uint32_t, errorcode), (std::uint8_t, Pos), (SC_Gezi, Block),
          (std::vector<OneReward>, Rewards));
HG_SCHEMA(CS_LiuliBuyCount, (std::uint8_t, BuyType), (std::uint32_t, BuyCount));
HG_SCHEMA(SC_LiuliBuyCount, (std::uint32_t, errorcode), (std::uint32_t, DiggBuyCount),
          (std::uint32_t, AttackBuyCount));
HG_SCHEMA(SC_LiulGiveUp, (std::uint32_t, errorcode), (std::uint32_t, LiuliState));

// One-diamond share lottery.
HG_SCHEMA(SC_PddGoods, (std::uint32_t, DefineId), (std::uint32_t, DefineParts), (std::uint32_t, NowParts),
          (std::string, PlayerName));
HG_SCHEMA(CS_PddMain);
HG_SCHEMA(SC_PddMain, (std::uint32_t, errorcode), (std::uint32_t, EndTime), (std::uint32_t, EncEndTime),
          (std::uint32_t, PddState), (std::vector<SC_PddGoods>, AllGoods));
HG_SCHEMA(CS_PddBuy, (std::uint32_t, BuyCount), (std::uint32_t, DefineId));
HG_SCHEMA(SC_PddBuy, (std::uint32_t, errorcode), (std::uint32_t, RealBuyCount));
HG_SCHEMA(CS_PddGetInfo, (std::string, PlayerId));
HG_SCHEMA(SC_PddGetInfo, (std::uint32_t, errorcode), (std::vector<SC_PddGoods>, AllGoods));
HG_SCHEMA(CS_PddGetBuyData);
HG_SCHEMA(SC_PddBuyData, (std::uint32_t, DefineId), (std::uint32_t, BuyCount));
HG_SCHEMA(SC_PddGetBuyData, (std::uint32_t, errorcode), (std::vector<SC_PddBuyData>, AllGoods));

// Zero-price gift.
HG_SCHEMA(SC_OpenZeroRewardUI, (std::vector<std::uint8_t>, canbuylist), (std::uint32_t, endtime));
HG_SCHEMA(CS_BuyZeroReward, (std::uint8_t, type));
HG_SCHEMA(SC_BuyZeroRewardRet, (std::uint8_t, errorcode), (std::vector<OneReward>, enclist));

// Seven-day diamond return.
HG_SCHEMA(SC_OpenSevenReturnUnbindUI, (std::uint8_t, open), (std::uint32_t, costUnbind),
          (std::uint8_t, isget), (std::uint32_t, endtime), (std::uint32_t, encendtime));
HG_SCHEMA(CS_GetSevenReward);
HG_SCHEMA(SC_GetSevenRewardRet, (std::uint8_t, errorcode));
HG_SCHEMA(SC_SynConsumeUnbindNum, (std::uint32_t, costUnbind));

// Cumulative spend.
HG_SCHEMA(CS_Open);
HG_SCHEMA(S2C_CalSpendGoodsList, (std::uint32_t, timecd), (std::uint8_t, curday), (std::uint8_t, standday),
          (std::uint8_t, retdays), (std::uint32_t, needprice), (std::uint8_t, getencstate));
HG_SCHEMA(CS_Supflag);
HG_SCHEMA(SC_Supflag, (std::uint8_t, state));
HG_SCHEMA(CS_GetEnc);
HG_SCHEMA(SC_GetEnc, (std::uint8_t, state));
HG_SCHEMA(C2S_Openflag);
HG_SCHEMA(S2C_CalSpendOpen, (std::uint8_t, state));

// Every schema of the module, in declaration order.
using CommonPacketRuinsSchemas = SchemaList<
    VoidBattleFieldPartner, VoidBattleFieldTarget, C2S_EntryVoidBattleField, S2C_VoidBattleFieldData,
    C2S_VoidBattleFieldChallenge, VoidBattleFieldAwardItem, S2C_VoidBattleFieldChallenge,
    C2S_VoidBattleFieldGetBoxReward, S2C_VoidBattleFieldGetBoxReward, C2S_VoidBattleFieldReset, PubCard,
    CS_GetPubInfo, SC_GetPubInfo, CS_PubDealCard, SC_PubDealCard, CS_PubOpenCard, SC_PubOpenCard, SC_Gezi,
    CS_SMMine, SC_SMMine, CS_SMMineDigg, SC_SMMineDigg, CS_RefreshCount, SC_RefreshCount, CS_SMMineOpenBox,
    SC_SMMineOpenBox, CS_SMMineNextLayer, SC_SMMineNextLayer, CS_SMMineBuyCount, SC_SMMineBuyCount,
    CS_SMMineBattle, SC_SMMineBattle, CS_LiuliEnter, SC_LiuliEnter, CS_LiuliExit, SC_LiuliExit, CS_LiuliDigg,
    SC_LiuliDigg, CS_LiuliRefreshCount, SC_LiuliRefreshCount, CS_LiuliOpenBox, SC_LiuliOpenBox,
    CS_LiuliBattle, SC_LiuliBattle, CS_LiuliBuyCount, SC_LiuliBuyCount, SC_LiulGiveUp, SC_PddGoods,
    CS_PddMain, SC_PddMain, CS_PddBuy, SC_PddBuy, CS_PddGetInfo, SC_PddGetInfo, CS_PddGetBuyData,
    SC_PddBuyData, SC_PddGetBuyData, SC_OpenZeroRewardUI, CS_BuyZeroReward, SC_BuyZeroRewardRet,
    SC_OpenSevenReturnUnbindUI, CS_GetSevenReward, SC_GetSevenRewardRet, SC_SynConsumeUnbindNum, CS_Open,
    S2C_CalSpendGoodsList, CS_Supflag, SC_Supflag, CS_GetEnc, SC_GetEnc, C2S_Openflag, S2C_CalSpendOpen>;

}  // namespace pkt
