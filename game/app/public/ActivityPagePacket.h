/*
 * Binds each activity message to one id, one direction and a field layout. The direction decides
 * its road: SendGamePacket called without an explicit id accepts ClientToServer messages only, and
 * RegistScriptPacket given just a handler accepts ServerToClient ones only. The nested records
 * come from the included headers, so changing one changes the messages here that hold it. The
 * closing list is written by hand, so an added message must be named there too.
 */
#pragma once

#include "app/public/CommonPacketActivity.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/activity/
// The activity pages' messages: those pages, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(SC_ActivityOneItem, ServerToClient, 602, (std::uint32_t, id), (std::uint32_t, avttype),
           (ActivityListItem, item));
// The element record ActivityOneItem is not the message SC_ActivityOneItem above, which nests a
// single ActivityListItem. A handler registered with the default Lists::Cut gets only the first
// rows of activitylist.
HG_MESSAGE(SC_ActivityDataList, ServerToClient, 603, (std::vector<ActivityOneItem>, activitylist));
HG_MESSAGE(CS_LianChongYuLan, ClientToServer, 606, (std::uint32_t, id), (std::uint32_t, no));
HG_MESSAGE(SC_SignData, ServerToClient, 611, (std::vector<SignOneData>, list), (std::uint8_t, charge),
           (std::uint8_t, signtimes));

// Fund.
HG_MESSAGE(SC_FundInfo, ServerToClient, 615, (std::uint32_t, buycount), (std::uint8_t, canbuy));
// Has no fields, so the id is the whole request. Ids from 523 up are handed to the transport
// SENDPACKETNUM times unless NETPACKETSKIP holds them: with SENDPACKETNUM at 3, one call sends 616
// three times.
HG_MESSAGE(CS_FundBuy, ClientToServer, 616);
HG_MESSAGE(SC_FundBuyRet, ServerToClient, 617, (std::uint32_t, errorcode));
HG_MESSAGE(CS_FundBack, ClientToServer, 618, (std::uint32_t, defineid));
// Carries defineid beside the error code, so a handler can tell which entry is answered without
// remembering the request; SC_FundBuyRet has no such field.
HG_MESSAGE(SC_FundBackRet, ServerToClient, 619, (std::uint32_t, errorcode), (std::uint32_t, defineid));
HG_MESSAGE(CS_FundReward, ClientToServer, 620, (std::uint32_t, defineid));
HG_MESSAGE(SC_FundRewardRet, ServerToClient, 621, (std::uint32_t, errorcode), (std::uint32_t, defineid));

// VIP gifts.
HG_MESSAGE(SC_ActivityVipEnc, ServerToClient, 622, (std::vector<std::uint8_t>, daybuylist),
           (std::vector<std::uint8_t>, weekbuylist), (std::uint32_t, weekresettime),
           (std::uint8_t, yesterdayvip), (std::uint8_t, lastweekvip));
HG_MESSAGE(CS_GetActivityVipEnc, ClientToServer, 623, (std::uint32_t, enctype), (std::uint8_t, level));
HG_MESSAGE(SC_ActivityYueKa, ServerToClient, 626, (std::vector<YueKaZhouKa>, list));
// enctype is 8 bits wide here but 32 in CS_GetActivityVipEnc, so a value above 255 does not fit.
HG_MESSAGE(CS_ActivityYueKaGetEnc, ClientToServer, 627, (std::uint8_t, enctype));

// Five-star rating.
HG_MESSAGE(S2C_FiveStarRate, ServerToClient, 630, (std::uint8_t, Get), (std::uint8_t, Jump));
HG_MESSAGE(C2S_FiveStarRateTrigger, ClientToServer, 631);
HG_MESSAGE(C2S_FiveStarRateGetEnc, ClientToServer, 632);
HG_MESSAGE(C2S_FiveStarRateJump, ClientToServer, 633);

// Gift codes.
HG_MESSAGE(CS_LiPinMaGetEnc, ClientToServer, 634, (std::string, code), (std::string, accepttag));
HG_MESSAGE(SC_ActivityUpdate, ServerToClient, 636, (std::uint32_t, avtid), (std::uint8_t, flag));

