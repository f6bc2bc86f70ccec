#pragma once

// The server boss's reward bands (`despise`): one row per band of damage ranks, with the two reward lists of
// the band (the row's entries 1 and 2) and, in row 1 only, the lucky players' list.

#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gamedata {

struct DespiseRow {
    static constexpr std::string_view kTable = "despise";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    // 0: up to the last rank.
    std::int64_t max = 0;
    std::vector<RewardRecord> first;
    std::vector<RewardRecord> second;
    std::vector<RewardRecord> lucky;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(DespiseRow, defineid, min, max, lucky);

}  // namespace gamedata
