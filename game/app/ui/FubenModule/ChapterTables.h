#pragma once

// Rows of the dungeon tables owned here: attempt rules, invading foes and the chapters' star-box rewards.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/FubenModule/FubenModule.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// `dup_time_ctrl`: one row per dungeon type; the lists run by VIP level from 0. A negative count is
// unlimited.
struct DupTimeCtrlRow {
    static constexpr std::string_view kTable = "dup_time_ctrl";
    bool Once = false;
    bool SharedTimes = false;
    std::vector<std::int64_t> StartCount;
    std::vector<std::int64_t> ResetCount;
    std::vector<std::int64_t> BuyCount;
    std::vector<std::int64_t> BuyCost;
};
HG_CONFIG_ROW(DupTimeCtrlRow, Once, SharedTimes, StartCount, ResetCount, BuyCount, BuyCost);

// One star box of a chapter's `dup_chapter_star_reward` row.
struct ChapterStarReward {
    std::int64_t starLimit = 0;
    std::vector<gamedata::RewardEntry> rewards;
};
// The chapter's star boxes ascending by star limit, whatever order the row keeps them in; empty when the
// chapter has no row. A bad cell is logged and its box left out.
std::vector<ChapterStarReward> chapterStarRewards(std::int64_t chapterId);
