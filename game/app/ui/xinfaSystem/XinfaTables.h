#pragma once

// The heart-method tables as its windows read them.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xinfa {

// `xinfaleve`, `xinfabreak`, `xinfaxilian`: cost rows, reward entry 1 the material (entry 2 of `xinfabreak`
// the diamonds).
struct LevelCostRow {
    static constexpr std::string_view kTable = "xinfaleve";
    std::int64_t defineid = 0;
    std::vector<gamedata::RewardEntry> reward;
};
HG_CONFIG_ROW(LevelCostRow, defineid, reward);

struct BreakCostRow {
    static constexpr std::string_view kTable = "xinfabreak";
    std::int64_t defineid = 0;
    std::vector<gamedata::RewardEntry> reward;
};
HG_CONFIG_ROW(BreakCostRow, defineid, reward);

struct RefineCostRow {
    static constexpr std::string_view kTable = "xinfaxilian";
    std::int64_t defineid = 0;
    std::vector<gamedata::RewardEntry> reward;
};
HG_CONFIG_ROW(RefineCostRow, defineid, reward);

struct PrivilegeRow {
    static constexpr std::string_view kTable = "xinfaprivilege";
    std::int64_t defineid = 0;
    std::int64_t money = 0;
};
HG_CONFIG_ROW(PrivilegeRow, defineid, money);

}  // namespace xinfa
