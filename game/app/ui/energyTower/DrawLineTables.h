#pragma once

// The tower's box table `ligaturedrawreward`: row n is box n, opened at `ligaturenum` completed lines.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct LigatureDrawRewardRow {
    static constexpr std::string_view kTable = "ligaturedrawreward";
    std::int64_t defineid = 0;
    std::int64_t ligaturenum = 0;
    std::vector<gamedata::RewardEntry> reward;
};
HG_CONFIG_ROW(LigatureDrawRewardRow, defineid, ligaturenum, reward);
