#pragma once

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One tier of the new first-recharge gift (`newfirstcharge`, keyed by the tier 1 to 3).
struct NewFirstChargeRow {
    static constexpr std::string_view kTable = "newfirstcharge";
    std::int64_t defineid = 0;
    // Yuan; the window uses fixed amounts instead.
    std::int64_t money = 0;
    std::vector<gamedata::RewardEntry> reward;
};
HG_CONFIG_ROW(NewFirstChargeRow, defineid, money, reward);
