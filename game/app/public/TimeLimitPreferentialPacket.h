#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The time-limited offer: discounted goods, the recharge phase and purchase rebates.
namespace pkt {

HG_SCHEMA(TimeLimitPreferentialItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID),
          (std::uint32_t, Count));
HG_SCHEMA(TimeLimitPreferentialGood, (bool, BuyFlag), (std::uint32_t, DefineID),
          (std::vector<TimeLimitPreferentialItem>, Product), (std::vector<TimeLimitPreferentialItem>, Price),
          (std::uint32_t, DisCount), (std::uint32_t, Progress));
HG_SCHEMA(TimeLimitPreferentialShop, (std::vector<TimeLimitPreferentialGood>, Goods));
HG_SCHEMA(C2S_TimeLimitPreferentialBuyProduct, (std::uint32_t, DefineID));
// "Sucess" (sic): the server's field name.
HG_SCHEMA(S2C_TimeLimitPreferentialBuyProduct, (bool, SucessFlag), (std::uint32_t, DefineID),
          (std::uint32_t, BuyProgress), (std::uint32_t, ChargeEndTime));
HG_SCHEMA(TimeLimitPreferentialCharge, (std::uint32_t, ChargeEndTime), (std::uint32_t, ChargeValue),
          (std::uint32_t, ChargeLimit), (std::vector<TimeLimitPreferentialItem>, ExtraReward));
HG_SCHEMA(S2C_TimeLimitPreferentialChargeValue, (std::uint32_t, ChargeValue));
HG_SCHEMA(C2S_GetTimeLimitPreferentialChargeReward);
HG_SCHEMA(S2C_GetTimeLimitPreferentialChargeReward, (bool, SucessFlag),
          (TimeLimitPreferentialCharge, ChargeData));
HG_SCHEMA(TLPRebate, (std::uint32_t, BuyTime), (bool, ReceiveFlag));
HG_SCHEMA(TimeLimitPreferentialRebate, (std::vector<TLPRebate>, Rebates));
HG_SCHEMA(C2S_GetTimeLimitPreferentialRebateReward, (std::uint32_t, BuyTime));
HG_SCHEMA(S2C_GetTimeLimitPreferentialRebateReward, (bool, SucessFlag), (std::uint32_t, BuyTime));
HG_SCHEMA(C2S_GetTimeLimitPreferentialTotalBuyTime);
HG_SCHEMA(S2C_GetTimeLimitPreferentialTotalBuyTime, (std::uint32_t, TotalBuyTime));
HG_SCHEMA(C2S_GetTimeLimitPreferentialData);
HG_SCHEMA(S2C_GetTimeLimitPreferentialData, (std::uint32_t, TotalBuyTime), (std::uint32_t, BuyProgress),
          (TimeLimitPreferentialShop, ShopData), (TimeLimitPreferentialCharge, ChargeData),
          (TimeLimitPreferentialRebate, RebateData));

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
