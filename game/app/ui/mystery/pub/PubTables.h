#pragma once

// The pub's price tables: `smjgcardcost`, the price of the n-th card turned in a deal (rows 1 to 8), and
// `smjgreset`, the deal price by tiers of deal numbers. Only the first cost entry of a row is used.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct PubCardCostRow {
    static constexpr std::string_view kTable = "smjgcardcost";
    std::int64_t defineid = 0;
    std::vector<gamedata::RewardEntry> cost;
};
HG_CONFIG_ROW(PubCardCostRow, defineid, cost);

struct PubResetRow {
    static constexpr std::string_view kTable = "smjgreset";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::vector<gamedata::RewardEntry> cost;
};
HG_CONFIG_ROW(PubResetRow, defineid, min, max, cost);
