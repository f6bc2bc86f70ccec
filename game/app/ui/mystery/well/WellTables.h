#pragma once

// The crystal well's tables: `eternal`, one record with the growth time and the crystal's price, and
// `eternalcultivate`, the unlock prices of the six platforms (coupons, or cultivation score).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct WellEternalRow {
    static constexpr std::string_view kTable = "eternal";
    std::int64_t defineid = 0;
    std::int64_t maturetime = 0;
    std::vector<gamedata::RewardEntry> buynumber;
};
HG_CONFIG_ROW(WellEternalRow, defineid, maturetime, buynumber);

struct WellCultivateRow {
    static constexpr std::string_view kTable = "eternalcultivate";
    std::int64_t defineid = 0;
    std::int64_t state = 0;
    std::int64_t unlock1 = 0;
    std::int64_t unlock2 = 0;
};
HG_CONFIG_ROW(WellCultivateRow, defineid, state, unlock1, unlock2);
