#pragma once

// The config rows of the world boss, `MBossReward` (ranking rewards by place) and `MBossRewardEx` (honour and
// kill milestones), and of the demon rankings, `MonsterSortReward`.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row per place 1-20; each reward three decimal texts: reward type, definition id, count.
struct MBossRewardRow {
    static constexpr std::string_view kTable = "MBossReward";
    std::int64_t defineid = 0;
    std::vector<std::vector<std::string>> rygives;
    std::vector<std::vector<std::string>> shgives;
    std::vector<std::vector<std::string>> facgives;
};
HG_CONFIG_ROW(MBossRewardRow, defineid, rygives, shgives, facgives);

// A milestone row; `jsneed` 0 ends the kill milestones.
struct MBossRewardExRow {
    static constexpr std::string_view kTable = "MBossRewardEx";
    std::int64_t defineid = 0;
    std::int64_t ryneed = 0;
    std::vector<std::int64_t> rygive;
    std::int64_t jsneed = 0;
    std::vector<std::int64_t> jsgive;
};
HG_CONFIG_ROW(MBossRewardExRow, defineid, ryneed, rygive, jsneed, jsgive);

// A reward as (type, definition id, count).
struct MBossReward {
    std::int64_t type = 0;
    std::int64_t id = 0;
    std::int64_t count = 0;
};

namespace WorldBossTables {
// The rows in table order.
std::vector<const MBossRewardRow*> rankRewardRows();
std::vector<const MBossRewardExRow*> milestoneRows();
// A triple of texts or numbers read as a reward; null (logged) when it is not one.
std::optional<MBossReward> rewardOf(const std::vector<std::string>& triple);
std::optional<MBossReward> rewardOf(const std::vector<std::int64_t>& triple);
}  // namespace WorldBossTables

// The demon rankings' rank rewards, one row per band of places (`defineid` to `nextdefineid`).
struct MonsterSortRewardRow {
    static constexpr std::string_view kTable = "MonsterSortReward";
    std::int64_t defineid = 0;
    std::int64_t nextdefineid = 0;
    std::vector<std::int64_t> item1;
    std::vector<std::int64_t> item2;
};
HG_CONFIG_ROW(MonsterSortRewardRow, defineid, nextdefineid, item1, item2);
