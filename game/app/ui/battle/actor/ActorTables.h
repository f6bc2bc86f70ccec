#pragma once

// Columns the battle figures read from shared tables whose row types do not declare them.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/battle/Battle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace battleactor {

// `dress`: the figure an outfit gives the two main-character sets.
struct DressModelRow {
    static constexpr std::string_view kTable = "dress";
    std::int64_t defineid = 0;
    std::int64_t modelid0 = 0;
    std::int64_t modelid1 = 0;
};
HG_CONFIG_ROW(DressModelRow, defineid, modelid0, modelid1);

// `zhandoudizuo`: battle pedestals.
struct PedestalRow {
    static constexpr std::string_view kTable = "zhandoudizuo";
    std::int64_t defineid = 0;
    std::string resource;
};
HG_CONFIG_ROW(PedestalRow, defineid, resource);

}  // namespace battleactor