// Sharing.
HG_MESSAGE(CS_FenXiangData, ClientToServer, 637);
// Of the two lists, a handler registered through RegistScriptPacketInTurn reads only the last one,
// get, in turn.
HG_MESSAGE(SC_FenXiangData, ServerToClient, 638, (std::vector<std::uint32_t>, alreadyget),
           (std::vector<std::uint32_t>, get));
HG_MESSAGE(CS_FenXiang, ClientToServer, 639, (std::uint32_t, id));
// Holds the same id and code pair that CS_FenXiangGetEnc sends.
HG_MESSAGE(SC_FenXiang, ServerToClient, 640, (std::uint32_t, id), (std::string, code));
HG_MESSAGE(CS_FenXiangGetEnc, ClientToServer, 641, (std::uint32_t, id), (std::string, code));

// Seven-day power ranking.
HG_MESSAGE(CS_Day7ZdlGetList, ClientToServer, 654);
HG_MESSAGE(CS_Day7ZdlGetRewards, ClientToServer, 655);
HG_MESSAGE(SC_Day7ZdlGetListRet, ServerToClient, 656, (std::uint8_t, errorcode),
           (std::vector<OneDay7Zdl>, list));
HG_MESSAGE(SC_Day7ZdlGetRewardsRet, ServerToClient, 657, (std::uint8_t, errorcode), (std::uint16_t, getid));

// Referral binding.
HG_MESSAGE(CS_TGTryBind, ClientToServer, 658, (std::string, playerid));
HG_MESSAGE(CS_TGBind, ClientToServer, 660, (std::string, playerid));
// Has no fields, so its arrival is the whole answer: a handler finds no error code or player id in
// it.
HG_MESSAGE(SC_TGBind, ServerToClient, 661);
HG_MESSAGE(CS_GetBindEnc, ClientToServer, 662);
HG_MESSAGE(SC_GetBindEnc, ServerToClient, 663);
HG_MESSAGE(CS_TGQueryEnc, ClientToServer, 664);
// charge is text here, while the charge of SC_SignData is a single byte.
HG_MESSAGE(SC_TGQueryEnc, ServerToClient, 665, (std::uint8_t, tgnum), (std::uint8_t, bind),
           (std::string, charge), (std::uint8_t, btgenc), (std::vector<std::int32_t>, times),
           (std::vector<std::int32_t>, getalready));
HG_MESSAGE(CS_TGGetEnc, ClientToServer, 666, (std::uint8_t, encid));
HG_MESSAGE(SC_TGGetEnc, ServerToClient, 667, (std::uint8_t, encid));

using ActivityPagePacketSchemas =
    SchemaList<SC_ActivityOneItem, SC_ActivityDataList, CS_LianChongYuLan, SC_SignData, SC_FundInfo,
               CS_FundBuy, SC_FundBuyRet, CS_FundBack, SC_FundBackRet, CS_FundReward, SC_FundRewardRet,
               SC_ActivityVipEnc, CS_GetActivityVipEnc, SC_ActivityYueKa, CS_ActivityYueKaGetEnc,
               S2C_FiveStarRate, C2S_FiveStarRateTrigger, C2S_FiveStarRateGetEnc, C2S_FiveStarRateJump,
               CS_LiPinMaGetEnc, SC_ActivityUpdate, CS_FenXiangData, SC_FenXiangData, CS_FenXiang,
               SC_FenXiang, CS_FenXiangGetEnc, CS_Day7ZdlGetList, CS_Day7ZdlGetRewards, SC_Day7ZdlGetListRet,
               SC_Day7ZdlGetRewardsRet, CS_TGTryBind, CS_TGBind, SC_TGBind, CS_GetBindEnc, SC_GetBindEnc,
               CS_TGQueryEnc, SC_TGQueryEnc, CS_TGGetEnc, SC_TGGetEnc>;

}  // namespace pkt
