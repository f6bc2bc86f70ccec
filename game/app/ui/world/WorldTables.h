#pragma once

// The match table `world`: one row per match with its two teams, its title, its start and end as
// 14-digit stamps (YYYYMMDDhhmmss in the server's zone, a number or a text of digits) and its result (0 or an
// empty text while there is none, else the winner's team number).

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string>
#include <string_view>

struct WorldRow {
    static constexpr std::string_view kTable = "world";
    std::int64_t defineid = 0;
    gamedata::Json starttime;
    gamedata::Json endtime;
    std::string team1;
    std::string team2;
    std::int64_t teamnumber1 = 0;
    std::int64_t teamnumber2 = 0;
    std::string stage;
    gamedata::Json value;
    // Written by the lists: seconds since an ended match ended, and the name of the backed team.
    std::int64_t times = 0;
    std::string tName;
};
HG_CONFIG_ROW(WorldRow, defineid, starttime, endtime, team1, team2, teamnumber1, teamnumber2, stage, value);
