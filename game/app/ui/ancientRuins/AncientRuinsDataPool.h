#pragma once

// The ancient ruins as the client holds them: the last state the server sent, the previous state the map
// animates from, the counts derived from it, the last challenge, the ranking and the reward-box table. The
// server owns every rule; the client only derives the reset counts and the box state.

#include "app/public/AncientRuinsPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/ancientRuins/AncientRuins.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

// Diamonds per paid reset.
inline constexpr std::int64_t ANCIENTRUIN_GOLD = 50;

// A target as the server sends it: its `Passed` state and its six hero places (the hidden weapon after them).
namespace RuinsTarget {
inline constexpr std::uint8_t kLocked = 0;
inline constexpr std::uint8_t kOpen = 1;
inline constexpr std::uint8_t kBeaten = 2;
inline constexpr std::size_t kHeroSlots = 6;
}  // namespace RuinsTarget

namespace gamedata {

// One possible content of a reward box.
struct VoidBattleFieldBoxReward {
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t nummin = 0;
    std::int64_t nummax = 0;
    std::int64_t rata = 0;
};
HG_CONFIG_ROW(VoidBattleFieldBoxReward, enctype, id, nummin, nummax, rata);

// One reward box, `defineid` 1 to 5 in opening order; `Price` in coupons.
struct VoidBattleFieldRow {
    static constexpr std::string_view kTable = "VoidBattleField";
    std::int64_t defineid = 0;
    std::int64_t GetNumber = 0;
    std::int64_t Price = 0;
    std::vector<VoidBattleFieldBoxReward> BoxReward;
};
HG_CONFIG_ROW(VoidBattleFieldRow, defineid, GetNumber, Price, BoxReward);

}  // namespace gamedata

class AncientRuinsDataPool {
  public:
    static AncientRuinsDataPool& get();

    static constexpr int kTargetCount = 12;
    static constexpr int kBoxCount = 5;
    // Beating any target from this index on makes the boxes claimable.
    static constexpr int kFirstBoxTarget = 10;

    // Rebuilt from every received state.
    struct LocalInfo {
        std::int64_t resetFreeCount = 0;
        std::int64_t resetPayCount = 0;
        bool isCanGetReward = false;
        std::int64_t rewardBoxCount = 0;
    };

    // The last challenge; empty before the first.
    using Challenge = AncientRuinsChallenge;

    // Loads the box table, takes the state (also as the previous one when none is held or the run changed)
    // and rebuilds the derived record.
    void setInfoData(const pkt::S2C_VoidBattleFieldData& state);
    const std::optional<pkt::S2C_VoidBattleFieldData>& getInfoData() const { return infoData; }
    const std::optional<pkt::S2C_VoidBattleFieldData>& getPreInfoData() const { return preInfoData; }
    void setPreInfoData(const pkt::S2C_VoidBattleFieldData& state) { preInfoData = state; }
    const LocalInfo& getLocalInfo() const { return localInfo; }
    LocalInfo& getLocalInfo() { return localInfo; }
    int getTargetIndex() const { return targetIndex; }
    const Challenge& getChallenge() const { return challenge; }
    bool getIsWin() const { return challenge.isWin; }
    const std::vector<pkt::SortData>& getRankList() const { return rankList; }
    // With true the next received state opens the map window.
    void setEntryAncient(bool flag) { entryAncient = flag; }
    bool getEntryAncient() const { return entryAncient; }

    void initCfgData();
    const std::map<std::int64_t, gamedata::VoidBattleFieldRow>& getCfgRewardData() const {
        return cfgRewardData;
    }
    // Null for a box number outside the table.
    const gamedata::VoidBattleFieldRow* getCfgRewardByID(std::int64_t box) const;

    void setLocalInfo();
    void setTargetIndex();

    // A `WinFlag` of 0 is a win: only a win adds to the run's score and keeps the awards.
    void receiveChallenge(const pkt::S2C_VoidBattleFieldChallenge& reply);
    void receiveGetBoxReward(const pkt::S2C_VoidBattleFieldGetBoxReward& reply);
    // Keeps the list and opens `UI_AncientRuinsRankUI`.
    void receiveRankList(const pkt::SC_GetSortData& reply);

    // True when the hub's ruins button needs a red point; lights or clears the two quick entries. Without a
    // held state it is false and touches no entry.
    bool checkRedpoint();
    // The reset button: free first, then diamonds, else the VIP level that would add one.
    void sendResetEvent();
    // Opens the map window when a state is held.
    void openEvent();

    // The lowest VIP level above `vipLevel` whose allowance exceeds the resets bought; none when no level up
    // to the highest does.
    static std::optional<std::int64_t> nextResetVipLevel(std::int64_t vipLevel, std::int64_t payResetCount);
    // Paid resets a VIP level allows (`ygyj_reset` of `viptimes`); none without a row.
    static std::optional<std::int64_t> paidResetsAllowed(std::int64_t vipLevel);

    void reset() { *this = AncientRuinsDataPool(); }

  private:
    AncientRuinsDataPool() = default;

    std::optional<pkt::S2C_VoidBattleFieldData> infoData;
    std::optional<pkt::S2C_VoidBattleFieldData> preInfoData;
    LocalInfo localInfo;
    int targetIndex = kTargetCount;
    Challenge challenge;
    std::vector<pkt::SortData> rankList;
    bool entryAncient = false;
    std::map<std::int64_t, gamedata::VoidBattleFieldRow> cfgRewardData;
};
