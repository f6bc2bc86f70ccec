#pragma once

// The story dungeon tables: chapters, checkpoints and the daily dungeon groups.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gamedata {

// Dungeon kinds (`Type` of chapters and checkpoints).
namespace eDupType {
enum : std::int64_t {
    DT_Normal = 1,
    DT_Elite = 2,
    // "Daliy" (sic), like the table `dup_daliy` it reads.
    DT_Daliy = 3,
    DT_General = 4,
    DT_Train = 7,
};
}  // namespace eDupType

struct DupChapterRow {
    static constexpr std::string_view kTable = "dup_chapter";
    std::int64_t defineid = 0;
    std::int64_t DefineID = 0;
    std::int64_t Type = 0;
    std::int64_t Order = 0;
    std::string Name;
    std::string Description;
    std::string InChapterStory;
    std::string OutChapterStory;
    std::string stagemap;
    std::string ShowMapId;
    std::int64_t ShowPartnerId = 0;
    bool Tale = false;
    std::int64_t EnterNormalChapter = 0;
    std::int64_t EnterLevel = 0;
    std::int64_t ViewLevel = 0;
    std::int64_t GroupType = 0;
};
HG_CONFIG_ROW(DupChapterRow, defineid, DefineID, Type, Order, Name, Description, InChapterStory,
              OutChapterStory, stagemap, ShowMapId, ShowPartnerId, Tale, EnterNormalChapter, EnterLevel,
              ViewLevel, GroupType);

struct FirstDropEntry {
    std::int64_t RewardType = 0;
    std::int64_t defineid = 0;
    std::int64_t curstack = 0;
};
HG_CONFIG_ROW(FirstDropEntry, RewardType, defineid, curstack);

struct DropViewEntry {
    std::int64_t RewardType = 0;
    std::int64_t DefineID = 0;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
};
HG_CONFIG_ROW(DropViewEntry, RewardType, DefineID, Min, Max);

struct DupCheckPointRow {
    static constexpr std::string_view kTable = "dup_check_point";
    std::int64_t defineid = 0;
    std::int64_t DefineID = 0;
    std::int64_t Type = 0;
    std::int64_t EnterChapter = 0;
    std::string Name;
    std::int64_t Color = 0;
    std::string Dialog;
    std::int64_t ShowPartnerId = 0;
    std::int64_t Stamina = 0;
    std::int64_t CountLimit = 0;
    bool Box = false;
    std::vector<RewardEntry> BoxReward;
    std::vector<FirstDropEntry> FirstDrop;
    std::vector<DropViewEntry> DropView;
    std::vector<std::int64_t> TeamID;
    std::int64_t preBattleTalk = 0;
    std::int64_t afterBattleTalk = 0;
    std::int64_t battleTalkGroup = 0;
    std::string battleBg;
    std::int64_t showpic = 0;
};
HG_CONFIG_ROW(DupCheckPointRow, defineid, DefineID, Type, EnterChapter, Name, Color, Dialog, ShowPartnerId,
              Stamina, CountLimit, Box, BoxReward, FirstDrop, DropView, TeamID, preBattleTalk,
              afterBattleTalk, battleTalkGroup, battleBg, showpic);

struct DailyDifficulty {
    std::int64_t DefineID = 0;
    std::int64_t LevelLimit = 0;
    std::int64_t BattleVar = 0;
    std::vector<RewardEntry> Reward;
};
HG_CONFIG_ROW(DailyDifficulty, DefineID, LevelLimit, BattleVar, Reward);

// The reward a daily group pays beyond its base, as its result line shows it.
struct DailyRewardPrefix {
    std::int64_t RewardType = 0;
    std::int64_t DefineID = 0;
};
HG_CONFIG_ROW(DailyRewardPrefix, RewardType, DefineID);

// One daily group of the `Group` section of `dup_daliy`.
struct DailyGroup {
    std::int64_t Group = 0;
    std::string Description;
    std::string Dialog;
    std::string IconRes;
    std::int64_t ShowPartnerId = 0;
    std::map<std::int64_t, std::int64_t> OpenWeekDay;  // weekday -> weekday, present on open days
    std::map<std::int64_t, DailyDifficulty> CheckPointAttached;
    std::string ExtraRewardDes;
    DailyRewardPrefix RewardPrefix;
};
HG_CONFIG_ROW(DailyGroup, Group, Description, Dialog, IconRes, ShowPartnerId, OpenWeekDay, CheckPointAttached,
              ExtraRewardDes, RewardPrefix);

using DailyGroups = std::vector<DailyGroup>;
// The `Group` section of `dup_daliy`; null when the table has none.
DailyGroups* dailyGroups();
// The group of that number; null, with a logged error, when the table has none.
const DailyGroup* dailyGroup(std::int64_t group);

// The first main-line chapter, whose story is never replayed.
inline constexpr std::int64_t kFirstMainChapter = 11001;
// One-time flag of a main-line chapter's entry story: this plus the chapter's number.
inline constexpr std::int64_t kChapterStoryFlagBase = 2000;
inline constexpr std::int64_t kFirstStoryChapter = 14001;
// The fragment item whose first-victory count the story windows show.
inline constexpr std::int64_t kStoryFirstDropItem = 40001;
inline constexpr std::int64_t kDailyGroupNoCheckpointLevel = 9999;
// Text of the remaining attempts of a checkpoint.
inline constexpr std::int64_t kTextRemainingAttempts = 110386;
// That text filled with the attempts left and the day's limit; a text that names the attempts left alone
// gets that one value.
std::string remainingAttemptsText(std::int64_t left, std::int64_t limit);

struct CheckpointGains {
    std::int64_t exp = 0;
    std::int64_t silver = 0;
};
// Experience and silver shown for one attempt, before privilege bonuses.
CheckpointGains checkpointGains(std::int64_t stamina, std::int64_t playerLevel);

// The chapter before `chapterId` in play order: a special story (`Tale`) chapter of the same kind is skipped.
std::int64_t previousChapterId(std::int64_t chapterId);

// The story chapters 14001, 14002 ... up to the first missing id.
std::vector<DupChapterRow*> storyChapters();

// Attempts left today; 0 blocks the attempt.
std::int64_t remainingAttempts(const DupCheckPointRow& checkpoint, std::int64_t usedToday);
bool gateBoxClaimable(const DupCheckPointRow& checkpoint, std::int64_t stars, bool taken);
// Count of the first-victory reward of one item, 0 when the reward does not hold it.
std::int64_t firstDropCount(const DupCheckPointRow& checkpoint, std::int64_t itemId = kStoryFirstDropItem);

// Daily groups. Weekdays run 1 (Monday) to 7 (Sunday).
std::int64_t dailyGroupOpenLevel(const DailyGroup& group);
bool dailyGroupOpenDay(const DailyGroup& group, std::int64_t weekday);
bool dailyGroupOpen(const DailyGroup& group, std::int64_t weekday, std::int64_t playerLevel);
std::vector<std::int64_t> dailyGroupOpenDays(const DailyGroup& group);
// Open groups first, then those closed by level, then those closed by weekday; each part by `Group`.
std::vector<const DailyGroup*> sortedDailyGroups(const DailyGroups& groups, std::int64_t weekday,
                                                 std::int64_t playerLevel);
// Groups open today none of whose checkpoints was attempted today.
std::int64_t dailyAttemptCount(const DailyGroups& groups, std::int64_t weekday, std::int64_t playerLevel,
                               const std::function<bool(std::int64_t checkpointId)>& attemptedToday);

}  // namespace gamedata
