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

namespace SeaShipRules {
// What a multiplier card adds to the pending multiplier; 0 for any other item. A card is never multiplied.
constexpr int cardValue(std::int64_t defineid) {
    switch (defineid) {
        case 40453:
            return 2;
        case 40454:
            return 3;
        case 40455:
            return 5;
        case 40456:
            return 10;
        default:
            return 0;
    }
}
}  // namespace SeaShipRules
