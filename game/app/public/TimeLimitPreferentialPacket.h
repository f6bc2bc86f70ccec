/*
 * Declares the records and messages, ids 1564 to 1574, through which the client loads the offer,
 * buys goods and claims charge and rebate rewards. The answer to C2S_GetTimeLimitPreferentialData
 * nests the shop, the charge phase and the rebates in one message, while the other answers bring
 * back a few fields or a single record. A record has to stand above the schema that holds it, so
 * the declarations run from the smallest piece upwards.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/timeDiscount/
// The time-limited offer: discounted goods, the recharge phase and purchase rebates.
namespace pkt {

// One shape serves a good's Product, its Price and the charge phase's ExtraReward, so a field
// added here changes all three.
HG_SCHEMA(TimeLimitPreferentialItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID),
          (std::uint32_t, Count));
HG_SCHEMA(TimeLimitPreferentialGood, (bool, BuyFlag), (std::uint32_t, DefineID),
          (std::vector<TimeLimitPreferentialItem>, Product), (std::vector<TimeLimitPreferentialItem>, Price),
          (std::uint32_t, DisCount), (std::uint32_t, Progress));
HG_SCHEMA(TimeLimitPreferentialShop, (std::vector<TimeLimitPreferentialGood>, Goods));
// Names the good by DefineID alone and has no count, so one request cannot state a quantity.
HG_MESSAGE(C2S_TimeLimitPreferentialBuyProduct, ClientToServer, 1564, (std::uint32_t, DefineID));
// "Sucess" (sic): the server's field name.
HG_MESSAGE(S2C_TimeLimitPreferentialBuyProduct, ServerToClient, 1565, (bool, SucessFlag),
           (std::uint32_t, DefineID), (std::uint32_t, BuyProgress), (std::uint32_t, ChargeEndTime));
// Sent whole both in the reward answer (1568) and in the full data (1574), so a reader can store
// it the same way from either.
HG_SCHEMA(TimeLimitPreferentialCharge, (std::uint32_t, ChargeEndTime), (std::uint32_t, ChargeValue),
          (std::uint32_t, ChargeLimit), (std::vector<TimeLimitPreferentialItem>, ExtraReward));
HG_MESSAGE(S2C_TimeLimitPreferentialChargeValue, ServerToClient, 1566, (std::uint32_t, ChargeValue));
HG_MESSAGE(C2S_GetTimeLimitPreferentialChargeReward, ClientToServer, 1567);
HG_MESSAGE(S2C_GetTimeLimitPreferentialChargeReward, ServerToClient, 1568, (bool, SucessFlag),
           (TimeLimitPreferentialCharge, ChargeData));
// BuyTime is the key of a rebate: the claim request and its answer identify the entry by nothing
// else.
HG_SCHEMA(TLPRebate, (std::uint32_t, BuyTime), (bool, ReceiveFlag));
HG_SCHEMA(TimeLimitPreferentialRebate, (std::vector<TLPRebate>, Rebates));
HG_MESSAGE(C2S_GetTimeLimitPreferentialRebateReward, ClientToServer, 1569, (std::uint32_t, BuyTime));
HG_MESSAGE(S2C_GetTimeLimitPreferentialRebateReward, ServerToClient, 1570, (bool, SucessFlag),
           (std::uint32_t, BuyTime));
HG_MESSAGE(C2S_GetTimeLimitPreferentialTotalBuyTime, ClientToServer, 1571);
HG_MESSAGE(S2C_GetTimeLimitPreferentialTotalBuyTime, ServerToClient, 1572, (std::uint32_t, TotalBuyTime));
HG_MESSAGE(C2S_GetTimeLimitPreferentialData, ClientToServer, 1573);
// The three nested records are held by value, so having no goods or rebates shows as an empty list
// inside them. TotalBuyTime also arrives alone in 1572, and BuyProgress in 1565.
HG_MESSAGE(S2C_GetTimeLimitPreferentialData, ServerToClient, 1574, (std::uint32_t, TotalBuyTime),
           (std::uint32_t, BuyProgress), (TimeLimitPreferentialShop, ShopData),
           (TimeLimitPreferentialCharge, ChargeData), (TimeLimitPreferentialRebate, RebateData));

// Every schema of the module, in declaration order.
using TimeLimitPreferentialPacketSchemas =
    SchemaList<TimeLimitPreferentialItem, TimeLimitPreferentialGood, TimeLimitPreferentialShop,
               C2S_TimeLimitPreferentialBuyProduct, S2C_TimeLimitPreferentialBuyProduct,
               TimeLimitPreferentialCharge, S2C_TimeLimitPreferentialChargeValue,
               C2S_GetTimeLimitPreferentialChargeReward, S2C_GetTimeLimitPreferentialChargeReward, TLPRebate,
               TimeLimitPreferentialRebate, C2S_GetTimeLimitPreferentialRebateReward,
               S2C_GetTimeLimitPreferentialRebateReward, C2S_GetTimeLimitPreferentialTotalBuyTime,
               S2C_GetTimeLimitPreferentialTotalBuyTime, C2S_GetTimeLimitPreferentialData,
               S2C_GetTimeLimitPreferentialData>;

}  // namespace pkt
