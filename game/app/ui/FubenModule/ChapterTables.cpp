/*
 * Turns one chapter's star-reward row, an object keyed by star count, into a sorted list of boxes.
 */
#include "app/ui/FubenModule/ChapterTables.h"

#include "app/public/config/ConfigRow.h"
#include "engine/base/Log.h"

#include <algorithm>

std::vector<ChapterStarReward> chapterStarRewards(std::int64_t chapterId) {
    std::vector<ChapterStarReward> boxes;
    const gamedata::Json* row = gamedata::loader().getConfigByID("dup_chapter_star_reward", chapterId);
    if (row == nullptr || !row->is_object()) {
        return boxes;
    }
    for (const auto& [key, value] : row->items()) {
        // A key that is not a number is no star limit, so it is skipped without a log line.
        const std::optional<std::int64_t> limit = gamedata::numericKey(key);
        if (!limit) {
            continue;
        }
        ChapterStarReward box;
        box.starLimit = *limit;
        gamedata::ReadContext context("dup_chapter_star_reward", std::to_string(chapterId));
        auto scope = context.enter(key);
        gamedata::readValue(value, box.rewards, context);
        boxes.push_back(std::move(box));
    }
    // The keys are text, and as text 10 sorts before 5, so the boxes are ordered by number.
    std::sort(boxes.begin(), boxes.end(), [](const ChapterStarReward& a, const ChapterStarReward& b) {
        return a.starLimit < b.starLimit;
    });
    return boxes;
}
