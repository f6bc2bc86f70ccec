#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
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
HG_MESSAGE(C2S_EntryVoidBattleField, ClientToServer, 712);
HG_MESSAGE(S2C_VoidBattleFieldData, ServerToClient, 713, (std::uint32_t, ResetTime),
           (std::uint32_t, ResetCount), (std::uint32_t, PayResetCount), (std::uint32_t, CycleTime),
           (std::uint32_t, HighestScore), (std::uint32_t, CurScore), (std::uint32_t, BattleCount),
           (std::uint8_t, BoxRewardCount), (std::vector<VoidBattleFieldTarget>, Target));
HG_MESSAGE(C2S_VoidBattleFieldChallenge, ClientToServer, 714, (std::uint32_t, TargetID));
HG_SCHEMA(VoidBattleFieldAwardItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(S2C_VoidBattleFieldChallenge, ServerToClient, 715, (std::uint32_t, TargetID),
           (std::uint32_t, RetCode), (std::uint32_t, WinFlag), (std::uint32_t, TotalScore),
           (std::uint32_t, BaseScore), (std::vector<VoidBattleFieldAwardItem>, Award));
HG_MESSAGE(C2S_VoidBattleFieldGetBoxReward, ClientToServer, 716);
HG_MESSAGE(S2C_VoidBattleFieldGetBoxReward, ServerToClient, 717, (std::uint8_t, BoxRewardCount),
           (std::vector<VoidBattleFieldAwardItem>, Award));
HG_MESSAGE(C2S_VoidBattleFieldReset, ClientToServer, 718);

// Pub card game.
HG_SCHEMA(PubCard, (std::uint32_t, CardState), (std::vector<OneReward>, Card));
HG_MESSAGE(CS_GetPubInfo, ClientToServer, 719);
HG_MESSAGE(SC_GetPubInfo, ServerToClient, 720, (std::uint32_t, errorcode), (std::int32_t, EndDate),
           (std::int32_t, EncendTime), (std::uint8_t, NormalSortNo), (std::uint8_t, HighSortNo),
           (std::uint32_t, PubPoint), (std::uint32_t, DealCount), (std::uint32_t, OpenCount),
           (std::vector<PubCard>, CardsInfo), (std::uint8_t, GetEnc));
HG_MESSAGE(CS_PubDealCard, ClientToServer, 721);
HG_MESSAGE(SC_PubDealCard, ServerToClient, 722, (std::uint32_t, errorcode),
           (std::vector<PubCard>, CardsInfo));
HG_MESSAGE(CS_PubOpenCard, ClientToServer, 723, (std::uint32_t, Pos));
HG_MESSAGE(SC_PubOpenCard, ServerToClient, 724, (std::uint32_t, errorcode), (std::uint32_t, Pos),
           (PubCard, Card));

// Mysterious mine and its glaze cave.
HG_SCHEMA(SC_Gezi, (std::uint8_t, GeziType), (std::uint8_t, GeziImg), (std::uint8_t, GeziState));
HG_MESSAGE(CS_SMMine, ClientToServer, 725);
HG_MESSAGE(SC_SMMine, ServerToClient, 726, (std::uint32_t, errorcode), (std::uint32_t, DiggLastNum),
           (std::uint32_t, DiggSec), (std::uint32_t, DiggBuyCount), (std::uint32_t, AttackLastNum),
           (std::uint32_t, AttackSec), (std::uint32_t, AttackBuyCount), (std::uint32_t, CurrLayer),
           (std::vector<SC_Gezi>, MapData), (std::uint32_t, LiuliState));
HG_MESSAGE(CS_SMMineDigg, ClientToServer, 727, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineDigg, ServerToClient, 728, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_RefreshCount, ClientToServer, 729);
HG_MESSAGE(SC_RefreshCount, ServerToClient, 730, (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
           (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec));
HG_MESSAGE(CS_SMMineOpenBox, ClientToServer, 731, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineOpenBox, ServerToClient, 732, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_SMMineNextLayer, ClientToServer, 733, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineNextLayer, ServerToClient, 734, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_SMMineBuyCount, ClientToServer, 735, (std::uint8_t, BuyType), (std::uint32_t, BuyCount));
HG_MESSAGE(SC_SMMineBuyCount, ServerToClient, 736, (std::uint32_t, errorcode), (std::uint32_t, DiggBuyCount),
           (std::uint32_t, AttackBuyCount));
HG_MESSAGE(CS_SMMineBattle, ClientToServer, 737, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineBattle, ServerToClient, 738, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_LiuliEnter, ClientToServer, 739, (std::uint8_t, Pos));
HG_MESSAGE(SC_LiuliEnter, ServerToClient, 740, (std::uint32_t, errorcode), (std::uint32_t, DiggLastNum),
           (std::uint32_t, DiggSec), (std::uint32_t, DiggBuyCount), (std::uint32_t, AttackLastNum),
           (std::uint32_t, AttackSec), (std::uint32_t, AttackBuyCount), (std::uint32_t, CurrLayer),
           (std::vector<SC_Gezi>, MapData));
// Also the give-up request, sent under CS_LiulGiveUp: the schema of that name is never used.
HG_SCHEMA(CS_LiuliExit, (std::uint8_t, Pos));
HG_ROUTES(CS_LiuliExit, (ClientToServer, CS_LiuliExit, 741), (ClientToServer, CS_LiulGiveUp, 742));
HG_MESSAGE(SC_LiuliExit, ServerToClient, 743, (std::uint32_t, errorcode), (std::uint32_t, LiuliState),
           (std::vector<OneReward>, Rewards));
HG_MESSAGE(CS_LiuliDigg, ClientToServer, 744, (std::uint8_t, Pos));
HG_MESSAGE(SC_LiuliDigg, ServerToClient, 745, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_LiuliRefreshCount, ClientToServer, 746);
HG_MESSAGE(SC_LiuliRefreshCount, ServerToClient, 747, (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
           (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec));
HG_MESSAGE(CS_LiuliOpenBox, ClientToServer, 748, (std::uint8_t, Pos));
HG_MESSAGE(SC_LiuliOpenBox, ServerToClient, 749, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_LiuliBattle, ClientToServer, 750, (std::uint8_t, Pos));
HG_MESSAGE(SC_LiuliBattle, ServerToClient, 751, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block), (std::vector<OneReward>, Rewards));
HG_MESSAGE(CS_LiuliBuyCount, ClientToServer, 752, (std::uint8_t, BuyType), (std::uint32_t, BuyCount));
HG_MESSAGE(SC_LiuliBuyCount, ServerToClient, 753, (std::uint32_t, errorcode), (std::uint32_t, DiggBuyCount),
           (std::uint32_t, AttackBuyCount));
HG_MESSAGE(SC_LiulGiveUp, ServerToClient, 754, (std::uint32_t, errorcode), (std::uint32_t, LiuliState));

// One-diamond share lottery.
HG_SCHEMA(SC_PddGoods, (std::uint32_t, DefineId), (std::uint32_t, DefineParts), (std::uint32_t, NowParts),
          (std::string, PlayerName));
HG_MESSAGE(CS_PddMain, ClientToServer, 755);
HG_MESSAGE(SC_PddMain, ServerToClient, 756, (std::uint32_t, errorcode), (std::uint32_t, EndTime),
           (std::uint32_t, EncEndTime), (std::uint32_t, PddState), (std::vector<SC_PddGoods>, AllGoods));
HG_MESSAGE(CS_PddBuy, ClientToServer, 757, (std::uint32_t, BuyCount), (std::uint32_t, DefineId));
HG_MESSAGE(SC_PddBuy, ServerToClient, 758, (std::uint32_t, errorcode), (std::uint32_t, RealBuyCount));
HG_MESSAGE(CS_PddGetInfo, ClientToServer, 759, (std::string, PlayerId));
HG_MESSAGE(SC_PddGetInfo, ServerToClient, 760, (std::uint32_t, errorcode),
           (std::vector<SC_PddGoods>, AllGoods));
HG_MESSAGE(CS_PddGetBuyData, ClientToServer, 761);
HG_SCHEMA(SC_PddBuyData, (std::uint32_t, DefineId), (std::uint32_t, BuyCount));
HG_MESSAGE(SC_PddGetBuyData, ServerToClient, 762, (std::uint32_t, errorcode),
           (std::vector<SC_PddBuyData>, AllGoods));

// Zero-price gift.
HG_MESSAGE(SC_OpenZeroRewardUI, ServerToClient, 763, (std::vector<std::uint8_t>, canbuylist),
           (std::uint32_t, endtime));
HG_MESSAGE(CS_BuyZeroReward, ClientToServer, 764, (std::uint8_t, type));
HG_MESSAGE(SC_BuyZeroRewardRet, ServerToClient, 765, (std::uint8_t, errorcode),
           (std::vector<OneReward>, enclist));

// Seven-day diamond return.
HG_MESSAGE(SC_OpenSevenReturnUnbindUI, ServerToClient, 766, (std::uint8_t, open), (std::uint32_t, costUnbind),
           (std::uint8_t, isget), (std::uint32_t, endtime), (std::uint32_t, encendtime));
HG_MESSAGE(CS_GetSevenReward, ClientToServer, 767);
HG_MESSAGE(SC_GetSevenRewardRet, ServerToClient, 768, (std::uint8_t, errorcode));
HG_MESSAGE(SC_SynConsumeUnbindNum, ServerToClient, 769, (std::uint32_t, costUnbind));

// Cumulative spend.
HG_MESSAGE(CS_Open, ClientToServer, 770);
HG_MESSAGE(S2C_CalSpendGoodsList, ServerToClient, 771, (std::uint32_t, timecd), (std::uint8_t, curday),
           (std::uint8_t, standday), (std::uint8_t, retdays), (std::uint32_t, needprice),
           (std::uint8_t, getencstate));
HG_MESSAGE(CS_Supflag, ClientToServer, 772);
HG_MESSAGE(SC_Supflag, ServerToClient, 773, (std::uint8_t, state));
HG_MESSAGE(CS_GetEnc, ClientToServer, 774);
HG_MESSAGE(SC_GetEnc, ServerToClient, 775, (std::uint8_t, state));
HG_MESSAGE(C2S_Openflag, ClientToServer, 776);
HG_MESSAGE(S2C_CalSpendOpen, ServerToClient, 777, (std::uint8_t, state));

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
