#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the line-draw tower, the night fair, the privilege investment, the all-server recharge
// ranking and welfare, the sensitive-word check, the heart method, the GM shop, unlimited resources, the
// shared recharge and the online-time gifts.
namespace pkt {

// Line-draw tower.
HG_SCHEMA(CS_DrawLineMain);
HG_SCHEMA(Coordinate, (std::uint8_t, x), (std::uint8_t, y));
HG_SCHEMA(SC_DrawLineMainRet, (std::uint8_t, openflag), (std::vector<Coordinate>, point),
          (std::uint32_t, endtime), (std::vector<std::uint8_t>, rewardid));
HG_SCHEMA(CS_DrawLineBuy, (std::uint8_t, times));
HG_SCHEMA(SC_DrawLineBuyRet, (std::uint8_t, errorcode), (std::vector<Coordinate>, point),
          (std::vector<OneReward>, goods));
HG_SCHEMA(CS_DrawLineGetReward, (std::uint8_t, defineid));
HG_SCHEMA(SC_DrawLineGetRewardRet, (std::uint8_t, errorcode), (std::vector<OneReward>, goods));

// Night fair.
HG_SCHEMA(CS_NightFairMain);
HG_SCHEMA(NightFairBuyCount, (std::uint8_t, fairtype), (std::uint8_t, position), (std::uint32_t, count));
HG_SCHEMA(SC_NightFairMainRet, (bool, nightopen), (std::uint32_t, endtime),
          (std::vector<NightFairBuyCount>, buycounts));
HG_SCHEMA(CS_NightFairBuy, (std::uint8_t, fairtype), (std::uint8_t, position), (std::uint32_t, num));
HG_SCHEMA(SC_NightFairBuyRet, (std::uint8_t, retcode), (NightFairBuyCount, buycount));
HG_SCHEMA(CS_NightFairMix, (std::uint32_t, mixdefineid), (std::uint32_t, num));
HG_SCHEMA(SC_NightFairMixRet, (std::uint8_t, retcode), (std::vector<OneReward>, Rewards));
HG_SCHEMA(FairBuff, (std::uint32_t, defineid), (std::uint32_t, endtime));
HG_SCHEMA(SC_NightFairBuffRet, (std::vector<FairBuff>, fairbuffs));

// Privilege investment.
HG_SCHEMA(SC_NewPrivilegeInvestmentOpen, (std::uint8_t, openflag));
HG_SCHEMA(CS_NewPrivilegeInvestmentMain);
HG_SCHEMA(NewPrivilegeInvestmentState, (std::uint8_t, state), (std::uint8_t, curday));
HG_SCHEMA(SC_NewPrivilegeInvestmentMainRet, (std::uint8_t, openflag), (std::uint32_t, openday),
          (std::uint8_t, state5), (std::uint8_t, state8), (std::uint8_t, curday5), (std::uint8_t, curday8),
          (std::vector<NewPrivilegeInvestmentState>, vip5), (std::vector<NewPrivilegeInvestmentState>, vip8));
HG_SCHEMA(CS_NewPrivilegeActivate, (std::uint8_t, vip));
HG_SCHEMA(SC_NewPrivilegeActivate, (std::uint8_t, state), (std::uint8_t, vip));
HG_SCHEMA(CS_GetNewPrivilegeInvestmentReward, (std::uint8_t, vip), (std::uint8_t, day));
HG_SCHEMA(SC_GetNewPrivilegeInvestmentRewardRet, (std::uint8_t, state), (std::uint8_t, day),
          (std::uint8_t, vip));

// All-server recharge ranking.
HG_SCHEMA(CS_AllChargeRankMain);
HG_SCHEMA(AllChargeRankPlayerData, (std::uint32_t, rank), (std::uint32_t, chargescore),
          (std::uint32_t, serverid), (std::string, servername), (std::string, playername),
          (std::uint8_t, color), (std::uint32_t, icon), (std::uint8_t, viplevel), (std::string, playerid),
          (std::uint32_t, avatarbox));
HG_SCHEMA(SC_AllChargeRankMain, (std::uint8_t, errorcode), (std::int32_t, myscore), (std::int32_t, myrank),
          (std::vector<AllChargeRankPlayerData>, ranklist));

// Sensitive-word check.
HG_SCHEMA(CS_SensittiveWord, (std::string, msg));
HG_SCHEMA(SC_SensittiveWordRet, (std::string, msg));

// Heart method.
HG_SCHEMA(CS_HeartSystemMain, (std::string, defineid));
HG_SCHEMA(HeartsystemOnetype, (std::uint8_t, tp), (std::uint8_t, state), (std::uint32_t, endtime));
HG_SCHEMA(HearSystype, (std::uint16_t, onetypeid), (std::uint8_t, useing), (std::uint8_t, row));
HG_SCHEMA(SC_HeartSystemMainRet, (std::string, defineid), (std::uint32_t, uplevel),
          (std::uint32_t, breachlevel), (std::uint32_t, attrendtime), (std::vector<HearSystype>, threeattr),
          (std::vector<HeartsystemOnetype>, buytype));
HG_SCHEMA(CS_HeartSystemChange, (std::string, defineid), (std::vector<HearSystype>, threeattr));
HG_SCHEMA(SC_HeartSystemChangeRet, (std::uint8_t, errorcode), (std::uint32_t, attrendtime));
HG_SCHEMA(CS_HeartSystemUp, (std::string, defineid), (std::uint8_t, leveltype));
HG_SCHEMA(SC_HeartSystemUpRet, (std::uint8_t, leveltype), (std::string, defineid), (std::uint32_t, level),
          (std::uint8_t, errorcode), (std::vector<HearSystype>, typeid_));
HG_SCHEMA(CS_HeartSystemActOpen);
HG_SCHEMA(OneHeartSystemType, (std::uint8_t, onetype), (std::uint32_t, acttime));
HG_SCHEMA(SC_HeartSystemActOpenRet, (std::vector<OneHeartSystemType>, Allusetype));
HG_SCHEMA(CS_HeartSystemActivation, (std::uint32_t, activeid));
HG_SCHEMA(SC_HeartSystemActivationRet, (std::uint8_t, errorcode), (std::uint32_t, activeid),
          (std::uint32_t, acttime));
HG_SCHEMA(SC_ChargeOkHeartSys, (std::uint8_t, errorcode), (std::vector<HeartsystemOnetype>, buytype));
HG_SCHEMA(CS_HeartSystemClear, (std::vector<std::int16_t>, typeid_), (std::string, defineid));
HG_SCHEMA(SC_HeartSystemClearRet, (std::uint8_t, errorcode), (std::vector<HearSystype>, typeid_));
HG_SCHEMA(oneHearSysdata, (std::string, defineid), (std::vector<std::uint16_t>, onetypeid));
HG_SCHEMA(SC_HeartSystemAllData, (std::vector<oneHearSysdata>, alldata));

// All-server recharge welfare.
HG_SCHEMA(AllChargeWelfare, (std::uint8_t, id), (std::uint32_t, money), (std::uint32_t, count),
          (std::uint32_t, state));
HG_SCHEMA(CS_AllChargeWelfareMain);
HG_SCHEMA(SC_AllChargeWelfareMain, (std::uint8_t, errorcode), (std::uint32_t, endtime),
          (std::uint32_t, money), (std::vector<AllChargeWelfare>, chargeinfo));
HG_SCHEMA(CS_AllChargeReward, (std::uint8_t, id), (std::uint32_t, money));
HG_SCHEMA(SC_AllChargeReward, (std::uint8_t, errorcode), (std::uint8_t, id), (std::uint32_t, money),
          (std::vector<OneReward>, reward));

// GM shop.
HG_SCHEMA(CS_GMStoreMain);
HG_SCHEMA(SC_GMStoreMain, (std::uint8_t, errorcode));

// Unlimited resources.
HG_SCHEMA(CS_InfiniteUnbindMain);
HG_SCHEMA(SC_InfiniteUnbindMain, (bool, state));
HG_SCHEMA(CS_InfiniteUnbindGet);
HG_SCHEMA(CS_InfiniteShopMain);
HG_SCHEMA(SC_InfiniteShopMain, (bool, state), (std::uint32_t, chargecount));
HG_SCHEMA(SC_TopZdlMain, (std::uint32_t, endtime), (std::uint32_t, encendtime));

// Shared recharge.
HG_SCHEMA(CS_ShareCharge);
HG_SCHEMA(ShareChargeItem, (std::uint32_t, index), (std::uint8_t, state));
HG_SCHEMA(SC_ShareCharge, (std::uint8_t, errorcode), (std::uint8_t, VipState), (std::uint32_t, MyTodayMoney),
          (std::uint32_t, MyTodayRank), (std::uint32_t, AllTodayMoney),
          (std::vector<ShareChargeItem>, ShareList), (std::vector<ShareChargeItem>, VipList));
HG_SCHEMA(CS_ShareChargeOperate, (std::uint32_t, index));
HG_SCHEMA(SC_ShareChargeOperate, (std::uint8_t, errorcode));
HG_SCHEMA(CS_ShareChargeRank);
HG_SCHEMA(ShareChargeRankOne, (std::uint8_t, rank), (std::uint32_t, icon), (std::string, name),
          (std::uint32_t, money), (std::uint32_t, level), (std::string, ServerName), (std::string, FacName));
HG_SCHEMA(SC_ShareChargeRank, (std::vector<ShareChargeRankOne>, Top3Rank), (std::uint32_t, MyTodayMoney),
          (std::uint32_t, MyRank), (std::uint32_t, Top50Money));

// Online-time gifts.
HG_SCHEMA(CS_OnlineReward);
HG_SCHEMA(SC_OnlineReward, (std::uint8_t, errorcode), (std::uint32_t, OnlineSec),
          (std::vector<std::uint32_t>, GetList));
HG_SCHEMA(CS_OnlineRewardGet, (std::uint32_t, index));
HG_SCHEMA(SC_OnlineRewardGet, (std::uint8_t, errorcode));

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
