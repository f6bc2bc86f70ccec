#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the activity centre, festival and lucky-draw pages, sign-in, fund, VIP gifts, month
// cards, sharing, the guide, payment orders and account notices.
namespace pkt {

// Activity centre, festival and lucky-draw page data.
HG_SCHEMA(ActivityListItem, (std::uint32_t, no), (std::uint32_t, param), (std::vector<OneReward>, reward),
          (std::uint32_t, show), (std::uint8_t, limit), (std::uint32_t, total), (std::uint32_t, left),
          (std::uint8_t, gettype), (std::uint8_t, exchange), (std::uint32_t, discount));
HG_SCHEMA(SC_ActivityOneItem, (std::uint32_t, id), (std::uint32_t, avttype), (ActivityListItem, item));
HG_SCHEMA(ActivityOneItem, (std::uint32_t, id), (std::string, name), (std::uint32_t, icon),
          (std::string, title), (std::string, desc), (std::uint32_t, endtime), (std::uint32_t, encendtime),
          (std::uint32_t, jump), (std::vector<ActivityListItem>, listitem), (std::uint32_t, avttype),
          (std::uint32_t, liststrid), (std::uint8_t, newicon));
HG_SCHEMA(FestivalListItem, (std::uint32_t, jump), (std::uint32_t, avttype), (std::uint32_t, liststrid),
          (std::uint32_t, rate), (std::uint32_t, id), (ActivityListItem, avtlistitem));
HG_SCHEMA(FestivalOneAvt, (std::uint8_t, tabno), (std::uint32_t, order),
          (std::vector<FestivalListItem>, onelistitem));
HG_SCHEMA(FestivalItem, (std::uint32_t, id), (std::string, name), (std::uint32_t, starttime),
          (std::uint32_t, endtime), (std::uint32_t, desc), (std::vector<std::string>, tabnamelist),
          (std::uint32_t, exchangestart), (std::uint32_t, exchangeend), (std::uint32_t, facepic),
          (std::uint32_t, namepic), (std::vector<FestivalOneAvt>, listitem));
HG_SCHEMA(SC_ActivityDataList, (std::vector<ActivityOneItem>, activitylist));
HG_SCHEMA(SC_FestivalDataList, (std::vector<FestivalItem>, festivallist));
HG_SCHEMA(CS_FestivalDataList);
HG_SCHEMA(CS_LianChongYuLan, (std::uint32_t, id), (std::uint32_t, no));
// Arrives under SC_LianChongGetYuLan.
HG_SCHEMA(SC_LianChongYuLanResult, (std::uint32_t, id), (std::uint32_t, no), (std::uint32_t, param),
          (std::uint32_t, rate), (std::vector<OneReward>, reward));
HG_SCHEMA(CS_LuckyDrawDataList);
HG_SCHEMA(LuckyEncOne, (std::uint8_t, enctype), (std::uint32_t, id), (std::uint32_t, num),
          (std::uint32_t, rate), (std::uint8_t, record));
HG_SCHEMA(LuckyDrawPage, (std::string, name), (std::string, csb), (std::uint32_t, avtid),
          (std::uint32_t, luckyitem), (std::vector<LuckyEncOne>, luckyenclist));
HG_SCHEMA(LuckyDrawIcon, (std::uint32_t, id), (std::uint32_t, starttime), (std::uint32_t, endtime),
          (std::vector<LuckyDrawPage>, listpage), (std::vector<FestivalOneAvt>, listitem));
HG_SCHEMA(SC_LuckyDrawDataList, (std::vector<LuckyDrawIcon>, listicon));
HG_SCHEMA(SC_ActivityDataOne, (ActivityOneItem, activity), (std::uint8_t, flag));

// Sign-in.
HG_SCHEMA(SignOneData, (std::uint8_t, signtype), (std::uint8_t, alreaydtimes), (std::uint8_t, curtimes));
HG_SCHEMA(SC_SignData, (std::vector<SignOneData>, list), (std::uint8_t, charge), (std::uint8_t, signtimes));
HG_SCHEMA(CS_SignUp, (std::uint8_t, signtype), (std::uint8_t, alreaydtimes), (std::uint8_t, curtimes));
HG_SCHEMA(CS_SignUpItem);
HG_SCHEMA(SC_SignUpOk, (std::uint32_t, errorcode), (std::uint8_t, signtype), (std::uint8_t, encid));

// Fund.
HG_SCHEMA(SC_FundInfo, (std::uint32_t, buycount), (std::uint8_t, canbuy));
HG_SCHEMA(CS_FundBuy);
HG_SCHEMA(SC_FundBuyRet, (std::uint32_t, errorcode));
HG_SCHEMA(CS_FundBack, (std::uint32_t, defineid));
HG_SCHEMA(SC_FundBackRet, (std::uint32_t, errorcode), (std::uint32_t, defineid));
HG_SCHEMA(CS_FundReward, (std::uint32_t, defineid));
HG_SCHEMA(SC_FundRewardRet, (std::uint32_t, errorcode), (std::uint32_t, defineid));

// VIP gifts.
HG_SCHEMA(SC_ActivityVipEnc, (std::vector<std::uint8_t>, daybuylist),
          (std::vector<std::uint8_t>, weekbuylist), (std::uint32_t, weekresettime),
          (std::uint8_t, yesterdayvip), (std::uint8_t, lastweekvip));
HG_SCHEMA(CS_GetActivityVipEnc, (std::uint32_t, enctype), (std::uint8_t, level));
HG_SCHEMA(CS_ActivityGetEnc, (std::uint32_t, avtid), (std::uint32_t, no), (std::uint32_t, encno),
          (std::int32_t, num), (std::uint8_t, flag));
HG_SCHEMA(SC_ActivityGetEncRet, (std::uint32_t, avtid), (std::uint32_t, no), (std::int32_t, encno),
          (std::int32_t, num), (std::uint8_t, flag));

// Month cards.
HG_SCHEMA(YueKaZhouKa, (std::uint8_t, left), (std::uint8_t, get), (std::uint8_t, enctype));
HG_SCHEMA(SC_ActivityYueKa, (std::vector<YueKaZhouKa>, list));
HG_SCHEMA(CS_ActivityYueKaGetEnc, (std::uint8_t, enctype));

// First-recharge data.
HG_SCHEMA(ItemData, (std::string, goodsname), (std::uint32_t, data));
HG_SCHEMA(SC_ShouChongData, (std::vector<std::string>, alreadyget), (std::vector<std::string>, get),
          (std::vector<ItemData>, endtime), (std::vector<ItemData>, batch));
HG_SCHEMA(CS_ShouChongGetEnc, (std::string, mcode), (std::string, goodsname));

// Five-star rating.
HG_SCHEMA(S2C_FiveStarRate, (std::uint8_t, Get), (std::uint8_t, Jump));
HG_SCHEMA(C2S_FiveStarRateTrigger);
HG_SCHEMA(C2S_FiveStarRateGetEnc);
HG_SCHEMA(C2S_FiveStarRateJump);

// Gift codes.
HG_SCHEMA(CS_LiPinMaGetEnc, (std::string, code), (std::string, accepttag));

// Activity refresh.
HG_SCHEMA(CS_ActivityDataList, (std::uint32_t, avtid), (std::uint8_t, flag));
HG_SCHEMA(SC_ActivityUpdate, (std::uint32_t, avtid), (std::uint8_t, flag));

// Sharing.
HG_SCHEMA(CS_FenXiangData);
HG_SCHEMA(SC_FenXiangData, (std::vector<std::uint32_t>, alreadyget), (std::vector<std::uint32_t>, get));
HG_SCHEMA(CS_FenXiang, (std::uint32_t, id));
HG_SCHEMA(SC_FenXiang, (std::uint32_t, id), (std::string, code));
HG_SCHEMA(CS_FenXiangGetEnc, (std::uint32_t, id), (std::string, code));

// VIP shop gifts.
HG_SCHEMA(CS_StoreBuyVipEnc, (std::uint8_t, level));
HG_SCHEMA(SC_StoreBuyVipEncOk, (std::uint8_t, level));
HG_SCHEMA(SC_StoreBuyVipData, (std::vector<std::uint32_t>, list));

// New-player guide.
HG_SCHEMA(CS_SkipGuideData);
HG_SCHEMA(SC_InitGuideData, (std::vector<std::uint32_t>, list));
HG_SCHEMA(CS_ChangeGuideData, (std::uint32_t, pos));

// Level-up and numeric attributes.
HG_SCHEMA(SC_LevelUp, (std::uint32_t, level), (std::uint32_t, optime));
HG_SCHEMA(SC_PlayerNumericAttr, (std::uint32_t, Enum), (std::uint32_t, Value));

// Payment orders.
HG_SCHEMA(SC_ApplyMkOrderReq, (std::string, order), (std::string, serial), (std::vector<std::string>, args));
HG_SCHEMA(SC_ZrkOrderRePay, (std::string, order), (std::string, serial), (std::string, productid),
          (std::string, worth_money), (std::vector<std::string>, args));
HG_SCHEMA(CS_ZrkDelOrder);

// Battle replay.
HG_SCHEMA(CS_BattleReplay);

// Login ban notice.
HG_SCHEMA(SC_ForbidLogin, (std::string, TipMsg));

// Seven-day power ranking.
HG_SCHEMA(CS_Day7ZdlGetList);
HG_SCHEMA(CS_Day7ZdlGetRewards);
HG_SCHEMA(OneDay7Zdl, (std::uint8_t, rank), (std::string, playerId), (double, zdl), (std::uint32_t, icon),
          (std::string, name), (std::string, faction), (std::uint32_t, level), (std::uint32_t, color));
HG_SCHEMA(SC_Day7ZdlGetListRet, (std::uint8_t, errorcode), (std::vector<OneDay7Zdl>, list));
HG_SCHEMA(SC_Day7ZdlGetRewardsRet, (std::uint8_t, errorcode), (std::uint16_t, getid));

// Referral binding.
HG_SCHEMA(CS_TGTryBind, (std::string, playerid));
HG_SCHEMA(SC_TGTryBind, (std::string, servername), (std::string, playername));
HG_SCHEMA(CS_TGBind, (std::string, playerid));
HG_SCHEMA(SC_TGBind);
HG_SCHEMA(CS_GetBindEnc);
HG_SCHEMA(SC_GetBindEnc);
HG_SCHEMA(CS_TGQueryEnc);
HG_SCHEMA(SC_TGQueryEnc, (std::uint8_t, tgnum), (std::uint8_t, bind), (std::string, charge),
          (std::uint8_t, btgenc), (std::vector<std::int32_t>, times),
          (std::vector<std::int32_t>, getalready));
HG_SCHEMA(CS_TGGetEnc, (std::uint8_t, encid));
HG_SCHEMA(SC_TGGetEnc, (std::uint8_t, encid));

// Account notices.
HG_SCHEMA(SC_OtherClientLogin);
HG_SCHEMA(S2C_DravikCDKey, (std::uint32_t, ErrorCode), (std::string, ErrorMsg), (std::string, URL));

// Every schema of the module, in declaration order.
using CommonPacketActivitySchemas = SchemaList<
    ActivityListItem, SC_ActivityOneItem, ActivityOneItem, FestivalListItem, FestivalOneAvt, FestivalItem,
    SC_ActivityDataList, SC_FestivalDataList, CS_FestivalDataList, CS_LianChongYuLan, SC_LianChongYuLanResult,
    CS_LuckyDrawDataList, LuckyEncOne, LuckyDrawPage, LuckyDrawIcon, SC_LuckyDrawDataList, SC_ActivityDataOne,
    SignOneData, SC_SignData, CS_SignUp, CS_SignUpItem, SC_SignUpOk, SC_FundInfo, CS_FundBuy, SC_FundBuyRet,
    CS_FundBack, SC_FundBackRet, CS_FundReward, SC_FundRewardRet, SC_ActivityVipEnc, CS_GetActivityVipEnc,
    CS_ActivityGetEnc, SC_ActivityGetEncRet, YueKaZhouKa, SC_ActivityYueKa, CS_ActivityYueKaGetEnc, ItemData,
    SC_ShouChongData, CS_ShouChongGetEnc, S2C_FiveStarRate, C2S_FiveStarRateTrigger, C2S_FiveStarRateGetEnc,
    C2S_FiveStarRateJump, CS_LiPinMaGetEnc, CS_ActivityDataList, SC_ActivityUpdate, CS_FenXiangData,
    SC_FenXiangData, CS_FenXiang, SC_FenXiang, CS_FenXiangGetEnc, CS_StoreBuyVipEnc, SC_StoreBuyVipEncOk,
    SC_StoreBuyVipData, CS_SkipGuideData, SC_InitGuideData, CS_ChangeGuideData, SC_LevelUp,
    SC_PlayerNumericAttr, SC_ApplyMkOrderReq, SC_ZrkOrderRePay, CS_ZrkDelOrder, CS_BattleReplay,
    SC_ForbidLogin, CS_Day7ZdlGetList, CS_Day7ZdlGetRewards, OneDay7Zdl, SC_Day7ZdlGetListRet,
    SC_Day7ZdlGetRewardsRet, CS_TGTryBind, SC_TGTryBind, CS_TGBind, SC_TGBind, CS_GetBindEnc, SC_GetBindEnc,
    CS_TGQueryEnc, SC_TGQueryEnc, CS_TGGetEnc, SC_TGGetEnc, SC_OtherClientLogin, S2C_DravikCDKey>;

}  // namespace pkt
