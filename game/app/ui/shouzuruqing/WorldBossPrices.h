#pragma once

// The price in coupons of the n-th world-boss attempt bought in a day (the first is n = 1); header only, so
// that the local server prices a purchase by the same rule.

#include <array>
#include <cstdint>
#include <utility>

namespace WorldBossPrices {

inline std::int64_t attemptPrice(std::int64_t n) {
    static constexpr std::array<std::pair<std::int64_t, std::int64_t>, 7> kSteps{
        {{2, 20}, {6, 30}, {12, 50}, {19, 80}, {29, 120}, {36, 150}, {42, 200}}};
    for (const auto& [bound, price] : kSteps) {
        if (n <= bound) {
            return price;
        }
    }
    return kSteps.back().second;
}

// Purchases bought + 1 to bought + count.
inline std::int64_t totalPrice(std::int64_t bought, std::int64_t count) {
    std::int64_t total = 0;
    for (std::int64_t n = bought + 1; n <= bought + count; ++n) {
        total += attemptPrice(n);
    }
    return total;
}

}  // namespace WorldBossPrices
