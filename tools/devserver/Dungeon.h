#pragma once

#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The dungeon side of the local server: the rules of chapters, checkpoints, attempts and sweeps read from the
// client's own tables (data/dup_chapter, dup_check_point, dup_time_ctrl, dup_chapter_star_reward, dup_daliy),
// each role's progress, and the battle it answers a fight with (the fixture "battle.json").
namespace devserver {

// `eDupType` of the client: the main line and the elite checkpoints.
inline constexpr std::uint8_t kMainLineDup = 1;
inline constexpr std::uint8_t kEliteDup = 2;
inline constexpr std::uint8_t kDailyDup = 3;
// `RetCode` of a sweep: done, or refused by this server.
inline constexpr std::uint32_t kSweepDone = 0;
inline constexpr std::uint32_t kSweepRefused = 1;

// A reward of a table row, as the dungeon replies carry it.
struct DungeonReward {
    std::uint32_t rewardType = 0;
    std::uint32_t defineId = 0;
    std::uint32_t count = 0;
};

struct DungeonCheckpoint {
    std::uint32_t id = 0;
    std::uint8_t type = 0;
    std::uint32_t chapter = 0;
    std::uint32_t stamina = 0;
    // Attempts a day; a purchase gives them again.
    std::uint32_t countLimit = 0;
    bool box = false;
    std::vector<DungeonReward> boxReward;
    std::vector<DungeonReward> firstDrop;
    // The preview's entries; a fight or sweep drops each at its `Min`.
    std::vector<DungeonReward> drops;
    // A daily checkpoint's: the `Reward` of its difficulty in `dup_daliy`, which its window lists.
    std::vector<DungeonReward> dailyReward;
};

struct DungeonChapter {
    std::uint32_t id = 0;
    std::uint8_t type = 0;
    int order = 0;
    bool tale = false;
    // A chapter of another type that must be cleared first; 0 none.
    std::uint32_t enterNormalChapter = 0;
    std::uint32_t enterLevel = 0;
    // In id order, which is the order on the map.
    std::vector<std::uint32_t> checkpoints;
    // Star limits of its progress boxes, ascending.
    std::vector<std::uint32_t> starLimits;
};

// A foe of `foeinvasion`: it sits on an elite chapter and is beaten back in one fight.
struct DungeonFoe {
    std::uint32_t id = 0;
    std::uint32_t chapter = 0;
    std::uint32_t stamina = 0;
    // The preview's entries; a win drops each at its `Min`.
    std::vector<DungeonReward> drops;
};

// One `dup_time_ctrl` row: lists by VIP level, costs by purchase.
struct DungeonTimeRule {
    std::vector<int> startCount;
    std::vector<int> resetCount;
    std::vector<int> buyCount;
    std::vector<std::uint32_t> buyCost;
};

class DungeonTables {
  public:
    // False (logged) when a table is missing or not an object.
    bool load(const std::string& dataFolder);

    const DungeonChapter* chapter(std::uint32_t id) const;
    const DungeonCheckpoint* checkpoint(std::uint32_t id) const;
    // The chapters of a dungeon type in `Order`.
    std::vector<const DungeonChapter*> chaptersOf(std::uint8_t type) const;
    const DungeonTimeRule* timeRule(std::uint8_t type) const;
    // The rewards of a chapter's progress box; empty when there is none.
    std::vector<DungeonReward> starRewards(std::uint32_t chapter, std::uint32_t starLimit) const;
    // By foe id (an empty table when `foeinvasion` is missing).
    const std::map<std::uint32_t, DungeonFoe>& foes() const { return foes_; }

