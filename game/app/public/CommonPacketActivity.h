#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the activity centre, festival and lucky-draw pages, sign-in, fund, VIP gifts, month
// cards, sharing, the guide and account notices. The store's VIP packs and payment orders, the lucky draw's
// and the first recharge's own messages live in their features' headers (StoreVipPacket.h,
// LuckyDrawPacket.h, FirstRechargePacket.h).
namespace pkt {

// Activity centre, festival and lucky-draw page data.
HG_SCHEMA(ActivityListItem, (std::uint32_t, no), (std::uint32_t, param), (std::vector<OneReward>, reward),
          (std::uint32_t, show), (std::uint8_t, limit), (std::uint32_t, total), (std::uint32_t, left),
          (std::uint8_t, gettype), (std::uint8_t, exchange), (std::uint32_t, discount));
HG_MESSAGE(SC_ActivityOneItem, ServerToClient, 602, (std::uint32_t, id), (std::uint32_t, avttype),
           (ActivityListItem, item));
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
HG_MESSAGE(SC_ActivityDataList, ServerToClient, 603, (std::vector<ActivityOneItem>, activitylist));
HG_MESSAGE(SC_FestivalDataList, ServerToClient, 604, (std::vector<FestivalItem>, festivallist));
HG_MESSAGE(CS_FestivalDataList, ClientToServer, 605);
HG_MESSAGE(CS_LianChongYuLan, ClientToServer, 606, (std::uint32_t, id), (std::uint32_t, no));
// Arrives under SC_LianChongGetYuLan.
HG_SCHEMA(SC_LianChongYuLanResult, (std::uint32_t, id), (std::uint32_t, no), (std::uint32_t, param),
          (std::uint32_t, rate), (std::vector<OneReward>, reward));
HG_ROUTES(SC_LianChongYuLanResult, (ServerToClient, SC_LianChongGetYuLan, 607));
HG_MESSAGE(SC_ActivityDataOne, ServerToClient, 610, (ActivityOneItem, activity), (std::uint8_t, flag));

// Sign-in.
HG_SCHEMA(SignOneData, (std::uint8_t, signtype), (std::uint8_t, alreaydtimes), (std::uint8_t, curtimes));
HG_MESSAGE(SC_SignData, ServerToClient, 611, (std::vector<SignOneData>, list), (std::uint8_t, charge),
           (std::uint8_t, signtimes));
HG_MESSAGE(CS_SignUp, ClientToServer, 612, (std::uint8_t, signtype), (std::uint8_t, alreaydtimes),
           (std::uint8_t, curtimes));
HG_MESSAGE(CS_SignUpItem, ClientToServer, 613);
HG_MESSAGE(SC_SignUpOk, ServerToClient, 614, (std::uint32_t, errorcode), (std::uint8_t, signtype),
           (std::uint8_t, encid));

// Fund.
HG_MESSAGE(SC_FundInfo, ServerToClient, 615, (std::uint32_t, buycount), (std::uint8_t, canbuy));
HG_MESSAGE(CS_FundBuy, ClientToServer, 616);
HG_MESSAGE(SC_FundBuyRet, ServerToClient, 617, (std::uint32_t, errorcode));
HG_MESSAGE(CS_FundBack, ClientToServer, 618, (std::uint32_t, defineid));
HG_MESSAGE(SC_FundBackRet, ServerToClient, 619, (std::uint32_t, errorcode), (std::uint32_t, defineid));
HG_MESSAGE(CS_FundReward, ClientToServer, 620, (std::uint32_t, defineid));
HG_MESSAGE(SC_FundRewardRet, ServerToClient, 621, (std::uint32_t, errorcode), (std::uint32_t, defineid));

// VIP gifts.
HG_MESSAGE(SC_ActivityVipEnc, ServerToClient, 622, (std::vector<std::uint8_t>, daybuylist),
           (std::vector<std::uint8_t>, weekbuylist), (std::uint32_t, weekresettime),
           (std::uint8_t, yesterdayvip), (std::uint8_t, lastweekvip));
HG_MESSAGE(CS_GetActivityVipEnc, ClientToServer, 623, (std::uint32_t, enctype), (std::uint8_t, level));
HG_MESSAGE(CS_ActivityGetEnc, ClientToServer, 624, (std::uint32_t, avtid), (std::uint32_t, no),
           (std::uint32_t, encno), (std::int32_t, num), (std::uint8_t, flag));
HG_MESSAGE(SC_ActivityGetEncRet, ServerToClient, 625, (std::uint32_t, avtid), (std::uint32_t, no),
           (std::int32_t, encno), (std::int32_t, num), (std::uint8_t, flag));

// Month cards.
HG_SCHEMA(YueKaZhouKa, (std::uint8_t, left), (std::uint8_t, get), (std::uint8_t, enctype));
HG_MESSAGE(SC_ActivityYueKa, ServerToClient, 626, (std::vector<YueKaZhouKa>, list));
HG_MESSAGE(CS_ActivityYueKaGetEnc, ClientToServer, 627, (std::uint8_t, enctype));

// Five-star rating.
HG_MESSAGE(S2C_FiveStarRate, ServerToClient, 630, (std::uint8_t, Get), (std::uint8_t, Jump));
HG_MESSAGE(C2S_FiveStarRateTrigger, ClientToServer, 631);
HG_MESSAGE(C2S_FiveStarRateGetEnc, ClientToServer, 632);
HG_MESSAGE(C2S_FiveStarRateJump, ClientToServer, 633);

// Gift codes.
HG_MESSAGE(CS_LiPinMaGetEnc, ClientToServer, 634, (std::string, code), (std::string, accepttag));

// Activity refresh.
HG_MESSAGE(CS_ActivityDataList, ClientToServer, 635, (std::uint32_t, avtid), (std::uint8_t, flag));
HG_MESSAGE(SC_ActivityUpdate, ServerToClient, 636, (std::uint32_t, avtid), (std::uint8_t, flag));

// Sharing.
HG_MESSAGE(CS_FenXiangData, ClientToServer, 637);
HG_MESSAGE(SC_FenXiangData, ServerToClient, 638, (std::vector<std::uint32_t>, alreadyget),
           (std::vector<std::uint32_t>, get));
HG_MESSAGE(CS_FenXiang, ClientToServer, 639, (std::uint32_t, id));
HG_MESSAGE(SC_FenXiang, ServerToClient, 640, (std::uint32_t, id), (std::string, code));
HG_MESSAGE(CS_FenXiangGetEnc, ClientToServer, 641, (std::uint32_t, id), (std::string, code));

// New-player guide.
HG_MESSAGE(CS_SkipGuideData, ClientToServer, 645);
HG_MESSAGE(SC_InitGuideData, ServerToClient, 646, (std::vector<std::uint32_t>, list));
HG_MESSAGE(CS_ChangeGuideData, ClientToServer, 647, (std::uint32_t, pos));

// Level-up and numeric attributes.
HG_MESSAGE(SC_LevelUp, ServerToClient, 648, (std::uint32_t, level), (std::uint32_t, optime));
HG_MESSAGE(SC_PlayerNumericAttr, ServerToClient, 649, (std::uint32_t, Enum), (std::uint32_t, Value));

// Battle replay.
HG_MESSAGE(CS_BattleReplay, ClientToServer, 652);

// Login ban notice.
HG_MESSAGE(SC_ForbidLogin, ServerToClient, 653, (std::string, TipMsg));

// Seven-day power ranking.
HG_MESSAGE(CS_Day7ZdlGetList, ClientToServer, 654);
HG_MESSAGE(CS_Day7ZdlGetRewards, ClientToServer, 655);
HG_SCHEMA(OneDay7Zdl, (std::uint8_t, rank), (std::string, playerId), (double, zdl), (std::uint32_t, icon),
          (std::string, name), (std::string, faction), (std::uint32_t, level), (std::uint32_t, color));
HG_MESSAGE(SC_Day7ZdlGetListRet, ServerToClient, 656, (std::uint8_t, errorcode),
           (std::vector<OneDay7Zdl>, list));
HG_MESSAGE(SC_Day7ZdlGetRewardsRet, ServerToClient, 657, (std::uint8_t, errorcode), (std::uint16_t, getid));

// Referral binding.
HG_MESSAGE(CS_TGTryBind, ClientToServer, 658, (std::string, playerid));
HG_MESSAGE(SC_TGTryBind, ServerToClient, 659, (std::string, servername), (std::string, playername));
HG_MESSAGE(CS_TGBind, ClientToServer, 660, (std::string, playerid));
HG_MESSAGE(SC_TGBind, ServerToClient, 661);
HG_MESSAGE(CS_GetBindEnc, ClientToServer, 662);
HG_MESSAGE(SC_GetBindEnc, ServerToClient, 663);
HG_MESSAGE(CS_TGQueryEnc, ClientToServer, 664);
HG_MESSAGE(SC_TGQueryEnc, ServerToClient, 665, (std::uint8_t, tgnum), (std::uint8_t, bind),
           (std::string, charge), (std::uint8_t, btgenc), (std::vector<std::int32_t>, times),
           (std::vector<std::int32_t>, getalready));
HG_MESSAGE(CS_TGGetEnc, ClientToServer, 666, (std::uint8_t, encid));
HG_MESSAGE(SC_TGGetEnc, ServerToClient, 667, (std::uint8_t, encid));

// Account notices.
HG_MESSAGE(SC_OtherClientLogin, ServerToClient, 668);
HG_MESSAGE(S2C_DravikCDKey, ServerToClient, 669, (std::uint32_t, ErrorCode), (std::string, ErrorMsg),
           (std::string, URL));

// Every schema of the module, in declaration order.
using CommonPacketActivitySchemas = SchemaList<
    ActivityListItem, SC_ActivityOneItem, ActivityOneItem, FestivalListItem, FestivalOneAvt, FestivalItem,
    SC_ActivityDataList, SC_FestivalDataList, CS_FestivalDataList, CS_LianChongYuLan, SC_LianChongYuLanResult,
    SC_ActivityDataOne, SignOneData, SC_SignData, CS_SignUp, CS_SignUpItem, SC_SignUpOk, SC_FundInfo,
    CS_FundBuy, SC_FundBuyRet, CS_FundBack, SC_FundBackRet, CS_FundReward, SC_FundRewardRet,
    SC_ActivityVipEnc, CS_GetActivityVipEnc, CS_ActivityGetEnc, SC_ActivityGetEncRet, YueKaZhouKa,
    SC_ActivityYueKa, CS_ActivityYueKaGetEnc, S2C_FiveStarRate, C2S_FiveStarRateTrigger,
    C2S_FiveStarRateGetEnc, C2S_FiveStarRateJump, CS_LiPinMaGetEnc, CS_ActivityDataList, SC_ActivityUpdate,
    CS_FenXiangData, SC_FenXiangData, CS_FenXiang, SC_FenXiang, CS_FenXiangGetEnc, CS_SkipGuideData,
    SC_InitGuideData, CS_ChangeGuideData, SC_LevelUp, SC_PlayerNumericAttr, CS_BattleReplay, SC_ForbidLogin,
    CS_Day7ZdlGetList, CS_Day7ZdlGetRewards, OneDay7Zdl, SC_Day7ZdlGetListRet, SC_Day7ZdlGetRewardsRet,
    CS_TGTryBind, SC_TGTryBind, CS_TGBind, SC_TGBind, CS_GetBindEnc, SC_GetBindEnc, CS_TGQueryEnc,
    SC_TGQueryEnc, CS_TGGetEnc, SC_TGGetEnc, SC_OtherClientLogin, S2C_DravikCDKey>;

}  // namespace pkt
