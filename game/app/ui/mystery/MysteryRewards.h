#pragma once

// The rank rewards of `qzmzsortenc`: rows of place ranges, each carrying, under every game type, a normal
// (1) and a high (2) reward list.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/mystery/MysteryTypes.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

using MysteryRankReward = gamedata::RewardRecord;

struct MysteryRankRewardRow {
    static constexpr std::string_view kTable = "qzmzsortenc";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    // By game type: the normal list, then the high list.
    std::map<std::int64_t, std::vector<std::vector<MysteryRankReward>>> lists;

    void onLoaded(const gamedata::Json& raw, gamedata::ReadContext& context);
};
HG_CONFIG_ROW(MysteryRankRewardRow, defineid, min, max);

namespace MysteryRewards {

enum class Ranking { Normal = 1, High = 2 };

// The rows in table order.
std::vector<const MysteryRankRewardRow*> rows();
// The list of the last row that holds the place; empty for a place no row holds.
std::vector<MysteryRankReward> of(g_qzmztype game, Ranking ranking, std::int64_t place);
// The normal reward of the normal place, then the high reward of the high place, as popup entries.
std::vector<RewardEntry> claimed(g_qzmztype game, std::int64_t normalPlace, std::int64_t highPlace);
bool rewarded(std::int64_t place);

}  // namespace MysteryRewards
