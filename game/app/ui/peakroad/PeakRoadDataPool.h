#pragma once

// The peak road bounty arena's state (`PeakRoadDataPool`): the base info (bounty, counts, achievements), the
// open flag, three countdowns, the opponents, the revenge records, the last challenge, the ranking and the
// rank reward bands. It lives for the whole run (leaving the main scene clears none of it) and is cleared
// only when the account changes. The contest is on Tuesdays and Thursdays, 12:00 to 20:00 server time, for
// level 60 and up.

#include "app/public/BountyArenaPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/ui/peakroad/PeakRoadTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PeakRoadDataPool {
  public:
    static constexpr std::int64_t kOpenLevel = 60;
    static constexpr int kOpenHour = 12;
    static constexpr int kCloseHour = 20;
    static constexpr double kTimerLife = 43200;
    // The challenge reply's follow-ups wait for the battle to start playing.
    static constexpr double kAfterChallenge = 2.0;
    // Weekdays of the contest (1 Monday).
    static bool isContestDay(int weekDay) { return weekDay == 2 || weekDay == 4; }

    static PeakRoadDataPool& get();

    // Base info.
    void setInfoData(const pkt::S2C_GetSubmitArenaData& reply);
    void setTimeInfo();
    const std::optional<pkt::S2C_GetSubmitArenaData>& getInfoData() const { return info_; }
    bool getIsOpen() const { return isOpen_; }

    void setPlayerInfo(const pkt::S2C_GetSubmitArenaPlayer& reply);
    const pkt::S2C_GetSubmitArenaPlayer& getPlayerInfo() const { return players_; }
    void setEnemyInfo(const pkt::S2C_GetSubmitArenaRecord& reply) { enemies_ = reply; }
    const pkt::S2C_GetSubmitArenaRecord& getEnemyInfo() const { return enemies_; }
    // Claimed flag of the threshold's achievement item; false when the list has none.
    bool getScoreRewardState(std::int64_t threshold) const;

    // Countdowns in whole seconds.
    std::int64_t getTime() const { return leftTime_; }
    std::int64_t getAtkTime() const { return attackResume_; }
    std::int64_t getRevTime() const { return revengeResume_; }
    void startTimer();
    void updateTime();

    // A challenge.
    void saveAtkName(const std::string& name) { atkName_ = name; }
    const std::string& getAtkName() const { return atkName_; }
    const std::optional<pkt::S2C_SubmitArenaChallenge>& getAtkInfo() const { return atkInfo_; }
    void receiveAtkEvent(const pkt::S2C_SubmitArenaChallenge& reply);
    void revengeEnemy(const std::string& targetId);
    void fightEnd();

    void receiveGetRewardEvent(const pkt::S2C_GetSubmitArenaReward& reply);

    // Ranking (`SC_GetSortData` of `SubmitArena`); empty until the first reply.
    void setRankinfo(const pkt::SC_GetSortData& reply) { rankInfo_ = reply; }
    const pkt::SC_GetSortData& getRankInfo() const { return rankInfo_; }
    const std::vector<pkt::SortData>& getRankList() const { return rankInfo_.sortlist; }
    // Entry i from 1; null outside the list.
    const pkt::SortData* getRankData(std::size_t i) const;

    void initRankReward();
    const std::vector<SubmitArenaRankRow>& getRankRewardTab() const { return rankRewards_; }
    // Band i from 1; null outside the bands.
    const SubmitArenaRankRow* getRankReward(std::size_t i) const;

    void receiveAddFixBounty(const pkt::S2C_AddAllPlayerFixBounty& push);

    // Count purchases: the buy-times dialog, priced from `SubmitArenaBuyPrice`.
    void buyNormalTimes();
    void buyRevengeTimes();
    // Purchases left today (the VIP allowance minus what was bought); 0 without base info.
    std::int64_t purchasesLeft(PeakRoadTables::BuyKind kind) const;
    // Coupons for `count` more purchases of the kind today.
    std::int64_t priceFor(PeakRoadTables::BuyKind kind, std::int64_t count) const;
    void receiveBuyTimes(const pkt::S2C_BuySubmitArenaTime& reply);
    void receiveTimeData(const pkt::S2C_SubmitArenaTimeData& reply);

    // Whether an achievement reward can be claimed now.
    bool getRedState() const;
    // Whether the row of that threshold can be claimed now.
    bool isClaimable(std::int64_t threshold) const;
    // Re-evaluates the open flag and the mode hub's quick entry.
    void showRedPoint();
    // The entry: the main window on a contest day with base info, else the reason.
    void openEvent();

    // Back to the start state, its countdown timer stopped.
    void reset();

  private:
    PeakRoadDataPool() = default;
    void buyTimes(PeakRoadTables::BuyKind kind);

    std::optional<pkt::S2C_GetSubmitArenaData> info_;
    bool isOpen_ = false;
    std::int64_t leftTime_ = 0;
    std::int64_t attackResume_ = 0;
    std::int64_t revengeResume_ = 0;
    int timer_ = 0;
    pkt::S2C_GetSubmitArenaPlayer players_;
    pkt::S2C_GetSubmitArenaRecord enemies_;
    std::optional<pkt::S2C_SubmitArenaChallenge> atkInfo_;
    std::string atkName_;
    pkt::SC_GetSortData rankInfo_;
    std::vector<SubmitArenaRankRow> rankRewards_;
};

namespace peakroad {

// "Today's peak road is over".
inline constexpr std::int64_t kTextOver = 8080;

inline PeakRoadDataPool& pool() {
    return PeakRoadDataPool::get();
}

}  // namespace peakroad
