#pragma once

#include "app/public/ArenaPacket.h"
#include "app/public/CommonPacketCore.h"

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

// The player's own arena record; callers read and write it in place.
struct ArenaDataInfo {
    std::uint32_t myCount = 0;   // current rank
    std::uint32_t maxCount = 0;  // best rank ever, written by the player attributes
    int fightCost = 0;           // energy per challenge, 2 once the own entry was seen
};

// The last challenge sent and the reply of the last played one.
struct ArenaBattleInfo {
    std::optional<ArenaObject> target;
    std::optional<pkt::S2C_ArenaEnterBattle> result;
};

// The ranked arena's state: the challenge list, the own rank, the last challenge, the best-rank cue, the
// server boss's open flag and the ranking list. It lives for the whole run; each reply replaces its own part.
class ArenaDataPool {
  public:
    // A played challenge costs this much energy.
    static constexpr int kFightCost = 2;

    static ArenaDataPool& get();

    // Rebuilds the challenge list; the player's own entry sets the own rank and the fight cost.
    void updateObjectList(const pkt::S2C_ArenaPlayerList& reply, const std::string& playerGuid);
    const std::vector<ArenaObject>& getObjectList() const { return objects_; }
    ArenaDataInfo& getDataInfo() { return info_; }
    void setMyCount(std::uint32_t rank) { info_.myCount = rank; }

    void saveTarObject(const ArenaObject& target) { battle_.target = target; }
    void saveBattleResult(const pkt::S2C_ArenaEnterBattle& reply) { battle_.result = reply; }
    const ArenaBattleInfo& getBattleInfo() const { return battle_; }
    void clearBattleInfo() { battle_ = ArenaBattleInfo(); }

    void saveCueInfo(const pkt::S2C_ArenaHighestRankReward& push) { cue_ = push; }
    const std::optional<pkt::S2C_ArenaHighestRankReward>& getCurInfo() const { return cue_; }
    void clearCurInfo() { cue_.reset(); }

    void setIsOpen(std::uint8_t openFlag) { isOpen_ = openFlag == 1; }
    bool getIsOpen() const { return isOpen_; }

    // The last arena ranking reply (`SC_GetSortData` of sort type `Arena`), in rank order.
    void updateRankingList(const pkt::SC_GetSortData& reply) { rankingList_ = reply.sortlist; }
    const std::vector<pkt::SortData>& getRankingList() const { return rankingList_; }

    void reset() { *this = ArenaDataPool(); }

  private:
    ArenaDataPool() = default;

    std::vector<ArenaObject> objects_;
    ArenaDataInfo info_;
    ArenaBattleInfo battle_;
    std::optional<pkt::S2C_ArenaHighestRankReward> cue_;
    bool isOpen_ = false;
    std::vector<pkt::SortData> rankingList_;
};
