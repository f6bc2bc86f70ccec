/*
 * Answers questions about chapters, checkpoints and daily groups: which chapter comes before
 * another, what an attempt yields and which groups are open. dailyGroupOpen joins the weekday test
 * with the level test, and both the sorting and the attempt count go through it, so a change there
 * reaches them all. Weekday, player level and used attempts come from the caller. The lists of
 * chapters and groups hold pointers to existing rows, not copies.
 */
#include "app/public/config/DungeonTables.h"

#include "app/public/config/TextFormat.h"
#include "app/public/config/TextTable.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace gamedata {

DailyGroups* dailyGroups() {
    return loader().section<DailyGroups>("dup_daliy", "Group");
}

const DailyGroup* dailyGroup(std::int64_t group) {
    if (const DailyGroups* groups = dailyGroups()) {
        for (const DailyGroup& row : *groups) {
            if (row.Group == group) {
                return &row;
            }
        }
    }
    engine::log::error("dup_daliy has no group {}", group);
    return nullptr;
}

std::string remainingAttemptsText(std::int64_t left, std::int64_t limit) {
    if (placeholderCount(getText(kTextRemainingAttempts)) == std::size_t{1}) {
        return getConsStr(kTextRemainingAttempts, {left});
    }
    return getConsStr(kTextRemainingAttempts, {left, limit});
}

CheckpointGains checkpointGains(std::int64_t stamina, std::int64_t playerLevel) {
    // Only full units of 5 stamina count, so 12 stamina gives 2 units.
    const std::int64_t units = stamina / 5;
    // Dividing by 10 and multiplying again drops the last digit before the units are applied:
    // level 20 with 2 units gives 400 exp, and 1405 becomes 1400, so 2800 silver.
    return CheckpointGains{playerLevel * 10 * units, (54 * playerLevel + 325) / 10 * 10 * units};
}

std::int64_t previousChapterId(std::int64_t chapterId) {
    auto& chapters = loader().table<DupChapterRow>();
    const DupChapterRow* current = chapters.find(chapterId);
    const DupChapterRow* previous = chapters.find(chapterId - 1);
    // Skips one special chapter at most. Without a skip the result is simply the id minus 1, even
    // when no such chapter exists.
    if (current != nullptr && previous != nullptr && previous->Tale && previous->Type == current->Type) {
        return chapterId - 2;
    }
    return chapterId - 1;
}

std::vector<DupChapterRow*> storyChapters() {
    std::vector<DupChapterRow*> chapters;
    auto& table = loader().table<DupChapterRow>();
    // Only a missing id ends the loop, so the ids must be consecutive: a gap hides every chapter
    // after it.
    for (std::int64_t id = kFirstStoryChapter;; ++id) {
        DupChapterRow* row = table.find(id);
        if (row == nullptr) {
            return chapters;
        }
        chapters.push_back(row);
    }
}

std::int64_t remainingAttempts(const DupCheckPointRow& checkpoint, std::int64_t usedToday) {
    // More uses than the limit still give 0: limit 3 with 5 used is not -2.
    return std::max<std::int64_t>(0, checkpoint.CountLimit - usedToday);
}

bool gateBoxClaimable(const DupCheckPointRow& checkpoint, std::int64_t stars, bool taken) {
    return checkpoint.Box && stars >= 1 && !taken;
}

std::int64_t firstDropCount(const DupCheckPointRow& checkpoint, std::int64_t itemId) {
    // The first entry with this id decides; later duplicates are not added to it, and the reward
    // type is not compared.
    for (const auto& drop : checkpoint.FirstDrop) {
        if (drop.defineid == itemId) {
            return drop.curstack;
        }
    }
    return 0;
}

std::int64_t dailyGroupOpenLevel(const DailyGroup& group) {
    // The easiest checkpoint opens the group: limits 30, 45 and 60 give 30. A group without
    // checkpoints keeps the starting value, which also caps higher limits.
    std::int64_t level = kDailyGroupNoCheckpointLevel;
    for (const auto& [id, difficulty] : group.CheckPointAttached) {
        level = std::min(level, difficulty.LevelLimit);
    }
    return level;
}

bool dailyGroupOpenDay(const DailyGroup& group, std::int64_t weekday) {
    const auto found = group.OpenWeekDay.find(weekday);
    // The stored value must repeat the key, so an entry such as 3 -> 0 counts as closed.
    return found != group.OpenWeekDay.end() && found->second == weekday;
}

bool dailyGroupOpen(const DailyGroup& group, std::int64_t weekday, std::int64_t playerLevel) {
    return dailyGroupOpenDay(group, weekday) && playerLevel >= dailyGroupOpenLevel(group);
}

std::vector<std::int64_t> dailyGroupOpenDays(const DailyGroup& group) {
    std::vector<std::int64_t> days;
    for (std::int64_t day = 1; day <= 7; ++day) {
        if (dailyGroupOpenDay(group, day)) {
            days.push_back(day);
        }
    }
    return days;
}

std::vector<const DailyGroup*> sortedDailyGroups(const DailyGroups& groups, std::int64_t weekday,
                                                 std::int64_t playerLevel) {
    const auto rank = [&](const DailyGroup& group) {
        if (dailyGroupOpen(group, weekday, playerLevel)) {
            return 0;
        }
        // A group closed by both level and weekday ranks as closed by level.
        return playerLevel < dailyGroupOpenLevel(group) ? 1 : 2;
    };
    // The pointers lead into `groups`, so the caller must keep that vector alive and unchanged
    // while using the result.
    std::vector<const DailyGroup*> sorted;
    for (const auto& group : groups) {
        sorted.push_back(&group);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](const DailyGroup* left, const DailyGroup* right) {
        const int leftRank = rank(*left);
        const int rightRank = rank(*right);
        // Two entries with the same rank and `Group` compare as equal and keep their table order,
        // thanks to the stable sort.
        return leftRank != rightRank ? leftRank < rightRank : left->Group < right->Group;
    });
    return sorted;
}

std::int64_t dailyAttemptCount(const DailyGroups& groups, std::int64_t weekday, std::int64_t playerLevel,
                               const std::function<bool(std::int64_t)>& attemptedToday) {
    std::int64_t count = 0;
    for (const auto& group : groups) {
        if (!dailyGroupOpen(group, weekday, playerLevel)) {
            continue;
        }
        // One attempt at any checkpoint uses up the whole group, and a group without checkpoints
        // counts as not attempted.
        const bool attempted = std::any_of(group.CheckPointAttached.begin(), group.CheckPointAttached.end(),
                                           [&](const auto& entry) { return attemptedToday(entry.first); });
        count += attempted ? 0 : 1;
    }
    return count;
}

}  // namespace gamedata
