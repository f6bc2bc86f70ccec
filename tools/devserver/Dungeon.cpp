/*
 * Turns the dungeon JSON tables into maps keyed by id, judges from them and a role's progress what
 * is open, how many attempts are left and what a win pays, and supplies battle replies read from a
 * file or built in code. The lookups find nothing until `load` has succeeded. Openness is not
 * stored: each query works it out from the recorded stars, so a recorded win takes effect at once.
 * Story attempts sit in two counters shared by the story checkpoints, while other types count per
 * checkpoint. Spending, buying and recording a win check nothing themselves, so the caller must
 * ask the matching query first.
 */
#include "devserver/Dungeon.h"

#include "devserver/Accounts.h"

#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"

#include <algorithm>
#include <limits>

namespace devserver {
namespace {

using Json = nlohmann::json;

// `eDupType` of the client, beside the main line and the elite ones.
constexpr std::uint8_t kStory = 4;

// Accepts a flag written as a JSON boolean or as a number, where non-zero means true. A missing
// key, null or a string reads as false.
bool boolAt(const Json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end()) {
        return false;
    }
    return found->is_boolean() ? found->get<bool>() : found->is_number() && found->get<double>() != 0;
}

// Reward lists spell their columns two ways: `DefineID`/`Count` and `defineid`/`curstack`.
std::vector<DungeonReward> rewardsAt(const Json& row, const char* key, const char* countKey) {
    std::vector<DungeonReward> list;
    const auto found = row.find(key);
    if (found == row.end() || !found->is_array()) {
        return list;
    }
    for (const Json& entry : *found) {
        if (!entry.is_object()) {
            continue;
        }
        DungeonReward reward;
        reward.rewardType = numberAt<std::uint32_t>(entry, "RewardType");
        // The lower-case spelling is only the default, so `DefineID` wins when a row carries both.
        reward.defineId =
            numberAt<std::uint32_t>(entry, "DefineID", numberAt<std::uint32_t>(entry, "defineid"));
        reward.count = numberAt<std::uint32_t>(entry, countKey);
        // A missing count column reads as 0 as well, so a wrong `countKey` gives an empty list,
        // not rewards of zero.
        if (reward.count > 0) {
            list.push_back(reward);
        }
    }
    return list;
}

// A value that is not a number becomes 0 and is not skipped, because positions matter: `byVip`
// indexes these lists by VIP level. [3, "x", 5] gives 3, 0, 5.
std::vector<int> intsAt(const Json& row, const char* key) {
    std::vector<int> list;
    if (const auto found = row.find(key); found != row.end() && found->is_array()) {
        for (const Json& value : *found) {
            list.push_back(value.is_number() ? static_cast<int>(value.get<double>()) : 0);
        }
    }
    return list;
}

// A list by VIP level; past its end the last entry holds.
int byVip(const std::vector<int>& list, std::uint32_t vip) {
    // Without this return, `list.size() - 1` would wrap round for an empty list and the index
    // would run past its end.
    if (list.empty()) {
        return 0;
    }
    // For the list 2, 3, 5, VIP 1 gets 3 and VIP 7 is held to index 2, which gives 5.
    return list[std::min<std::size_t>(vip, list.size() - 1)];
}

std::optional<Json> table(const std::string& folder, const char* name) {
    std::optional<Json> root = readJsonFile(folder + "/" + name + ".json");
    if (root && !root->is_object()) {
        engine::log::error("devserver: data table {} is not an object", name);
        return std::nullopt;
    }
    return root;
}

}  // namespace

