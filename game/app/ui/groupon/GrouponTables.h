#pragma once

// The group buy's tables: `GroupBuy` (row k is product k, with its five discount tiers by server-wide count)
// and `GroupBuyAchievement` (score thresholds and their rewards), and the pricing rules over them.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GroupBuyTier {
    double DisCount = 0;
    std::int64_t Limit = 0;
};
HG_CONFIG_ROW(GroupBuyTier, DisCount, Limit);

struct GroupBuyRow {
    static constexpr std::string_view kTable = "GroupBuy";
    std::int64_t defineid = 0;
    std::int64_t DefineID = 0;
    std::int64_t OrgPrice = 0;
    std::int64_t BuyCount = 0;
    std::vector<GroupBuyTier> DisCountAttached;
    std::vector<gamedata::RewardEntry> Product;
    std::string ProductStr;
};
HG_CONFIG_ROW(GroupBuyRow, defineid, DefineID, OrgPrice, BuyCount, DisCountAttached, Product, ProductStr);

struct GroupBuyAchievementRow {
    static constexpr std::string_view kTable = "GroupBuyAchievement";
    std::int64_t defineid = 0;
    std::vector<gamedata::RewardEntry> Reward;
};
HG_CONFIG_ROW(GroupBuyAchievementRow, defineid, Reward);

namespace GrouponPricing {

// The value written with two decimals, read back and rounded up: a product a hair above a whole number
// (the rate comes as a 32-bit float) stays that number.
std::int64_t ceilAtTwoDecimals(double value);
// The tier in force at a server-wide count: the last whose `Limit` is at most the count; null for none.
const GroupBuyTier* tierAt(const GroupBuyRow& row, std::uint32_t allCount);
// `OrgPrice` at the tier in force, `OrgPrice` itself below every tier.
std::int64_t priceOf(const GroupBuyRow& row, std::uint32_t allCount);
// The most vouchers a purchase at the price may use.
std::int64_t voucherCap(std::int64_t price, float rate);

}  // namespace GrouponPricing