  private:
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<DungeonReward>> starRewards_;
    std::map<std::uint32_t, DungeonChapter> chapters_;
    std::map<std::uint32_t, DungeonCheckpoint> checkpoints_;
    std::map<std::uint8_t, DungeonTimeRule> timeRules_;
    std::map<std::uint32_t, DungeonFoe> foes_;
};

struct CheckpointProgress {
    std::uint8_t star = 0;
    bool boxTaken = false;
    std::uint32_t usedCount = 0;
    std::uint32_t boughtCount = 0;
};
HG_DEVSERVER_FIELDS(CheckpointProgress, star, boxTaken, usedCount, boughtCount);

// What one role has done in the dungeons.
struct DungeonProgress {
    std::map<std::uint32_t, CheckpointProgress> checkpoints;
    // Claimed progress boxes by chapter, by star limit.
    std::map<std::uint32_t, std::set<std::uint32_t>> starBoxes;
    // The story chapters share one attempt counter.
    std::uint32_t storyUsed = 0;
    std::uint32_t storyBought = 0;
    // Foe id -> times beaten back.
    std::map<std::uint32_t, std::uint32_t> foesBeaten;

    const CheckpointProgress& of(std::uint32_t checkpoint) const;
    // Today's counters back to 0 (the day change).
    void newDay();
};
HG_DEVSERVER_FIELDS(DungeonProgress, checkpoints, starBoxes, storyUsed, storyBought, foesBeaten);

// Stars of a won battle by the player's fallen: none 3, one 2, more 1.
std::uint8_t starsForDeaths(std::uint32_t dead);

class DungeonRules {
  public:
    DungeonRules(const DungeonTables& tables, DungeonProgress& progress, std::uint32_t level,
                 std::uint32_t vipLevel)
        : tables_(tables), progress_(progress), level_(level), vip_(vipLevel) {}

    bool chapterCleared(std::uint32_t chapterId) const;
    bool chapterOpen(const DungeonChapter& chapter) const;
    // Open when its chapter is and every checkpoint before it there has been passed.
    bool checkpointOpen(const DungeonCheckpoint& checkpoint) const;
    std::vector<pkt::S2C_ChapterInfo> openChapters(std::uint8_t type) const;
    pkt::S2C_ChapterInfo chapterInfo(const DungeonChapter& chapter) const;
    pkt::S2C_GetCheckPointInfo checkpointInfo(const DungeonCheckpoint& checkpoint) const;

    // The story chapters' shared count, the checkpoint's own for the other types.
    std::uint32_t attemptsLeft(const DungeonCheckpoint& checkpoint) const;
    pkt::S2C_DupUpdateTime attemptRecord(const DungeonCheckpoint& checkpoint) const;
    // Counts one attempt.
    void spendAttempt(const DungeonCheckpoint& checkpoint);
    // The next purchase of a main-line or elite checkpoint: its cost, or the refusal.
    struct Purchase {
        std::optional<std::string> refusal;
        std::uint32_t cost = 0;
    };
    Purchase nextPurchase(const DungeonCheckpoint& checkpoint) const;
    void buyAttempts(const DungeonCheckpoint& checkpoint);

    // The shown gains of the client, as the server grants them.
    std::uint32_t exp(std::uint32_t stamina) const;
    std::uint32_t coins(std::uint32_t stamina) const;
    // The drops of one fight or sweep; the first victory adds the checkpoint's first drop.
    std::vector<DungeonReward> drops(const DungeonCheckpoint& checkpoint, bool firstPass) const;
    // What one won fight or sweep pays: the experience, coins and drops above, or a daily checkpoint's
    // difficulty rewards alone, which are all its result window shows.
    struct WinPay {
        std::uint32_t exp = 0;
        std::uint32_t coins = 0;
        std::vector<DungeonReward> items;
    };
    WinPay winPay(const DungeonCheckpoint& checkpoint, bool firstPass) const;

    // Records a won fight's stars; true on the first pass.
    bool recordWin(const DungeonCheckpoint& checkpoint, std::uint8_t stars);

  private:
    const DungeonTables& tables_;
    DungeonProgress& progress_;
    std::uint32_t level_;
    std::uint32_t vip_;
};

// The fixture battle: an `SC_BattleReply` in its JSON form, in the server's numbering of positions.
std::optional<pkt::SC_BattleReply> loadBattleFixture(const std::string& path);

// A long battle for measuring playback: `waves` enemy waves of about `steps` steps in all (round markers
// included; each wave takes an even share), ending in a win with a drop per wave. Every enemy falls to
// the steps' damage and every blow comes from a fighter still standing.
pkt::SC_BattleReply syntheticBattle(int waves, int steps);

}  // namespace devserver