// The order of the passes matters: chapters must exist before checkpoints attach to them, and
// checkpoints before the daily groups add their rewards. Bad rows are skipped or logged and do not
// fail the load.
bool DungeonTables::load(const std::string& dataFolder) {
    const auto chapters = table(dataFolder, "dup_chapter");
    const auto checkpoints = table(dataFolder, "dup_check_point");
    const auto times = table(dataFolder, "dup_time_ctrl");
    const auto starRewards = table(dataFolder, "dup_chapter_star_reward");
    const auto foes = table(dataFolder, "foeinvasion");
    const auto daily = table(dataFolder, "dup_daliy");
    // Only these three tables are required; without the others the star rewards, foes or daily
    // rewards just stay empty. The maps are cleared after this check, so a failed load leaves the
    // earlier contents in place.
    if (!chapters || !checkpoints || !times) {
        engine::log::error("devserver: the dungeon tables of {} cannot be read", dataFolder);
        return false;
    }
    chapters_.clear();
    checkpoints_.clear();
    timeRules_.clear();
    starRewards_.clear();
    foes_.clear();
    for (const Json& row : foes ? *foes : Json::object()) {
        DungeonFoe foe;
        foe.id = row.is_object()
                     ? numberAt<std::uint32_t>(row, "DefineID", numberAt<std::uint32_t>(row, "defineid"))
                     : 0;
        if (foe.id == 0) {
            continue;
        }
        foe.chapter = numberAt<std::uint32_t>(row, "ChapterID");
        foe.stamina = numberAt<std::uint32_t>(row, "Stamina");
        // The count comes from `Min`, so a drop with a minimum of 0 is left out of the list.
        foe.drops = rewardsAt(row, "DropView", "Min");
        foes_[foe.id] = std::move(foe);
    }
    for (const auto& [key, row] : chapters->items()) {
        if (!row.is_object()) {
            continue;
        }
        DungeonChapter chapter;
        chapter.id = numberAt<std::uint32_t>(row, "DefineID", numberAt<std::uint32_t>(row, "defineid"));
        chapter.type = numberAt<std::uint8_t>(row, "Type");
        chapter.order = numberAt<int>(row, "Order");
        chapter.tale = boolAt(row, "Tale");
        chapter.enterNormalChapter = numberAt<std::uint32_t>(row, "EnterNormalChapter");
        chapter.enterLevel = numberAt<std::uint32_t>(row, "EnterLevel");
        // The star reward table is matched by the row key of the chapter table, while the rewards
        // are stored under the chapter's own id.
        if (starRewards && starRewards->contains(key) && (*starRewards)[key].is_object()) {
            for (const auto& [limit, rewards] : (*starRewards)[key].items()) {
                try {
                    // `std::stoul` throws on a key that does not start with a number; the catch
                    // sits inside the loop, so only that limit is lost and the chapter's other
                    // limits still load.
                    const auto stars = static_cast<std::uint32_t>(std::stoul(limit));
                    chapter.starLimits.push_back(stars);
                    // `rewardsAt` looks its list up by key in an object, so the bare array is
                    // wrapped in one.
                    const Json wrapped{{"list", rewards}};
                    starRewards_[{chapter.id, stars}] = rewardsAt(wrapped, "list", "Count");
                } catch (const std::exception&) {
                    engine::log::error("devserver: star limit \"{}\" of chapter {} is not a number", limit,
                                       key);
                }
            }
            // JSON object keys come in text order, which puts "12" before "6", so the limits are
            // sorted again as numbers.
            std::sort(chapter.starLimits.begin(), chapter.starLimits.end());
        }
        if (chapter.id != 0) {
            chapters_[chapter.id] = std::move(chapter);
        }
    }
    for (const auto& [key, row] : checkpoints->items()) {
        if (!row.is_object()) {
            continue;
        }
        DungeonCheckpoint checkpoint;
        checkpoint.id = numberAt<std::uint32_t>(row, "DefineID", numberAt<std::uint32_t>(row, "defineid"));
        checkpoint.type = numberAt<std::uint8_t>(row, "Type");
        checkpoint.chapter = numberAt<std::uint32_t>(row, "EnterChapter");
        checkpoint.stamina = numberAt<std::uint32_t>(row, "Stamina");
        checkpoint.countLimit = numberAt<std::uint32_t>(row, "CountLimit");
        checkpoint.box = boolAt(row, "Box");
        checkpoint.boxReward = rewardsAt(row, "BoxReward", "Count");
        checkpoint.firstDrop = rewardsAt(row, "FirstDrop", "curstack");
        checkpoint.drops = rewardsAt(row, "DropView", "Min");
        if (checkpoint.id == 0) {
            continue;
        }
        // A checkpoint whose chapter is unknown is still stored and can be looked up, but
        // `checkpointOpen` refuses it because its chapter is not found.
        if (auto chapter = chapters_.find(checkpoint.chapter); chapter != chapters_.end()) {
            chapter->second.checkpoints.push_back(checkpoint.id);
        } else {
            engine::log::error("devserver: checkpoint {} names chapter {}, which dup_chapter lacks",
                               checkpoint.id, checkpoint.chapter);
        }
        checkpoints_[checkpoint.id] = std::move(checkpoint);
    }
    // Ascending id is the order of play: `checkpointOpen` walks this list and wants stars on
    // everything before the checkpoint asked for.
    for (auto& [id, chapter] : chapters_) {
        std::sort(chapter.checkpoints.begin(), chapter.checkpoints.end());
    }
    // A daily checkpoint pays the rewards its difficulty row of the daily groups lists.
    const Json groups = daily ? daily->value("Group", Json::array()) : Json::array();
    // A missing table, or a group or attachment of the wrong shape, is replaced by an empty
    // container here and below, so the loops simply do nothing.
    for (const Json& group : groups.is_array() ? groups : Json::array()) {
        const Json attached = group.is_object() ? group.value("CheckPointAttached", Json::object()) : Json();
        for (const Json& difficulty : attached.is_object() ? attached : Json::object()) {
            // Id 0 is never stored in `checkpoints_`, so an entry that is not an object ends in
            // the error branch below.
            const auto id = difficulty.is_object() ? numberAt<std::uint32_t>(difficulty, "DefineID") : 0;
            const auto checkpoint = checkpoints_.find(id);
            if (checkpoint == checkpoints_.end() || checkpoint->second.type != kDailyDup) {
                engine::log::error(
                    "devserver: dup_daliy names checkpoint {}, not a daily one of dup_check_point", id);
                continue;
            }
            checkpoint->second.dailyReward = rewardsAt(difficulty, "Reward", "Count");
        }
    }
    for (const auto& [key, row] : times->items()) {
        if (!row.is_object()) {
            continue;
        }
        DungeonTimeRule rule;
        rule.startCount = intsAt(row, "StartCount");
        rule.resetCount = intsAt(row, "ResetCount");
        rule.buyCount = intsAt(row, "BuyCount");
        // Negative prices are raised to 0 before the cast, since -1 as an unsigned value would
        // become a price of 4294967295.
        for (const int cost : intsAt(row, "BuyCost")) {
            rule.buyCost.push_back(static_cast<std::uint32_t>(std::max(0, cost)));
        }
        try {
            // The row key is the dungeon type itself; the row's contents do not name it.
            timeRules_[static_cast<std::uint8_t>(std::stoul(key))] = std::move(rule);
        } catch (const std::exception&) {
            engine::log::error("devserver: dup_time_ctrl row \"{}\" is not a dungeon type", key);
        }
    }
    return true;
}

