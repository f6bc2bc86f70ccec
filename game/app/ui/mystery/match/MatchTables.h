#pragma once

// The match draw's ring prizes (`hsdb`): rows 1-7 the normal kind's prizes in ring order (cells 2 to 8),
// rows 8-14 the high kind's.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string>
#include <string_view>

struct HsdbRow {
    static constexpr std::string_view kTable = "hsdb";
    std::int64_t defineid = 0;
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
    std::int64_t islight = 0;
};
HG_CONFIG_ROW(HsdbRow, defineid, enctype, id, num, islight);

namespace MatchTables {

inline constexpr int kNormal = 1;
inline constexpr int kHigh = 2;

// The prize row of a result value 1-7 in a kind; null (logged) when the table lacks it or the value is a pool
// share.
const HsdbRow* prizeRow(int kind, std::uint32_t result);
// The ring cell a result lights: 1 for a pool share, result + 1 for a prize.
int cellOf(std::uint32_t result);
// The pool share a result wins, 0 for a prize.
std::uint32_t poolShareOf(std::uint32_t result);

}  // namespace MatchTables
