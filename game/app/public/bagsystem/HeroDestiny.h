#pragma once

// What a hero's destiny gives it. Plain values in and out, so that the local server counts the destiny as the
// formation runtime counts it.

#include <algorithm>
#include <cstdint>

namespace heropower {

// The rise of each of the four percents: 0.06 for every destiny level past the first (level 1 is none, and a
// record without the field, 0, counts the same).
inline double destinyPercent(std::int64_t tmlevel) {
    return 0.06 * static_cast<double>(std::max<std::int64_t>(0, tmlevel - 1));
}

}  // namespace heropower