// Returns null for an unknown id. The pointer leads into the map, as do those of `checkpoint`,
// `timeRule` and `chaptersOf`, so it must not be kept across another `load`, which clears the
// maps.
const DungeonChapter* DungeonTables::chapter(std::uint32_t id) const {
    const auto found = chapters_.find(id);
    return found == chapters_.end() ? nullptr : &found->second;
}

const DungeonCheckpoint* DungeonTables::checkpoint(std::uint32_t id) const {
    const auto found = checkpoints_.find(id);
    return found == checkpoints_.end() ? nullptr : &found->second;
}

std::vector<const DungeonChapter*> DungeonTables::chaptersOf(std::uint8_t type) const {
    std::vector<const DungeonChapter*> list;
    for (const auto& [id, chapter] : chapters_) {
        if (chapter.type == type) {
            list.push_back(&chapter);
        }
    }
    // The stable sort keeps chapters with the same `Order` in the map's order, so the chapter
    // found to come before another does not vary between calls.
    std::stable_sort(list.begin(), list.end(),
                     [](const DungeonChapter* a, const DungeonChapter* b) { return a->order < b->order; });
    return list;
}

// Hands out a copy, which is empty both for an unknown pair and for a limit without rewards.
std::vector<DungeonReward> DungeonTables::starRewards(std::uint32_t chapter, std::uint32_t starLimit) const {
    const auto found = starRewards_.find({chapter, starLimit});
    return found == starRewards_.end() ? std::vector<DungeonReward>{} : found->second;
}

const DungeonTimeRule* DungeonTables::timeRule(std::uint8_t type) const {
    const auto found = timeRules_.find(type);
    return found == timeRules_.end() ? nullptr : &found->second;
}

const CheckpointProgress& DungeonProgress::of(std::uint32_t checkpoint) const {
    // One shared default stands in for checkpoints never played, so a query can return a reference
    // without adding an entry to the progress.
    static const CheckpointProgress kNone;
    const auto found = checkpoints.find(checkpoint);
    return found == checkpoints.end() ? kNone : found->second;
}

