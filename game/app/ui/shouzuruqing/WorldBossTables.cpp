/*
 * Hands out the world boss's config rows as plain pointer lists and turns raw triples into
 * rewards. A malformed triple is logged and yields no value, so callers must test the result
 * before use.
 */
#include "app/ui/shouzuruqing/WorldBossTables.h"

#include "app/public/DecimalText.h"
#include "app/public/config/GameDataLoader.h"

#include "engine/base/Log.h"

namespace WorldBossTables {

// The pointers are borrowed from the loader's table: callers must not delete them or keep them
// beyond its rows.
std::vector<const MBossRewardRow*> rankRewardRows() {
    std::vector<const MBossRewardRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<MBossRewardRow>().rows()) {
        rows.push_back(row.get());
    }
    return rows;
}

std::vector<const MBossRewardExRow*> milestoneRows() {
    std::vector<const MBossRewardExRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<MBossRewardExRow>().rows()) {
        rows.push_back(row.get());
    }
    return rows;
}

// All three texts must parse: ("1", "20", "5") gives type 1, id 20, count 5, while ("1", "x", "5")
// gives nothing. Values after the third are ignored.
std::optional<MBossReward> rewardOf(const std::vector<std::string>& triple) {
    if (triple.size() < 3) {
        engine::log::error("world boss: a reward of {} values instead of 3", triple.size());
        return std::nullopt;
    }
    const std::optional<std::int64_t> type = parseDecimalInteger(triple[0]);
    const std::optional<std::int64_t> id = parseDecimalInteger(triple[1]);
    const std::optional<std::int64_t> count = parseDecimalInteger(triple[2]);
    if (!type || !id || !count) {
        engine::log::error("world boss: the reward ({}, {}, {}) is not three numbers", triple[0], triple[1],
                           triple[2]);
        return std::nullopt;
    }
    return MBossReward{*type, *id, *count};
}

std::optional<MBossReward> rewardOf(const std::vector<std::int64_t>& triple) {
    if (triple.size() < 3) {
        engine::log::error("world boss: a reward of {} values instead of 3", triple.size());
        return std::nullopt;
    }
    return MBossReward{triple[0], triple[1], triple[2]};
}

}  // namespace WorldBossTables
