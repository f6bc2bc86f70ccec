#pragma once

// The player's progress in the chapter dungeons, per dungeon type, as the server's dungeon messages tell it.
// Written only by the dungeon message handlers (ChapterMsg) and the foe-invasion operations; read by the
// dungeon windows, the battle and result windows and the helper library.

#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/ChapterTables.h"
#include "app/ui/Heartbeat.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Box kinds: `BT_Star` is the counter kind of star-progress boxes; copper, silver and gold name a chapter's
// star box by its place in the ascending `StarEncList`; `BT_Gate` is a checkpoint's own box.
namespace eBoxType {
inline constexpr std::int64_t BT_Star = 1;
inline constexpr std::int64_t BT_Copper = 1;
inline constexpr std::int64_t BT_Silver = 2;
inline constexpr std::int64_t BT_Gold = 3;
inline constexpr std::int64_t BT_Gate = 4;
}  // namespace eBoxType

class ChapterDataPool : public HeartbeatTarget {
  public:
    // A star-progress box of a chapter; a claimed one keeps the rewards received.
    struct StarEnc {
        std::uint32_t StarLimit = 0;
        bool Received = false;
        std::vector<pkt::DupResultItems> List;
    };
    // `S2C_ChapterInfo` as stored; its star boxes ascending by `StarLimit`.
    struct ChapterInfo {
        std::uint32_t DefineID = 0;
        std::uint8_t Type = 0;
        bool Tale = false;
        std::uint32_t TotalPassCount = 0;
        std::uint32_t ReceivedStar = 0;
        std::uint32_t TotalStar = 0;
        std::vector<StarEnc> StarEncList;

        static ChapterInfo from(const pkt::S2C_ChapterInfo& msg);
    };
    // A checkpoint record; a claimed gate box keeps the rewards received in `BoxReward`.
    struct CheckpointInfo : pkt::S2C_GetCheckPointInfo {
        std::vector<pkt::DupResultItems> BoxReward;

        CheckpointInfo() = default;
        explicit CheckpointInfo(const pkt::S2C_GetCheckPointInfo& msg) : pkt::S2C_GetCheckPointInfo(msg) {}
    };
    // The last dungeon battle's outcome as the result windows read it: a `S2C_DupResult`, a
    // `S2C_ChallengeFoe` (`isFoe`, `FoeID`), or a record of another feature holding only `Items`.
    struct DupResult {
        std::uint8_t Type = 0;
        std::uint32_t DefineID = 0;
        bool WinFlag = false;
        std::uint8_t Star = 0;
        std::uint32_t Exp = 0;
        std::uint32_t Coins = 0;
        std::uint32_t ExtraExp = 0;
        std::uint32_t ExtraCoins = 0;
        std::vector<pkt::DupResultItems> Items;
        std::vector<std::uint32_t> PassedStar;
        bool isFoe = false;
        std::uint32_t FoeID = 0;

        static DupResult from(const pkt::S2C_DupResult& msg);
        static DupResult from(const pkt::S2C_ChallengeFoe& msg);
    };
    // A foe on an elite chapter with its config rows (null when the tables lack them).
    struct FoeInfo : pkt::DupFoeInfo {
        const gamedata::DupChapterRow* chapterInfo = nullptr;
        const FoeInvasionRow* pointInfo = nullptr;
    };
    // Red-point counters of one dungeon type.
    struct Counters {
        std::int64_t starBox = 0;
        std::int64_t gateBox = 0;
        std::int64_t time = 0;
        std::optional<bool> enemy;
    };

    static ChapterDataPool& get();

    // Lifecycle. `clear` keeps the dungeon activity and the foe list: each is replaced by its next push.
    void clear();
    // Everything, the activity and the foes too: a fresh run (tests).
    void reset();
    // What `clear` keeps for a reconnect, the activity and the foes: another account must not see them.
    void accountChanged();
    // The day-change refresh: the newest chapters' checkpoints are asked for again, then `FUBEN_RESET_CACH`.
    void resetCachedInfo();
    void registHearbeat();
    void unregistHearbeat();
    void heartbeat(double /*elapsed*/) override {}

    // Chapters.
    bool isInited(std::int64_t type) const;
    void initChaptersFromServer(const pkt::S2C_GetChapters& msg);
    void addNewChapter(const pkt::S2C_ChapterInfo& chapter);
    std::int64_t getChapterOpenNum(std::int64_t type) const;
    const std::vector<ChapterInfo>& getAllChapterInfo(std::int64_t type) const;
    // The record and its 1-based place in the type's list.
    std::optional<std::pair<const ChapterInfo*, int>> getChpaterInfo(std::int64_t type,
                                                                     std::int64_t chapterId) const;
    ChapterInfo* findChapter(std::int64_t type, std::int64_t chapterId);
    // Ordinal among the chapters that are not side stories; a side story has its story chapter's ordinal.
    std::optional<int> getChpaterIdx(std::int64_t type, std::int64_t chapterId) const;
    // For DT_General the n-th story chapter, and its side story when one follows it.
    const ChapterInfo* getChpaterInfoByIndex(std::int64_t type, int n,
                                             const ChapterInfo** taleOut = nullptr) const;
    static void sortStarEncList(std::vector<StarEnc>& list);
    const ChapterInfo* getNextChapter(const ChapterInfo& chapter) const;
    const ChapterInfo* getPreChapter(const ChapterInfo& chapter) const;
    const ChapterInfo* getFatherChapterInfo(const ChapterInfo& taleChapter) const;
    static const gamedata::DupChapterRow* getPreChapterCfgById(std::int64_t chapterId);
    const ChapterInfo* getPreChapterById(std::int64_t chapterId) const;
    // 0 when the type has no chapters or the newest chapter's checkpoints have not arrived.
    std::int64_t getLatestChapterId(std::int64_t type) const;
    std::int64_t getLatestCheckpointId(std::int64_t type) const;
    void updateStarEncInfo(std::int64_t type, std::int64_t chapterId, std::uint32_t starLimit,
                           const std::vector<pkt::DupResultItems>& rewards);

