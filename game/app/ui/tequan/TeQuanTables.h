#pragma once

// The privilege table `tequanjihuo`: one row per privilege that can be bought with a recharge.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string_view>

// Privilege kinds (`type`).
namespace TeQuanType {
inline constexpr std::int64_t AutoSweep = 4;
inline constexpr std::int64_t SpeedUp = 5;
inline constexpr std::int64_t TimeShort = 6;
}  // namespace TeQuanType

struct TeQuanJiHuoRow {
    static constexpr std::string_view kTable = "tequanjihuo";
    std::int64_t defineid = 0;
    std::int64_t type = 0;
    // Auto-sweep: the extra-gain fraction of a sweep; speed-up: the bonus fraction shown.
    double value1 = 0;
    // Speed-up and time-shortening: hours, counted from the bought entry's `endtime`.
    std::int64_t duration = 0;
    // The recharge price that pays for it, in the unit of a recharge offer's `worth_money`.
    std::int64_t price = 0;
    // Text id of the description.
    std::int64_t des = 0;
};
HG_CONFIG_ROW(TeQuanJiHuoRow, defineid, type, value1, duration, price, des);
