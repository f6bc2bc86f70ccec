#pragma once

// The atlas reward table `HandBookPartnerReward`: a list by camp 1 to 4, inside each camp a map by quality,
// inside each quality a map by a count threshold, whose row names the reward. The client shows and announces
// the row's `Reward`; the count a reward needs is the server's.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

struct HandBookRewardRow {
    std::int64_t Color = 0;
    std::int64_t Count = 0;
    std::int64_t Faction = 0;
    std::vector<gamedata::RewardEntry> Reward;
};
HG_CONFIG_ROW(HandBookRewardRow, Color, Count, Faction, Reward);

// One camp of the table: quality -> threshold -> row.
using HandBookCampRewards = std::map<std::int64_t, std::map<std::int64_t, HandBookRewardRow>>;

inline constexpr std::string_view kHandBookRewardTable = "HandBookPartnerReward";
