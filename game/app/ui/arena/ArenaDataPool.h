#pragma once

#include "app/public/ArenaPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/RankedArenaPacket.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One entry of the ranked arena's challenge list, copied from `ArenaPlayerInfo`.
struct ArenaObject {
    std::string guid;
    std::uint32_t id = 0;  // hero model, 0 for none
    std::string job;
    std::uint32_t icon = 0;
    std::uint32_t color = 0;
    std::uint32_t rank = 0;
    std::string name;
    std::uint32_t level = 0;
    bool isRobot = false;
    std::uint32_t bind = 0;
    double fight = 0;
    std::uint32_t wing = 0;
};

// One entry of a rank reward: prestige, the refining item and money, in that order in every band.
struct ArenaRewardEntry {
    std::int64_t id = 0;  // definition id
    std::int64_t type = 0;
    std::int64_t num = 0;
};
using ArenaRewardList = std::vector<ArenaRewardEntry>;
// The count of the band's entry at `index` as the windows write it; "0" past the band's entries.
inline std::string rewardCountText(const ArenaRewardList& rewards, std::size_t index) {
    return index < rewards.size() ? std::to_string(rewards[index].num) : "0";
}

// The player's own arena record; callers read and write it in place.
struct ArenaDataInfo {
    std::uint32_t myCount = 0;   // current rank
    std::uint32_t maxCount = 0;  // best rank ever, written by the player attributes
    int fightCost = 0;           // energy per challenge, 2 once the own entry was seen
    ArenaRewardList rewardList;  // the reward of myCount; empty outside the reward bands
};

// One entry of the arena ranking (`SC_GetSortData` of sort type `Arena`).
struct ArenaRankEntry {
    std::string guid;
    std::uint32_t rank = 0;
    std::string name;
    std::string faction;
    std::uint32_t job = 0;
    std::uint32_t color = 0;
    std::uint32_t level = 0;
    std::uint32_t icon = 0;
    std::uint32_t avatarbox = 0;  // VIP frame number, 0 for none
    ArenaRewardList rewards;
};

// The last challenge sent and the reply of the last played one.
struct ArenaBattleInfo {
    std::optional<ArenaObject> target;
    std::optional<pkt::S2C_ArenaEnterBattle> result;
};

// The server boss as the last `SC_LookDownService_Main` told it: `Hp` cut to a whole number, and
// `CurrentHp` the whole part of `SurplusBlood`, never below 0.
struct ArenaLookDownData : pkt::SC_LookDownService_Main {
    std::int64_t CurrentHp = 0;
};

// The ranked arena's state: the challenge list, the own rank and its reward, the ranking list, the last
// challenge, the best-rank cue and the server boss. It lives for the whole run (a reconnect keeps it; another
// account starts from nothing); each reply replaces its own part.
class ArenaDataPool {
  public:
    // A played challenge costs this much energy.
    static constexpr int kFightCost = 2;

    static ArenaDataPool& get();

    // The reward of a rank, as the own record and the ranking rows hold it; empty outside the bands.
    static ArenaRewardList rewardOf(std::uint32_t rank);

    // Rebuilds the challenge list; the player's own entry sets the own rank, its reward and the fight cost.
    void updateObjectList(const pkt::S2C_ArenaPlayerList& reply, const std::string& playerGuid);
    std::vector<ArenaObject>& getObjectList() { return objects_; }
    // myCount, fightCost and rewardList; maxCount stays.
    void setDataInfo(const ArenaDataInfo& info);
    ArenaDataInfo& getDataInfo() { return info_; }
    void setMyCount(std::uint32_t rank) { info_.myCount = rank; }

    void updateRankingList(const pkt::SC_GetSortData& reply);
    const std::vector<ArenaRankEntry>& getRankingList() const { return rankingList_; }

    void saveTarObject(const ArenaObject& target) { battle_.target = target; }
    void saveBattleResult(const pkt::S2C_ArenaEnterBattle& reply) { battle_.result = reply; }
    const ArenaBattleInfo& getBattleInfo() const { return battle_; }
    void clearBattleInfo() { battle_ = ArenaBattleInfo(); }

    void saveCueInfo(const pkt::S2C_ArenaHighestRankReward& push) { cue_ = push; }
    const std::optional<pkt::S2C_ArenaHighestRankReward>& getCurInfo() const { return cue_; }
    void clearCurInfo() { cue_.reset(); }

    // ---- server boss ----
    void setIsOpen(std::uint8_t openFlag) { isOpen_ = openFlag == 1; }
    bool getIsOpen() const { return isOpen_; }
    // Keeps the record, takes its rest seconds, fires LOOKDOWN_MAIN and counts the rest down when above 0.
    void setLookDownData(const pkt::SC_LookDownService_Main& reply);
    // Nothing before the first boss record.
    const std::optional<ArenaLookDownData>& getLookDownData() const { return lookDown_; }
    // Stores the damage ranking and opens the boss ranking window, which reads both lists: store the lucky
    // list first.
    void setSortList(const std::vector<pkt::LookDownServicetData>& list);
    const std::vector<pkt::LookDownServicetData>& getSortList() const { return sortList_; }
    void setSortLuckList(const std::vector<pkt::LookDownServicetData>& list) { luckList_ = list; }
    const std::vector<pkt::LookDownServicetData>& getSortLuckList() const { return luckList_; }
    void setHurtData(const pkt::SC_LookDownService_Fight& reply);
    std::int64_t getHurtData() const { return hurt_; }
    std::uint32_t getCanTime() const { return canTime_; }
    // One countdown at a time, running until the rest seconds reach 0.
    void startTimer();
    void updateTime();
    // The countdown's timer handle, 0 while none runs.
    int timerHandle() const { return timer_; }

    void reset();

  private:
    ArenaDataPool() = default;
    void stopTimer();

    std::vector<ArenaObject> objects_;
    ArenaDataInfo info_;
    std::vector<ArenaRankEntry> rankingList_;
    ArenaBattleInfo battle_;
    std::optional<pkt::S2C_ArenaHighestRankReward> cue_;
    bool isOpen_ = false;
    std::optional<ArenaLookDownData> lookDown_;
    std::vector<pkt::LookDownServicetData> sortList_;
    std::vector<pkt::LookDownServicetData> luckList_;
    std::int64_t hurt_ = 0;
    std::uint32_t canTime_ = 0;
    int timer_ = 0;
};