// Resets the daily counters only; stars and claimed boxes stay, so nothing that was open closes
// overnight.
void DungeonProgress::newDay() {
    for (auto& [id, checkpoint] : checkpoints) {
        checkpoint.usedCount = 0;
        checkpoint.boughtCount = 0;
    }
    storyUsed = 0;
    storyBought = 0;
}

std::uint8_t starsForDeaths(std::uint32_t dead) {
    // The result is never below 1, because 0 stars means "not passed" everywhere else here.
    return dead == 0 ? 3 : dead == 1 ? 2 : 1;
}

bool DungeonRules::chapterCleared(std::uint32_t chapterId) const {
    const DungeonChapter* chapter = tables_.chapter(chapterId);
    // `std::all_of` is true for an empty range, so a chapter without checkpoints would otherwise
    // count as cleared and open whatever follows it.
    if (chapter == nullptr || chapter->checkpoints.empty()) {
        return false;
    }
    return std::all_of(chapter->checkpoints.begin(), chapter->checkpoints.end(),
                       [this](std::uint32_t id) { return progress_.of(id).star > 0; });
}

// Three gates in turn: the role's level, the normal chapter named by the row, and the preceding
// chapter of the same type.
bool DungeonRules::chapterOpen(const DungeonChapter& chapter) const {
    if (level_ < chapter.enterLevel) {
        return false;
    }
    // 0 means no such chapter is needed. A chapter naming itself is let through, since it could
    // never be cleared before it opened.
    if (chapter.enterNormalChapter != 0 && chapter.enterNormalChapter != chapter.id &&
        !chapterCleared(chapter.enterNormalChapter)) {
        return false;
    }
    // A side story follows the chapter right before it; the others the story chapter before them.
    const auto list = tables_.chaptersOf(chapter.type);
    const DungeonChapter* before = nullptr;
    for (const DungeonChapter* other : list) {
        if (other->id == chapter.id) {
            break;
        }
        // `before` is overwritten until the chapter itself is reached, so the nearest match
        // remains. With story A, side story T, story B in order, T needs A, and B also needs A
        // because T is passed over.
        if (chapter.tale || !other->tale) {
            before = other;
        }
    }
    // The first chapter of a type has nothing before it and opens on the other two gates alone.
    return before == nullptr || chapterCleared(before->id);
}

// With checkpoints 101, 102, 103 and stars on 101 only, 101 and 102 are open and 103 is not, as
// the walk stops at 102. Passed checkpoints stay open for another go.
bool DungeonRules::checkpointOpen(const DungeonCheckpoint& checkpoint) const {
    const DungeonChapter* chapter = tables_.chapter(checkpoint.chapter);
    if (chapter == nullptr || !chapterOpen(*chapter)) {
        return false;
    }
    for (const std::uint32_t id : chapter->checkpoints) {
        if (id == checkpoint.id) {
            return true;
        }
        if (progress_.of(id).star == 0) {
            return false;
        }
    }
    return false;
}

std::vector<pkt::S2C_ChapterInfo> DungeonRules::openChapters(std::uint8_t type) const {
    std::vector<pkt::S2C_ChapterInfo> list;
    for (const DungeonChapter* chapter : tables_.chaptersOf(type)) {
        if (chapterOpen(*chapter)) {
            list.push_back(chapterInfo(*chapter));
        }
    }
    return list;
}

// Sums are made afresh from the progress: three checkpoints with 3, 2 and 0 stars give 2 passed
// and 5 of 9 stars.
pkt::S2C_ChapterInfo DungeonRules::chapterInfo(const DungeonChapter& chapter) const {
    pkt::S2C_ChapterInfo info;
    info.DefineID = chapter.id;
    info.Type = chapter.type;
    info.Tale = chapter.tale;
    for (const std::uint32_t id : chapter.checkpoints) {
        const std::uint8_t star = progress_.of(id).star;
        info.TotalPassCount += star > 0 ? 1 : 0;
        info.ReceivedStar += star;
        info.TotalStar += 3;
    }
    const auto claimed = progress_.starBoxes.find(chapter.id);
    for (const std::uint32_t limit : chapter.starLimits) {
        // This tells only whether the box was claimed, not whether the stars reach the limit.
        const bool received = claimed != progress_.starBoxes.end() && claimed->second.contains(limit);
        info.StarEncList.push_back({limit, received});
    }
    return info;
}

