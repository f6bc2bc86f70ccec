#pragma once

// The match draw's state (`MatchDataPool`): the server's info record patched by the draw replies, the two
// countdowns and their one timer, the current kind, the last results, both rankings and both win-record
// lists, the prices and the red point of hub entry 2. The state lives for the run and is cleared only when
// the account changes.

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/KFPacket.h"
#include "app/ui/mystery/match/MysteryGameLink.h"
#include "app/ui/mystery/match/MysteryPrice.h"

#include <cstdint>
#include <optional>
#include <vector>

class MatchDataPool {
  public:
    using Info = pkt::SC_HSDB_OpenDlg;
    static constexpr std::int64_t kOpenLevel = 60;

    static MatchDataPool& get();

    void setInfoData(const Info& info);
    const std::optional<Info>& getInfoData() const { return info_; }
    std::int64_t getEndtime() const { return countdowns_.play; }
    std::int64_t getEncendtime() const { return countdowns_.claim; }
    std::int64_t getTime() const { return countdowns_.shown(); }

    void startTimer();
    bool timerRunning() const;
    void updateTime();

    void setCurType(int kind) { kind_ = kind; }
    int getCurType() const { return kind_; }

    void receiveRandomEvent(const pkt::SC_HSDB_Random& reply);
    std::uint32_t getOneResult() const { return oneResult_; }
    const std::vector<std::uint32_t>& getTenResult() const { return tenResult_; }
    std::uint32_t getAllCum() const { return allCum_; }
    // The current kind's pool (nothing before the first record reads 0).
    std::uint32_t getPool() const;
    // The current kind's free draws left.
    std::uint32_t getFreeTimes() const;

    MysteryPrices getCost() const;
    void saveRandomInfo(int count) { lastCount_ = count; }
    int getRandomCount() const { return lastCount_; }
    void againRandom();

    void setNormalList(const pkt::SC_GetSortData& reply);
    const std::vector<pkt::SortData>& getNormalList() const { return normalList_; }
    void setHighList(const std::vector<pkt::KFSortPlayerData>& list) { highList_ = list; }
    const std::vector<pkt::KFSortPlayerData>& getHighList() const { return highList_; }
    void openRankWind();
    bool rankWindowWanted() const { return rankWanted_; }

    // After the hub's claim reply: asks for the record, and shows the place rewards only once the record says
    // they were claimed.
    void getReward();
    bool claimPending() const { return claimPending_; }
    void showRedPoint();

    void receiveGetRecordEvent(const pkt::SC_HSDB_GetRecord& reply);
    const std::vector<pkt::HSDBRecord>& getNormalRecord() const { return normalRecords_; }
    const std::vector<pkt::HSDBRecord>& getHighRecord() const { return highRecords_; }

    void reset();

  private:
    void settleClaim(const Info& before);

    std::optional<Info> info_;
    bool claimPending_ = false;
    MysteryGameLink::Countdowns countdowns_;
    int kind_ = 1;
    std::uint32_t oneResult_ = 0;
    std::vector<std::uint32_t> tenResult_;
    std::uint32_t allCum_ = 0;
    int lastCount_ = 0;
    std::vector<pkt::SortData> normalList_;
    std::vector<pkt::KFSortPlayerData> highList_;
    bool rankWanted_ = false;
    std::vector<pkt::HSDBRecord> normalRecords_;
    std::vector<pkt::HSDBRecord> highRecords_;
    int timer_ = 0;
};
