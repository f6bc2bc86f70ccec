/*
 * Reads the rank-reward table and answers which rewards a place earns in a game. While a row
 * loads, its columns named after the game type numbers are gathered into one map, and lookups then
 * scan the rows for the range that holds the place. Claim popups are built on the same lookup, so
 * they follow the same overlap rule as the ranking window.
 */
#include "app/ui/mystery/MysteryRewards.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

void MysteryRankRewardRow::onLoaded(const gamedata::Json& raw, gamedata::ReadContext& context) {
    lists.clear();
    // The numbers are not consecutive (1, 2, 3 and 6), so the types are listed rather than
    // counted. A column that cannot be read leaves its game without a key in the map.
    for (const g_qzmztype type : {g_qzmztype::XDTM, g_qzmztype::HSDB, g_qzmztype::SMJG, g_qzmztype::YHZJ}) {
        const std::string key = std::to_string(Mystery::toNumber(type));
        std::vector<std::vector<MysteryRankReward>> pair;
        if (gamedata::readColumn(raw, key, pair, context)) {
            lists[Mystery::toNumber(type)] = std::move(pair);
        }
    }
}

namespace MysteryRewards {

// The pointers lead into the loaded config table, which keeps ownership; the caller must not hold
// them beyond the table's life.
std::vector<const MysteryRankRewardRow*> rows() {
    std::vector<const MysteryRankRewardRow*> result;
    for (const auto& [key, row] : gamedata::loader().table<MysteryRankRewardRow>().rows()) {
        result.push_back(row.get());
    }
    return result;
}

std::vector<MysteryRankReward> of(g_qzmztype game, Ranking ranking, std::int64_t place) {
    if (place <= 0) {
        return {};
    }
    // Ranges may overlap: the last row holding the place decides.
    std::vector<MysteryRankReward> rewards;
    for (const MysteryRankRewardRow* row : rows()) {
        if (row->min > place || place > row->max) {
            continue;
        }
        const auto found = row->lists.find(Mystery::toNumber(game));
        const auto index = static_cast<std::size_t>(ranking) - 1;
        // Assigned even when this row has no list for the game, so a later matching row without
        // one clears what an earlier row gave. Ranking 1 reads element 0 and ranking 2 element 1.
        rewards = found == row->lists.end() || found->second.size() <= index
                      ? std::vector<MysteryRankReward>{}
                      : found->second[index];
    }
    return rewards;
}

// A place of 0 adds nothing, because the lookup returns no rewards for it: places 3 and 0 yield
// just the normal rewards of place 3.
std::vector<RewardEntry> claimed(g_qzmztype game, std::int64_t normalPlace, std::int64_t highPlace) {
    std::vector<RewardEntry> entries;
    for (const auto& [ranking, place] :
         {std::pair{Ranking::Normal, normalPlace}, std::pair{Ranking::High, highPlace}}) {
        for (const MysteryRankReward& reward : of(game, ranking, place)) {
            entries.push_back(CommonAwardTips::make(static_cast<int>(reward.enctype),
                                                    static_cast<int>(reward.id), reward.num));
        }
    }
    return entries;
}

bool rewarded(std::int64_t place) {
    return place >= 1 && place <= Mystery::kRewardedPlaces;
}

}  // namespace MysteryRewards
