#pragma once

// The night fair's state (`NightFairDataPool`): the open flag and close countdown, the bought counts of the
// four stalls' six goods, and the food buffs the server grants with the seconds left of each. Kept for the
// run; the formation, the battle figures and the lineup read the active buffs.

#include "app/public/NightFairPacket.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class NightFairDataPool {
  public:
    static constexpr int kTopButton = 46;
    static constexpr int kFairTypes = 4;
    static constexpr int kPositions = 6;
    static constexpr double kTimerLife = 86400;

    static NightFairDataPool& get();

    void setInfo(const pkt::SC_NightFairMainRet& state);
    // Shows or hides top button 46 from the stored flag (and closes the fair's windows when closed).
    void isOpenNight() const;
    bool isOpen() const { return open_; }
    void setBuyTimes(const std::vector<pkt::NightFairBuyCount>& counts);
    void setBuyCount(const pkt::NightFairBuyCount& count);
    // The bought count of a stall's good; 0 outside the grid.
    std::uint32_t getTimeByPos(int fairType, int position) const;
    std::int64_t getShowTimeCd() const { return closeCd_; }
    void startTimer();
    void updateTime();

    void setBuffData(const std::vector<pkt::FairBuff>& buffs);
    void startBuffCDTimer();
    void updateBuffCdTime();
    const std::optional<std::vector<pkt::FairBuff>>& getBuffData() const { return buffs_; }
    // The `nightfairbuff` keys of the active buffs in list order; empty when none is held.
    std::vector<std::int64_t> getBuffID() const { return buffIds_.value_or(std::vector<std::int64_t>()); }
    bool hasBuffArrays() const { return buffIds_.has_value(); }
    // The seconds left of the buff at that index (from 1); 0 outside the arrays.
    std::int64_t getCDTime(int index) const;
    bool buffTimerRunning() const;

    void reset();

  private:
    NightFairDataPool() = default;
    void closeFair() const;
    // Keeps the buffs still running, numbered from 1 in list order; none left drops the arrays.
    void rebuildRunning();

    bool open_ = false;
    std::int64_t closeCd_ = 0;
    std::array<std::array<std::uint32_t, kPositions>, kFairTypes> bought_{};
    std::optional<std::vector<pkt::FairBuff>> buffs_;
    std::optional<std::vector<std::int64_t>> buffLeft_;
    std::optional<std::vector<std::int64_t>> buffIds_;
    int closeTimer_ = 0;
    int buffTimer_ = 0;
};
