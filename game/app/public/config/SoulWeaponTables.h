#pragma once

// The soul weapons' advance costs and display stages (`soulwp_jinjie`), which the soul-weapon windows and the
// pavilion's bag read alike.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace gamedata {

using SoulWpCost = RewardEntry;

struct SoulWpJinjieRow {
    static constexpr std::string_view kTable = "soulwp_jinjie";
    std::int64_t defineid = 0;
    // Entry n - 1: the cost of reaching advance level n.
    std::vector<std::vector<SoulWpCost>> cost;
    // Each key not above a soul weapon's advance level counts one display stage.
    std::map<std::int64_t, std::int64_t> isopenlist;
};
HG_CONFIG_ROW(SoulWpJinjieRow, defineid, cost, isopenlist);

}  // namespace gamedata
