#pragma once

#include "app/public/OutfitPacket.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/dress/DressTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// What the revert confirmation `UI_DressHuanYuan` is opened with.
struct DressHuanYuanArgs {
    std::vector<RewardEntry> rewards{};
    std::int64_t dressid = 0;
};

// The outfit model: the strengthen and breakthrough level of every outfit, one record per listed outfit
// built from the tables for the player's job, the own look, the lists the outfit windows page through and
// the sets; and the watch on a worn timed outfit: once it has run out the client asks the server for the
// outfit now worn (`CS_FormationDressFailure`).
class DressData {
  public:
    // One life of the watch; while the worn timed outfit still runs when a life ends, the watch is armed
    // again, so an expiry days away is still reported.
    static constexpr double kWatchSeconds = 43200;
    static constexpr std::array<std::int64_t, 8> QHStage = {40, 80, 120, 160, 200, 240, 300, 360};
    static constexpr std::int64_t activeHJLevel = 160;
    static constexpr std::int64_t activeCHJLevel = 240;
    // The player level cap.
    static constexpr std::int64_t kMaxLevel = 200;

    static DressData& get();

    // Stores the level maps, then rebuilds.
    void initData(std::map<std::int64_t, std::int64_t> qianghua, std::map<std::int64_t, std::int64_t> tupo);
    void refreshData();
    // Strengthen level 1 and breakthrough level 0 for an outfit without an entry.
    std::int64_t qhData(std::int64_t dressid) const;
    std::int64_t tupoData(std::int64_t dressid) const;

    std::int64_t getCurDressID() const { return curDressID_; }
    // 0 gives the own look.
    const dress::DressRecord* getDataByDressID(std::int64_t dressid) const;
    // Kinds 1, 2 and 3, 5; nothing for another kind or a position outside the list.
    const dress::DressRecord* getDataByIndex(std::size_t index, int kind) const;
    std::optional<std::size_t> getIndexByDressID(std::int64_t dressid, int kind = 1) const;
    // Kind 4: the set id and the position within it.
    std::optional<std::pair<std::int64_t, std::size_t>> getSetIndexByDressID(std::int64_t dressid) const;
    std::size_t getRandomIndex(int kind) const;
    bool isHaveByDressID(std::int64_t dressid) const;
    const dress::DressRecord& getMainPlayerData() const { return mainPlayerData_; }
    std::vector<const dress::DressRecord*> getHaveData() const;
    std::vector<const dress::DressRecord*> getNoHaveData() const;
    // The ids of list kind 1 (0 the own look), of kinds 2 and 3, of kind 5.
    const std::vector<std::int64_t>& listIds(int kind) const;
    const std::map<std::int64_t, dress::DressSet>& getBookData() const { return bookData_; }
    bool isHaveTZ() const;
    // Twice the player's level, at most twice the level cap.
    std::int64_t getMaxQHLevel() const;
    std::array<std::int64_t, 8> getQHStateLevel() const { return QHStage; }
    std::int64_t getActiveHJLevel() const { return activeHJLevel; }
    std::int64_t getActiveCHJLevel() const { return activeCHJLevel; }

    // The worn outfit changed: kind 1 put on by the player, 2 a timed outfit that ran out.
    void dressUpSuccess(std::int64_t dressid, int kind = 1);
    void qhSuccessHandle(std::int64_t dressid, std::int64_t level);
    void topuSuccessHandle(std::int64_t dressid, std::int64_t level);
    void hyRetHandle(const pkt::SC_FormationHyDressRet& reply);
    void updateNextStateTianFu(std::int64_t dressid);

    // The next talent (from 1) for a strengthen level among `stages` talents: the first whose stage lies
    // above the level, else the last.
    static std::size_t nextTalentIndex(std::int64_t strengthenLevel, std::size_t stages);
    // The reward list a revert reply names: bind money, strengthening essence, the outfit item, the rest.
    static std::vector<RewardEntry> revertRewards(const pkt::SC_FormationHyDressRet& reply,
                                                  std::int64_t comid);

    // (Re)starts the once-a-second check of the worn outfit.
    static void startTimer();
    // One check: an expired timed outfit sends the expiry request and stops the watch; a timed outfit still
    // running keeps it; any other outfit, or none, stops it.
    static void updateTime();
    static void stopTimer();
    bool isWatching() const { return timerHandle_ != 0; }

    // Empties the worn id, the own look and every list; the level maps stay.
    void clear();
    void reset();

  private:
    DressData() = default;

    dress::DressRecord* mutableRecord(std::int64_t dressid);
    dress::DressRecord buildRecord(std::int64_t dressid) const;
    void buildOwnLook();
    void setStrengthenCfgs(dress::DressRecord& record, std::int64_t level) const;
    void setBreakthroughCfgs(dress::DressRecord& record, std::int64_t level) const;

    std::map<std::int64_t, std::int64_t> qhData_;
    std::map<std::int64_t, std::int64_t> tupoData_;
    std::int64_t curDressID_ = 0;
    dress::DressRecord mainPlayerData_;
    // dressData3: every record by id.
    std::map<std::int64_t, dress::DressRecord> records_;
    std::vector<std::int64_t> owned_;
    std::vector<std::int64_t> unowned_;
    std::vector<std::int64_t> list1_;
    std::vector<std::int64_t> list2_;
    std::vector<std::int64_t> list5_;
    std::map<std::int64_t, dress::DressSet> bookData_;
    int timerHandle_ = 0;
};
