#pragma once

// The gold-touch use table `MidasTouch`: row i prices the i-th use, names the lowest VIP level that may make
// it, its base soul coins by player level and, for rows 10, 20 and 30, the milestone box.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct MidasBaseStep {
    std::int64_t Level = 0;
    std::int64_t BaseBind = 0;
};
HG_CONFIG_ROW(MidasBaseStep, Level, BaseBind);

struct MidasTouchRow {
    static constexpr std::string_view kTable = "MidasTouch";
    std::int64_t defineid = 0;
    std::int64_t DefineID = 0;
    std::int64_t Price = 0;
    std::int64_t Vip = 0;
    std::vector<MidasBaseStep> BaseInfo;
    std::vector<gamedata::RewardEntry> BoxReward;
};
HG_CONFIG_ROW(MidasTouchRow, defineid, DefineID, Price, Vip, BaseInfo, BoxReward);
