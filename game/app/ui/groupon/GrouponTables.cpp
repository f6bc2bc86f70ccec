/*
 * Computes group buy prices and voucher caps in whole numbers, always rounding through
 * `ceilAtTwoDecimals`.
 */
#include "app/ui/groupon/GrouponTables.h"
#include "engine/base/WholeNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace GrouponPricing {

// For 100 at a float rate of 0.07 the product is about 7.00000003: the text "7.00" gives 7, where
// a plain ceiling gives 8. 7.25 still gives 8.
std::int64_t ceilAtTwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return engine::ceilWhole(std::strtod(text, nullptr));
}

const GroupBuyTier* tierAt(const GroupBuyRow& row, std::uint32_t allCount) {
    const GroupBuyTier* inForce = nullptr;
    for (const GroupBuyTier& tier : row.DisCountAttached) {
        if (tier.Limit <= static_cast<std::int64_t>(allCount)) {
            // The scan goes on after a match, so tiers must be listed by rising `Limit`: with 10,
            // 50 and 100, a count of 60 ends on 50.
            inForce = &tier;
        }
    }
    return inForce;
}

std::int64_t priceOf(const GroupBuyRow& row, std::uint32_t allCount) {
    const GroupBuyTier* tier = tierAt(row, allCount);
    return tier != nullptr ? ceilAtTwoDecimals(static_cast<double>(row.OrgPrice) * tier->DisCount)
                           : row.OrgPrice;
}

std::int64_t voucherCap(std::int64_t price, float rate) {
    return ceilAtTwoDecimals(static_cast<double>(price) * static_cast<double>(rate));
}

}  // namespace GrouponPricing
