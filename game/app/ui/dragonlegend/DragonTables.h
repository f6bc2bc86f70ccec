#pragma once

// The team battle's rank rewards (`teampvpenc`, one row per band keyed by its first rank) and honour titles
// (`teamtitle`, rows 1000-1006; the attribute bonuses are fractions).

#include "app/public/config/AttrMap.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

using TeamPvpEncEntry = RewardRecord;

struct TeamPvpEncRow {
    static constexpr std::string_view kTable = "teampvpenc";
    std::int64_t defineid = 0;      // first rank of the band
    std::int64_t nextdefineid = 0;  // last rank of the band
    std::vector<TeamPvpEncEntry> endlist;
};
HG_CONFIG_ROW(TeamPvpEncRow, defineid, nextdefineid, endlist);

struct TeamTitleRow {
    static constexpr std::string_view kTable = "teamtitle";
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t color = 1;
    std::int64_t needsort = 0;
    std::int64_t needry = 0;
    AttrMap attr;
};
HG_CONFIG_ROW(TeamTitleRow, defineid, name, color, needsort, needry, attr);

}  // namespace gamedata