pkt::S2C_GetCheckPointInfo DungeonRules::checkpointInfo(const DungeonCheckpoint& checkpoint) const {
    const CheckpointProgress& done = progress_.of(checkpoint.id);
    pkt::S2C_GetCheckPointInfo info;
    info.DefineID = checkpoint.id;
    info.Type = checkpoint.type;
    info.Star = done.star;
    info.TakeBoxReward = done.boxTaken;
    // Story attempts are not kept per checkpoint, so both counts are sent as 0; the shared
    // counters go out through `attemptRecord`.
    info.UsedBuyCount = checkpoint.type == kStory ? 0 : done.boughtCount;
    info.UsedCountLimit = checkpoint.type == kStory ? 0 : done.usedCount;
    return info;
}

std::uint32_t DungeonRules::attemptsLeft(const DungeonCheckpoint& checkpoint) const {
    const DungeonTimeRule* rule = tables_.timeRule(checkpoint.type);
    if (checkpoint.type == kStory) {
        // Once the story attempts have been bought again, the allowance comes from `resetCount` in
        // place of `startCount`.
        const int most = rule == nullptr
                             ? 0
                             : byVip(progress_.storyBought > 0 ? rule->resetCount : rule->startCount, vip_);
        // The comparison is signed and comes first, so the unsigned subtraction cannot wrap. An
        // allowance of 5 with 3 used leaves 2; a negative allowance leaves 0 here, unlike the
        // other types below.
        return most > static_cast<int>(progress_.storyUsed)
                   ? static_cast<std::uint32_t>(most) - progress_.storyUsed
                   : 0;
    }
    // A checkpoint's own limit takes precedence over the type's time rule: limit 3 with 1 used
    // leaves 2.
    if (checkpoint.countLimit > 0) {
        const std::uint32_t used = progress_.of(checkpoint.id).usedCount;
        return checkpoint.countLimit > used ? checkpoint.countLimit - used : 0;
    }
    // A start count below 0 is no limit (the sea trials).
    if (rule != nullptr && !rule->startCount.empty() && byVip(rule->startCount, vip_) < 0) {
        // The largest value stands for "no limit", so callers should not add to it.
        return std::numeric_limits<std::uint32_t>::max();
    }
    return 0;
}

pkt::S2C_DupUpdateTime DungeonRules::attemptRecord(const DungeonCheckpoint& checkpoint) const {
    pkt::S2C_DupUpdateTime record;
    record.Type = checkpoint.type;
    record.DefineID = checkpoint.id;
    // The story record carries the shared counters and is flagged as shared, though it still names
    // the checkpoint it was made for.
    if (checkpoint.type == kStory) {
        record.SharedTimes = true;
        record.Total = true;
        record.UsedBuyCount = progress_.storyBought;
        record.UsedCountLimit = progress_.storyUsed;
        return record;
    }
    const CheckpointProgress& done = progress_.of(checkpoint.id);
    record.UsedBuyCount = done.boughtCount;
    record.UsedCountLimit = done.usedCount;
    return record;
}

void DungeonRules::spendAttempt(const DungeonCheckpoint& checkpoint) {
    if (checkpoint.type == kStory) {
        ++progress_.storyUsed;
    } else {
        // The index operator creates the progress entry on the first attempt.
        ++progress_.checkpoints[checkpoint.id].usedCount;
    }
}

// Either `refusal` is set, or the purchase is allowed at `cost`. Nothing is changed here;
// `buyAttempts` carries the purchase out.
DungeonRules::Purchase DungeonRules::nextPurchase(const DungeonCheckpoint& checkpoint) const {
    Purchase purchase;
    const DungeonTimeRule* rule = tables_.timeRule(checkpoint.type);
    if ((checkpoint.type != kMainLineDup && checkpoint.type != kEliteDup) || rule == nullptr) {
        purchase.refusal = "此副本不能购买挑战次数";
        return purchase;
    }
    if (attemptsLeft(checkpoint) > 0) {
        purchase.refusal = "挑战次数尚未用完";
        return purchase;
    }
    const std::uint32_t bought = progress_.of(checkpoint.id).boughtCount;
    // An empty `buyCount` list reads as 0, so the type then sells nothing.
    if (static_cast<int>(bought) >= byVip(rule->buyCount, vip_)) {
        purchase.refusal = "今日购买次数已用完";
        return purchase;
    }
    if (!rule->buyCost.empty()) {
        // The price goes by how many were bought today, and the last one holds: with costs 20, 50,
        // 100 the first purchase costs 20 and the fifth 100.
        purchase.cost = rule->buyCost[std::min<std::size_t>(bought, rule->buyCost.size() - 1)];
    }
    return purchase;
}

