#pragma once

// Rows of "sjzdwintype": how each forbidden-land tower level is won.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>

namespace gamedata {

struct SjzdWinTypeRow {
    static constexpr std::string_view kTable = "sjzdwintype";
    std::int64_t defineid = 0;
    std::int64_t wintype = 0;  // a `g_BattleWinType` member
    double param = 0;
};
HG_CONFIG_ROW(SjzdWinTypeRow, defineid, wintype, param);

}  // namespace gamedata
