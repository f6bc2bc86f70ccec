#pragma once

// The column of config table "skillresult" that the battle data pool reads: the look of a buff definition.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>

namespace gamedata {

struct SkillResultRow {
    static constexpr std::string_view kTable = "skillresult";
    std::int64_t defineid = 0;
    std::int64_t effectid = 0;
};
HG_CONFIG_ROW(SkillResultRow, defineid, effectid);

}  // namespace gamedata