// Clearing the used count restores the checkpoint's full limit, and the raised bought count moves
// the next purchase to the next price.
void DungeonRules::buyAttempts(const DungeonCheckpoint& checkpoint) {
    CheckpointProgress& done = progress_.checkpoints[checkpoint.id];
    ++done.boughtCount;
    done.usedCount = 0;
}

std::uint32_t DungeonRules::exp(std::uint32_t stamina) const {
    // Integer division pays per full 5 stamina, so 12 stamina counts as 2 and less than 5 pays
    // nothing. Level 10 with 12 stamina gives 200.
    return level_ * 10 * (stamina / 5);
}

std::uint32_t DungeonRules::coins(std::uint32_t stamina) const {
    // The order of operations matters: the base is rounded down to tens before it is multiplied.
    // Level 10 gives 865, then 860, and with 12 stamina 1720.
    return (54 * level_ + 325) / 10 * 10 * (stamina / 5);
}

DungeonRules::WinPay DungeonRules::winPay(const DungeonCheckpoint& checkpoint, bool firstPass) const {
    // A daily checkpoint pays its listed rewards alone: no experience, no coins and no first-pass
    // drops.
    if (checkpoint.type == kDailyDup) {
        return {0, 0, checkpoint.dailyReward};
    }
    return {exp(checkpoint.stamina), coins(checkpoint.stamina), drops(checkpoint, firstPass)};
}

std::vector<DungeonReward> DungeonRules::drops(const DungeonCheckpoint& checkpoint, bool firstPass) const {
    std::vector<DungeonReward> list = checkpoint.drops;
    if (firstPass) {
        list.insert(list.end(), checkpoint.firstDrop.begin(), checkpoint.firstDrop.end());
    }
    return list;
}

// Returns whether this was the first pass, which can no longer be told from the progress
// afterwards; callers need the result to choose `firstPass` for the pay.
bool DungeonRules::recordWin(const DungeonCheckpoint& checkpoint, std::uint8_t stars) {
    CheckpointProgress& done = progress_.checkpoints[checkpoint.id];
    const bool first = done.star == 0;
    // Stars are capped at 3 and the best result is kept, so a win with 1 star after one with 3
    // changes nothing.
    done.star = std::max(done.star, std::min<std::uint8_t>(stars, 3));
    return first;
}

std::optional<pkt::SC_BattleReply> loadBattleFixture(const std::string& path) {
    const std::optional<Json> root = readJsonFile(path);
    if (!root) {
        return std::nullopt;
    }
    pkt::SC_BattleReply reply;
    std::string error;
    if (!engine::net::fromJson(*root, reply, error)) {
        engine::log::error("devserver: {}: {}", path, error);
        return std::nullopt;
    }
    // A reply that parses can still be unusable: one without fighters on either side or without
    // steps is refused here, at load time.
    if (reply.up.empty() || reply.down.empty() || reply.battlequeue.empty()) {
        engine::log::error("devserver: {} needs both sides and a step queue", path);
        return std::nullopt;
    }
    return reply;
}

