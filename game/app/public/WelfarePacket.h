/*
 * Declares the messages of separate pages that share no records with one another: the follow
 * switch, the week benefits, the beginner bonus and the charge sign-in. The week benefits are
 * loaded once as a full list and then patched item by item through DefineID. The ids are not
 * continuous: 1355 to 1358, just before the beginner bonus, belong to TimeGiftPacket.h.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The welfare pages' messages (week benefits, beginner bonus, daily and charge sign-in): the activity
// windows, the devserver's answers and the table units include this header, so a new one rebuilds only them.
// On the wire and in the catalogue they stay in the game-mode module (`WanFaPackets`).
namespace pkt {

// Follow page.
HG_MESSAGE(S2C_WeiXinFocus, ServerToClient, 1329, (bool, Open));

// Weekly welfare.
HG_MESSAGE(C2S_GetWeekBenefitsData, ClientToServer, 1339);
HG_SCHEMA(WeekBenefitsDisCount, (std::uint32_t, LimitCount), (float, DisCount));
// Used for rewards and for costs alike: BaseReward, ExtraReward and OrgCost of an item are all
// lists of it.
HG_SCHEMA(WeekBenefitsGood, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
// Mixes the item's description with its progress. CurCount, CurParam, AccomplishedTime and
// DisCountFactor are the part that 1340 and 1343 send again later. DisCount, the list, and
// DisCountFactor, the number, are separate fields.
HG_SCHEMA(WeekBenefitsItem, (std::uint32_t, DefineID), (std::uint32_t, TabNum), (std::uint32_t, Type),
          (std::vector<std::uint32_t>, Param), (std::uint32_t, MaxCount),
          (std::vector<WeekBenefitsGood>, BaseReward), (float, Bonus), (std::uint32_t, Seaoect),
          (std::vector<WeekBenefitsGood>, ExtraReward), (std::vector<WeekBenefitsGood>, OrgCost),
          (std::vector<WeekBenefitsDisCount>, DisCount), (std::uint32_t, JumpTo),
          (std::uint32_t, TitleStringID), (std::uint32_t, CurCount), (std::vector<std::uint32_t>, CurParam),
          (std::uint32_t, AccomplishedTime), (std::uint32_t, DisCountFactor));
// A patch, not a full item: it holds the key and four progress fields, so it can only be applied
// to an item already received in S2C_GetWeekBenefitsData.
HG_MESSAGE(S2C_UpdateWeekBenefits, ServerToClient, 1340, (std::uint32_t, DefineID), (std::uint32_t, CurCount),
           (std::vector<std::uint32_t>, CurParam), (std::uint32_t, AccomplishedTime),
           (std::uint32_t, DisCountFactor));
HG_MESSAGE(S2C_GetWeekBenefitsData, ServerToClient, 1341, (std::uint32_t, EndTime),
           (std::vector<WeekBenefitsItem>, List));
HG_MESSAGE(C2S_GetWeekBenefitsReward, ClientToServer, 1342, (std::uint32_t, DefineID),
           (std::uint32_t, Seaoect), (std::uint32_t, GetCount));
// Holds the request's three fields, the same four progress fields as S2C_UpdateWeekBenefits, and
// Ret. A change to the progress fields has to be made in the item, the update and this answer
// together.
HG_MESSAGE(S2C_GetWeekBenefitsReward, ServerToClient, 1343, (std::uint32_t, DefineID),
           (std::uint32_t, Seaoect), (std::uint32_t, GetCount), (std::uint32_t, CurCount),
           (std::vector<std::uint32_t>, CurParam), (std::uint32_t, AccomplishedTime),
           (std::uint32_t, DisCountFactor), (std::uint32_t, Ret));

// Beginner bonus.
HG_SCHEMA(BeginnerBonusBuyRecord, (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(S2C_BeginnerBonusData, ServerToClient, 1359, (std::uint32_t, Open), (std::uint32_t, ServerDay),
           (std::uint32_t, CreateDay), (std::vector<BeginnerBonusBuyRecord>, BuyRecord));
HG_MESSAGE(C2S_BeginnerBonusBuy, ClientToServer, 1360, (std::uint32_t, DefineID), (std::uint32_t, Count));
// Returns the fields of the one purchase and a RetCode, not a new BuyRecord list.
HG_MESSAGE(S2C_BeginnerBonusBuy, ServerToClient, 1361, (std::uint32_t, DefineID), (std::uint32_t, Count),
           (std::uint32_t, RetCode));

// Luxury sign-in.
HG_SCHEMA(SC_DaySign, (std::uint32_t, DayIndex), (std::uint32_t, DayState));
// Mutiple is a list of day records here, unlike the list of numbers under the same name in
// S2C_BeginnerGiftGetReward. SC_DaySign is a plain record without an id, although its prefix is
// that of a message.
HG_MESSAGE(SC_ChargeSign, ServerToClient, 1362, (std::uint32_t, errorcode), (std::uint32_t, CurrIndex),
           (std::uint8_t, RewardType), (std::vector<SC_DaySign>, Mutiple));
HG_MESSAGE(CS_ChargeSignReward, ClientToServer, 1363, (std::uint32_t, DayIndex));
// Does not say which day it answers, so the client has to remember the DayIndex it sent.
HG_MESSAGE(SC_ChargeSignReward, ServerToClient, 1364, (std::uint32_t, errorcode));

using WelfarePacketSchemas =
    SchemaList<S2C_WeiXinFocus, C2S_GetWeekBenefitsData, WeekBenefitsDisCount, WeekBenefitsGood,
               WeekBenefitsItem, S2C_UpdateWeekBenefits, S2C_GetWeekBenefitsData, C2S_GetWeekBenefitsReward,
               S2C_GetWeekBenefitsReward, BeginnerBonusBuyRecord, S2C_BeginnerBonusData, C2S_BeginnerBonusBuy,
               S2C_BeginnerBonusBuy, SC_DaySign, SC_ChargeSign, CS_ChargeSignReward, SC_ChargeSignReward>;

}  // namespace pkt
