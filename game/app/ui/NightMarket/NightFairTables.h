#pragma once

// The night fair's stall goods `nightfair`: one row per stall (1 meat, 2 fruit, 3 vegetables, 4 noodles),
// six goods each in position order.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct NightFairGood {
    std::int64_t cost = 0;
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t maxBuy = 0;
    std::int64_t num = 1;
};
HG_CONFIG_ROW(NightFairGood, cost, enctype, id, maxBuy, num);
using NightFairRow = std::vector<NightFairGood>;
inline constexpr std::string_view kNightFairTable = "nightfair";
