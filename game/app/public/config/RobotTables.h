/*
 * Declares plain row types for three robot tables, each pairing its table name in kTable with a
 * column list in HG_CONFIG_ROW.
 */
#pragma once

// Robot opponent tables. The server builds robots from them; the client ships them and reads none.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct ArenaNameRow {
    static constexpr std::string_view kTable = "arena_name";
    std::int64_t defineid = 0;
    std::string robot_firstname;
    std::string robot_othername;
};
HG_CONFIG_ROW(ArenaNameRow, defineid, robot_firstname, robot_othername);

// Unlike the other two rows this one has no `defineid`; it is described by a pair of ranks and a
// list of team ids.
struct ArenaRobotRow {
    static constexpr std::string_view kTable = "arena_robot";
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    std::vector<std::int64_t> TeamID;
};
HG_CONFIG_ROW(ArenaRobotRow, StartRank, EndRank, TeamID);

struct FabaoMulctRobotRow {
    static constexpr std::string_view kTable = "fabao_mulct_robot";
    std::int64_t defineid = 0;
    std::int64_t robot_level = 0;
    std::int64_t robot_formation = 0;
    std::string robot_name;
};
// A new column needs both a member and an entry in this list.
HG_CONFIG_ROW(FabaoMulctRobotRow, defineid, robot_level, robot_formation, robot_name);

}  // namespace gamedata