    // Checkpoints.
    bool isCheckPointsExsited(std::int64_t type, std::int64_t chapterId) const;
    void initCheckPointsFromServer(const pkt::S2C_GetCheckPoints& msg);
    const std::vector<CheckpointInfo>* getAllCheckPoints(std::int64_t type, std::int64_t chapterId) const;
    const CheckpointInfo* getCheckpointInfo(std::int64_t type, std::int64_t chapterId,
                                            std::int64_t checkpointId) const;
    const CheckpointInfo* getCheckpointInfo2(std::int64_t type, std::int64_t checkpointId) const;
    const CheckpointInfo* getCheckpointInfoByOrder(std::int64_t type, std::int64_t chapterId, int n) const;
    std::optional<int> getCheckpointOrder(std::int64_t type, std::int64_t chapterId,
                                          std::int64_t checkpointId) const;
    bool isLastCheckpoint(std::int64_t type, std::int64_t chapterId, std::int64_t checkpointId) const;
    void updateCheckpointInfo(const pkt::S2C_DupResult& result);
    void resetCheckpointBox(const pkt::S2C_GetCheckPointBox& msg);
    static std::int64_t getShenGeSuiPianNum(std::int64_t checkpointId);

    // Attempts and purchases.
    void cacheDupTime(const pkt::S2C_DupUpdateTime& msg);
    // The shared attempt record of DT_General or DT_Daliy; empty until it arrives.
    const std::optional<pkt::S2C_DupUpdateTime>& getDupTimeInfo(std::int64_t type) const;
    std::int64_t getDupAttackTimeMax(std::int64_t type, std::int64_t vipLevel = 0) const;
    static std::optional<std::int64_t> getDupBuyTimeMax(std::int64_t type, std::int64_t vipLevel = 0);
    static std::int64_t getDupNextBuyTimeNeedVip(std::int64_t type);
    static std::int64_t getCheckpointBugCost(std::int64_t type, std::int64_t usedBuyCount);
    std::int64_t calcDailyDupTimes() const;

    // Gains shown for a checkpoint at the player's level.
    static std::int64_t getDupGainExp(std::int64_t stamina = 5);
    static std::int64_t getDupGainSiliver(std::int64_t stamina = 5);

    // Result and activity.
    void saveDupResult(std::optional<DupResult> result) { dupResult_ = std::move(result); }
    const DupResult* getDupResult() const { return dupResult_ ? &*dupResult_ : nullptr; }
    void saveDupActivity(const pkt::S2C_DupActivity& msg) { activity_ = msg; }
    const pkt::S2C_DupActivity* getDupActivity() const { return activity_ ? &*activity_ : nullptr; }

    // Red points.
    bool checkNotify(bool dailyOnly = false);
    void notifyBoxInc(std::int64_t type, std::int64_t kind);
    void notifyBoxDec(std::int64_t type, std::int64_t kind);
    void notifyTime(std::int64_t type, std::int64_t n);
    const Counters* counters(std::int64_t type) const;

    // The dungeon auto-battle's switches; unset reads as off.
    bool getIsOpenTrust() const { return openTrust_.value_or(false); }
    void setOpenTrust(bool flag) { openTrust_ = flag; }
    bool getAutoUseStrength() const { return autoUseStrength_.value_or(false); }
    void setAutoUseStrength(bool flag) { autoUseStrength_ = flag; }

    // Foe invasions of the elite chapters; the list object lives for the whole run, sorted by chapter.
    void saveEnemyInvasion(const std::vector<pkt::DupFoeInfo>& list);
    void notifyEnemy();
    void updateEnemyData(const pkt::S2C_ChallengeFoe& reply);
    const std::vector<FoeInfo>& getEnemyInvasion() const { return foes_; }
    // The first unbeaten foe on the chapter.
    const FoeInfo* getEnemyData(std::int64_t chapterId) const;
    const FoeInfo* getEnemyDataWithFoeID(std::int64_t foeId) const;
    bool isEnemyBack(std::int64_t foeId) const;
    bool isEnemyAllBack() const;

  private:
    struct TypeState {
        bool inited = false;
        std::int64_t openNum = 0;
        std::vector<ChapterInfo> chpaterInfos;
    };

    ChapterDataPool() { clear(); }
    TypeState* state(std::int64_t type);
    const TypeState* state(std::int64_t type) const;
    Counters* mutableCounters(std::int64_t type);
    CheckpointInfo* findCheckpoint(std::int64_t type, std::int64_t checkpointId);
    void countStarBoxes(std::int64_t type, const ChapterInfo& chapter);
    static std::int64_t unclaimedGateBoxes(const std::vector<CheckpointInfo>& list);
    void awaitFirstWinGuide(std::int64_t type, std::int64_t chapterId, std::int64_t checkpointId);

    std::map<std::int64_t, TypeState> types_;
    std::map<std::int64_t, std::map<std::int64_t, std::vector<CheckpointInfo>>> checkpoints_;
    std::optional<pkt::S2C_DupUpdateTime> generalTime_;
    std::optional<pkt::S2C_DupUpdateTime> dailyTime_;
    std::map<std::int64_t, Counters> counters_;
    std::optional<DupResult> dupResult_;
    std::optional<pkt::S2C_DupActivity> activity_;
    std::vector<FoeInfo> foes_;
    std::optional<bool> openTrust_;
    std::optional<bool> autoUseStrength_;
};
