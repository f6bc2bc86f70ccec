#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the line-draw tower, the night fair, the privilege investment, the all-server recharge
// ranking and welfare, the sensitive-word check, the heart method, the GM shop, unlimited resources, the
// shared recharge and the online-time gifts.
namespace pkt {

// Line-draw tower.
HG_MESSAGE(CS_DrawLineMain, ClientToServer, 973);
HG_SCHEMA(Coordinate, (std::uint8_t, x), (std::uint8_t, y));
HG_MESSAGE(SC_DrawLineMainRet, ServerToClient, 974, (std::uint8_t, openflag),
           (std::vector<Coordinate>, point), (std::uint32_t, endtime), (std::vector<std::uint8_t>, rewardid));
HG_MESSAGE(CS_DrawLineBuy, ClientToServer, 975, (std::uint8_t, times));
HG_MESSAGE(SC_DrawLineBuyRet, ServerToClient, 976, (std::uint8_t, errorcode),
           (std::vector<Coordinate>, point), (std::vector<OneReward>, goods));
HG_MESSAGE(CS_DrawLineGetReward, ClientToServer, 977, (std::uint8_t, defineid));
HG_MESSAGE(SC_DrawLineGetRewardRet, ServerToClient, 978, (std::uint8_t, errorcode),
           (std::vector<OneReward>, goods));

// Night fair.
HG_MESSAGE(CS_NightFairMain, ClientToServer, 979);
HG_SCHEMA(NightFairBuyCount, (std::uint8_t, fairtype), (std::uint8_t, position), (std::uint32_t, count));
HG_MESSAGE(SC_NightFairMainRet, ServerToClient, 980, (bool, nightopen), (std::uint32_t, endtime),
           (std::vector<NightFairBuyCount>, buycounts));
HG_MESSAGE(CS_NightFairBuy, ClientToServer, 981, (std::uint8_t, fairtype), (std::uint8_t, position),
           (std::uint32_t, num));
HG_MESSAGE(SC_NightFairBuyRet, ServerToClient, 982, (std::uint8_t, retcode), (NightFairBuyCount, buycount));
HG_MESSAGE(CS_NightFairMix, ClientToServer, 983, (std::uint32_t, mixdefineid), (std::uint32_t, num));
HG_MESSAGE(SC_NightFairMixRet, ServerToClient, 984, (std::uint8_t, retcode),
           (std::vector<OneReward>, Rewards));
HG_SCHEMA(FairBuff, (std::uint32_t, defineid), (std::uint32_t, endtime));
HG_MESSAGE(SC_NightFairBuffRet, ServerToClient, 985, (std::vector<FairBuff>, fairbuffs));

// Privilege investment.
HG_MESSAGE(SC_NewPrivilegeInvestmentOpen, ServerToClient, 986, (std::uint8_t, openflag));
HG_MESSAGE(CS_NewPrivilegeInvestmentMain, ClientToServer, 987);
HG_SCHEMA(NewPrivilegeInvestmentState, (std::uint8_t, state), (std::uint8_t, curday));
HG_MESSAGE(SC_NewPrivilegeInvestmentMainRet, ServerToClient, 988, (std::uint8_t, openflag),
           (std::uint32_t, openday), (std::uint8_t, state5), (std::uint8_t, state8), (std::uint8_t, curday5),
           (std::uint8_t, curday8), (std::vector<NewPrivilegeInvestmentState>, vip5),
           (std::vector<NewPrivilegeInvestmentState>, vip8));
HG_MESSAGE(CS_NewPrivilegeActivate, ClientToServer, 989, (std::uint8_t, vip));
HG_MESSAGE(SC_NewPrivilegeActivate, ServerToClient, 990, (std::uint8_t, state), (std::uint8_t, vip));
HG_MESSAGE(CS_GetNewPrivilegeInvestmentReward, ClientToServer, 991, (std::uint8_t, vip), (std::uint8_t, day));
HG_MESSAGE(SC_GetNewPrivilegeInvestmentRewardRet, ServerToClient, 992, (std::uint8_t, state),
           (std::uint8_t, day), (std::uint8_t, vip));

// All-server recharge ranking.
HG_MESSAGE(CS_AllChargeRankMain, ClientToServer, 993);
HG_SCHEMA(AllChargeRankPlayerData, (std::uint32_t, rank), (std::uint32_t, chargescore),
          (std::uint32_t, serverid), (std::string, servername), (std::string, playername),
          (std::uint8_t, color), (std::uint32_t, icon), (std::uint8_t, viplevel), (std::string, playerid),
          (std::uint32_t, avatarbox));
HG_MESSAGE(SC_AllChargeRankMain, ServerToClient, 994, (std::uint8_t, errorcode), (std::int32_t, myscore),
           (std::int32_t, myrank), (std::vector<AllChargeRankPlayerData>, ranklist));

// Sensitive-word check.
HG_MESSAGE(CS_SensittiveWord, ClientToServer, 995, (std::string, msg));
HG_MESSAGE(SC_SensittiveWordRet, ServerToClient, 996, (std::string, msg));

// Heart method.
HG_MESSAGE(CS_HeartSystemMain, ClientToServer, 997, (std::string, defineid));
HG_SCHEMA(HeartsystemOnetype, (std::uint8_t, tp), (std::uint8_t, state), (std::uint32_t, endtime));
HG_SCHEMA(HearSystype, (std::uint16_t, onetypeid), (std::uint8_t, useing), (std::uint8_t, row));
HG_MESSAGE(SC_HeartSystemMainRet, ServerToClient, 998, (std::string, defineid), (std::uint32_t, uplevel),
           (std::uint32_t, breachlevel), (std::uint32_t, attrendtime), (std::vector<HearSystype>, threeattr),
           (std::vector<HeartsystemOnetype>, buytype));
HG_MESSAGE(CS_HeartSystemChange, ClientToServer, 999, (std::string, defineid),
           (std::vector<HearSystype>, threeattr));
HG_MESSAGE(SC_HeartSystemChangeRet, ServerToClient, 1000, (std::uint8_t, errorcode),
           (std::uint32_t, attrendtime));
HG_MESSAGE(CS_HeartSystemUp, ClientToServer, 1001, (std::string, defineid), (std::uint8_t, leveltype));
HG_MESSAGE(SC_HeartSystemUpRet, ServerToClient, 1002, (std::uint8_t, leveltype), (std::string, defineid),
           (std::uint32_t, level), (std::uint8_t, errorcode), (std::vector<HearSystype>, typeid_));
HG_MESSAGE(CS_HeartSystemActOpen, ClientToServer, 1003);
HG_SCHEMA(OneHeartSystemType, (std::uint8_t, onetype), (std::uint32_t, acttime));
HG_MESSAGE(SC_HeartSystemActOpenRet, ServerToClient, 1004, (std::vector<OneHeartSystemType>, Allusetype));
HG_MESSAGE(CS_HeartSystemActivation, ClientToServer, 1005, (std::uint32_t, activeid));
HG_MESSAGE(SC_HeartSystemActivationRet, ServerToClient, 1006, (std::uint8_t, errorcode),
           (std::uint32_t, activeid), (std::uint32_t, acttime));
HG_MESSAGE(SC_ChargeOkHeartSys, ServerToClient, 1007, (std::uint8_t, errorcode),
           (std::vector<HeartsystemOnetype>, buytype));
HG_MESSAGE(CS_HeartSystemClear, ClientToServer, 1008, (std::vector<std::int16_t>, typeid_),
           (std::string, defineid));
HG_MESSAGE(SC_HeartSystemClearRet, ServerToClient, 1009, (std::uint8_t, errorcode),
           (std::vector<HearSystype>, typeid_));
HG_SCHEMA(oneHearSysdata, (std::string, defineid), (std::vector<std::uint16_t>, onetypeid));
HG_MESSAGE(SC_HeartSystemAllData, ServerToClient, 1010, (std::vector<oneHearSysdata>, alldata));

// All-server recharge welfare.
HG_SCHEMA(AllChargeWelfare, (std::uint8_t, id), (std::uint32_t, money), (std::uint32_t, count),
          (std::uint32_t, state));
HG_MESSAGE(CS_AllChargeWelfareMain, ClientToServer, 1011);
HG_MESSAGE(SC_AllChargeWelfareMain, ServerToClient, 1012, (std::uint8_t, errorcode), (std::uint32_t, endtime),
           (std::uint32_t, money), (std::vector<AllChargeWelfare>, chargeinfo));
HG_MESSAGE(CS_AllChargeReward, ClientToServer, 1013, (std::uint8_t, id), (std::uint32_t, money));
HG_MESSAGE(SC_AllChargeReward, ServerToClient, 1014, (std::uint8_t, errorcode), (std::uint8_t, id),
           (std::uint32_t, money), (std::vector<OneReward>, reward));

// GM shop.
HG_MESSAGE(CS_GMStoreMain, ClientToServer, 1015);
HG_MESSAGE(SC_GMStoreMain, ServerToClient, 1016, (std::uint8_t, errorcode));

// Unlimited resources.
HG_MESSAGE(CS_InfiniteUnbindMain, ClientToServer, 1017);
HG_MESSAGE(SC_InfiniteUnbindMain, ServerToClient, 1018, (bool, state));
HG_MESSAGE(CS_InfiniteUnbindGet, ClientToServer, 1019);
HG_MESSAGE(CS_InfiniteShopMain, ClientToServer, 1790);
HG_MESSAGE(SC_InfiniteShopMain, ServerToClient, 1791, (bool, state), (std::uint32_t, chargecount));
HG_MESSAGE(SC_TopZdlMain, ServerToClient, 1020, (std::uint32_t, endtime), (std::uint32_t, encendtime));

// Shared recharge.
HG_MESSAGE(CS_ShareCharge, ClientToServer, 1021);
HG_SCHEMA(ShareChargeItem, (std::uint32_t, index), (std::uint8_t, state));
HG_MESSAGE(SC_ShareCharge, ServerToClient, 1022, (std::uint8_t, errorcode), (std::uint8_t, VipState),
           (std::uint32_t, MyTodayMoney), (std::uint32_t, MyTodayRank), (std::uint32_t, AllTodayMoney),
           (std::vector<ShareChargeItem>, ShareList), (std::vector<ShareChargeItem>, VipList));
HG_MESSAGE(CS_ShareChargeOperate, ClientToServer, 1023, (std::uint32_t, index));
HG_MESSAGE(SC_ShareChargeOperate, ServerToClient, 1024, (std::uint8_t, errorcode));
HG_MESSAGE(CS_ShareChargeRank, ClientToServer, 1025);
HG_SCHEMA(ShareChargeRankOne, (std::uint8_t, rank), (std::uint32_t, icon), (std::string, name),
          (std::uint32_t, money), (std::uint32_t, level), (std::string, ServerName), (std::string, FacName));
HG_MESSAGE(SC_ShareChargeRank, ServerToClient, 1026, (std::vector<ShareChargeRankOne>, Top3Rank),
           (std::uint32_t, MyTodayMoney), (std::uint32_t, MyRank), (std::uint32_t, Top50Money));

// Online-time gifts.
HG_MESSAGE(CS_OnlineReward, ClientToServer, 1027);
HG_MESSAGE(SC_OnlineReward, ServerToClient, 1028, (std::uint8_t, errorcode), (std::uint32_t, OnlineSec),
           (std::vector<std::uint32_t>, GetList));
HG_MESSAGE(CS_OnlineRewardGet, ClientToServer, 1029, (std::uint32_t, index));
HG_MESSAGE(SC_OnlineRewardGet, ServerToClient, 1030, (std::uint8_t, errorcode));

// Every schema of the module, in declaration order.
using CommonPacketNightFairSchemas = SchemaList<
    CS_DrawLineMain, Coordinate, SC_DrawLineMainRet, CS_DrawLineBuy, SC_DrawLineBuyRet, CS_DrawLineGetReward,
    SC_DrawLineGetRewardRet, CS_NightFairMain, NightFairBuyCount, SC_NightFairMainRet, CS_NightFairBuy,
    SC_NightFairBuyRet, CS_NightFairMix, SC_NightFairMixRet, FairBuff, SC_NightFairBuffRet,
    SC_NewPrivilegeInvestmentOpen, CS_NewPrivilegeInvestmentMain, NewPrivilegeInvestmentState,
    SC_NewPrivilegeInvestmentMainRet, CS_NewPrivilegeActivate, SC_NewPrivilegeActivate,
    CS_GetNewPrivilegeInvestmentReward, SC_GetNewPrivilegeInvestmentRewardRet, CS_AllChargeRankMain,
    AllChargeRankPlayerData, SC_AllChargeRankMain, CS_SensittiveWord, SC_SensittiveWordRet,
    CS_HeartSystemMain, HeartsystemOnetype, HearSystype, SC_HeartSystemMainRet, CS_HeartSystemChange,
    SC_HeartSystemChangeRet, CS_HeartSystemUp, SC_HeartSystemUpRet, CS_HeartSystemActOpen, OneHeartSystemType,
    SC_HeartSystemActOpenRet, CS_HeartSystemActivation, SC_HeartSystemActivationRet, SC_ChargeOkHeartSys,
    CS_HeartSystemClear, SC_HeartSystemClearRet, oneHearSysdata, SC_HeartSystemAllData, AllChargeWelfare,
    CS_AllChargeWelfareMain, SC_AllChargeWelfareMain, CS_AllChargeReward, SC_AllChargeReward, CS_GMStoreMain,
    SC_GMStoreMain, CS_InfiniteUnbindMain, SC_InfiniteUnbindMain, CS_InfiniteUnbindGet, CS_InfiniteShopMain,
    SC_InfiniteShopMain, SC_TopZdlMain, CS_ShareCharge, ShareChargeItem, SC_ShareCharge,
    CS_ShareChargeOperate, SC_ShareChargeOperate, CS_ShareChargeRank, ShareChargeRankOne, SC_ShareChargeRank,
    CS_OnlineReward, SC_OnlineReward, CS_OnlineRewardGet, SC_OnlineRewardGet>;

}  // namespace pkt
