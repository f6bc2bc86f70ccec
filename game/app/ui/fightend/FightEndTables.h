#pragma once

// Rows of the tables the result windows own: the pick-card pools and the sea trials' condition texts.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// `cardreward`: one row per card-reward pool. Its entries `item1`, `item2` ... are lists of reward type,
// definition id, count and weight; the client reads only the first ten and never the weights.
struct CardRewardRow {
    static constexpr std::string_view kTable = "cardreward";
    static constexpr int kReadEntries = 10;
    std::int64_t defineid = 0;
    std::string description;
    std::string type;
    // Entry number (1-10) to its numbers, for the columns the row has.
    std::map<int, std::vector<std::int64_t>> entries;

    void onLoaded(const gamedata::Json& raw, gamedata::ReadContext& context);
};
HG_CONFIG_ROW(CardRewardRow, defineid, description, type);
