#pragma once

// The lucky carnival's table `lucky`, one row per event period keyed by `defineid`: the egg art, the price of
// one egg in coupons, the luck that turns the eggs special, the prize pool shown and the lucky prize (the
// first `luckyreward` row). `opentime`, `continuetime`, `single` and the rows' `Weight` are the server's.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LuckyRow {
    static constexpr std::string_view kTable = "lucky";
    std::int64_t defineid = 0;
    std::string art;
    std::string special;
    std::int64_t spend = 0;
    std::int64_t maxlucky = 0;
    std::vector<gamedata::RewardEntry> Reward;
    std::vector<gamedata::RewardEntry> luckyreward;
    std::string opentime;
    std::int64_t continuetime = 0;
    std::int64_t single = 0;
};
HG_CONFIG_ROW(LuckyRow, defineid, art, special, spend, maxlucky, Reward, luckyreward, opentime, continuetime,
              single);