// Builds a won battle without any randomness, so equal arguments give equal replies. `steps` is
// the total wanted over all waves, and the hit points are derived from the blows, not the other
// way round.
pkt::SC_BattleReply syntheticBattle(int waves, int steps) {
    constexpr std::uint8_t kFirstEnemy = 7;
    constexpr int kEnemies = 3;
    constexpr int kSyntheticHeroes = 3;
    constexpr double kHeroHp = 1'000'000;
    // Keeps the division by `waves` below from dividing by zero.
    waves = std::max(1, waves);
    // A wave is its round marker, then own blows and enemy blows taking turns, own first and last: 2n steps
    // for n own blows, at least one per enemy.
    const int ownBlows = std::max(kEnemies, steps / waves / 2);
    pkt::SC_BattleReply reply;
    reply.win = 1;
    pkt::FighterGroup heroes;
    // Declared outside the wave loop because the heroes carry their losses from wave to wave; the
    // remainder is reported at the end.
    std::vector<double> heroHp(kSyntheticHeroes, kHeroHp);
    for (int i = 0; i < kSyntheticHeroes; ++i) {
        pkt::Fighter hero;
        hero.pos = static_cast<std::uint8_t>(i);
        hero.defineid = i == 0 ? 20001 : 21001;
        hero.fightertype = 1;
        hero.maxhp = kHeroHp;
        hero.hp = kHeroHp;
        hero.maxanger = 4;
        heroes.fighterlist.push_back(hero);
    }
    reply.down.push_back(heroes);
    const auto blow = [](std::uint8_t source, std::uint32_t skill, std::uint8_t target, double amount) {
        pkt::OneBattleQueue step;
        step.srclist.push_back({source});
        step.skillid = skill;
        pkt::TargetInfo hit;
        hit.pos = target;
        hit.type = 1;
        // The change in hit points is negative for damage, while `param1` holds the same amount as
        // a positive number.
        hit.hp = -amount;
        hit.param1 = amount;
        hit.param2 = 1;
        hit.selecttype = 1;
        step.targetinfolist.push_back(hit);
        return step;
    };
    for (int wave = 0; wave < waves; ++wave) {
        // The marker has no source, skill or target, just the wave number counted from 1.
        reply.battlequeue.push_back(pkt::OneBattleQueue{{}, 0, {}, static_cast<std::uint8_t>(wave + 1)});
        // Own blows go round the enemies, 100 each; an enemy's hit points are what they take, so it falls
        // with its last one, and the enemy blows come from one still standing.
        std::vector<double> taken(kEnemies, 0);
        std::vector<int> lastBlow(kEnemies, 0);
        // A first pass notes each enemy's last blow before any step is written. With 5 own blows
        // the victims are 0, 1, 2, 0, 1, so the last blows are 3, 4 and 2.
        for (int n = 0; n < ownBlows; ++n) {
            lastBlow[static_cast<std::size_t>(n % kEnemies)] = n;
        }
        for (int n = 0; n < ownBlows; ++n) {
            const int victim = n % kEnemies;
            const int hero = n % kSyntheticHeroes;
            taken[static_cast<std::size_t>(victim)] += 100;
            reply.battlequeue.push_back(blow(static_cast<std::uint8_t>(hero), hero == 0 ? 10001 : 12001,
                                             static_cast<std::uint8_t>(kFirstEnemy + victim), 100));
            // After the last own blow no enemy stands, so none may answer. Without this break the
            // search below would never end.
            if (n + 1 == ownBlows) {
                break;
            }
            // Starts with the next victim, which has blow n + 1 still to come and so is standing.
            // An enemy whose last blow is at or before n has fallen.
            int attacker = (n + 1) % kEnemies;
            while (lastBlow[static_cast<std::size_t>(attacker)] <= n) {
                attacker = (attacker + 1) % kEnemies;
            }
            const int target = n % kSyntheticHeroes;
            heroHp[static_cast<std::size_t>(target)] -= 1;
            reply.battlequeue.push_back(blow(static_cast<std::uint8_t>(kFirstEnemy + attacker), 11001,
                                             static_cast<std::uint8_t>(target), 1));
        }
        // The enemies can be built only now, as their hit points are the damage summed above: 200,
        // 200 and 100 for 5 own blows.
        pkt::FighterGroup enemies;
        for (int i = 0; i < kEnemies; ++i) {
            pkt::Fighter enemy;
            enemy.pos = static_cast<std::uint8_t>(kFirstEnemy + i);
            enemy.defineid = 50001;
            enemy.fightertype = 0;
            enemy.maxanger = 4;
            enemy.maxhp = taken[static_cast<std::size_t>(i)];
            enemy.hp = enemy.maxhp;
            enemies.fighterlist.push_back(enemy);
        }
        // Each wave adds its own enemy group, while the heroes were added once for the whole
        // battle.
        reply.up.push_back(enemies);
        reply.droplist.push_back({RewardType::commodity, 40002, 1});
    }
    reply.downret.total = kSyntheticHeroes;
    // There are 7 slots, one for each position below the first enemy's; the copy fills the first
    // three and the empty positions stay 0.
    reply.downret.hpleft.assign(7, 0);
    std::copy(heroHp.begin(), heroHp.end(), reply.downret.hpleft.begin());
    reply.upret.total = kEnemies;
    reply.upret.dead = kEnemies;
    reply.upret.hpleft.assign(7, 0);
    return reply;
}

}  // namespace devserver
