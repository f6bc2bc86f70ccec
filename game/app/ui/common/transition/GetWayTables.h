#pragma once

// The two tables of the item sources: `getWay`, one row per kind of source (the get-way id), and
// `dropReward`, the checkpoints that drop each item, grouped by reward type.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct GetWayRow {
    static constexpr std::string_view kTable = "getWay";
    std::int64_t defineid = 0;
    // A format with one text placeholder for the store row 801.
    std::string name;
    // A format for the dungeon-type rows and the rows 801 and 1201; may be empty.
    std::string desc;
    // Basic icon number: "icon/basic/<icon>.png".
    std::int64_t icon = 0;
    // 0: always open; else the `level_limit` row whose open level the player must reach.
    std::int64_t limit = 0;
    // The jump index.
    std::int64_t uiid = 0;
};
HG_CONFIG_ROW(GetWayRow, defineid, name, desc, icon, limit, uiid);

// One checkpoint that drops an item.
struct DropPlace {
    std::int64_t chapter = 0;
    std::int64_t point = 0;
    std::int64_t type = 0;  // eDupType
};
HG_CONFIG_ROW(DropPlace, chapter, point, type);

inline constexpr std::string_view kDropRewardTable = "dropReward";
// A group of `dropReward` (the row under a reward type): item definition id -> its drop places.
using DropRewardGroup = std::map<std::string, std::vector<DropPlace>, std::less<>>;

}  // namespace gamedata
