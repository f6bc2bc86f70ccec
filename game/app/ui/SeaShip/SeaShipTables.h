#pragma once

// The sea ship's prices `SeaShipPro`: row n prices the n-th chest of a set in `unbind` (the ten weights are
// the server's and only carried).

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>

struct SeaShipProRow {
    static constexpr std::string_view kTable = "SeaShipPro";
    std::int64_t defineid = 0;
    std::int64_t open = 0;
};
HG_CONFIG_ROW(SeaShipProRow, defineid, open);
