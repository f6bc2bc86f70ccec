#pragma once

// The horse race's state (`HorseDataPool`): the two countdowns, the open flag, the four horses with their
// places, the bet ceiling, odds and ticket factors, the phase and whether the player has bet. Kept for the
// run (a reconnect finds the last race); its timer stops with all timers and restarts with the next record.

#include "app/public/HorseRacePacket.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A horse as the server sent it, and its current place (1 to 4).
struct HorseRecord : pkt::One_Horse {
    int rank = 0;
};

class HorseDataPool {
  public:
    static constexpr int kTopButton = 34;
    static constexpr double kTimerLife = 43200;

    static HorseDataPool& get();

    void setBaseInfo(const pkt::SC_RacingMainRet& record);
    // UPDATE_MAIN_TOPBTN (34, open flag above 0).
    void showHorse() const;
    void setHorseOpenFlag(std::int64_t flag);
    // The first horse with that id and its list index (from 1); nothing when none has it.
    std::optional<std::pair<HorseRecord*, int>> getHorseDataByID(std::uint16_t horseId);
    void updateHorseRank(const std::vector<std::uint16_t>& rank);
    void addHorseDistance(std::uint16_t horseId, std::uint32_t distance);

    std::uint32_t getuplimit() const { return uplimit_; }
    // By finishing place, index 0 for the first.
    const std::vector<double>& getRateData() const { return rates_; }
    const std::vector<std::uint16_t>& getJifen() const { return jifen_; }
    std::vector<HorseRecord>& getTeamList() { return horses_; }
    std::int64_t getOpenCd() const { return readyCd_; }
    std::int64_t getEndCd() const { return endCd_; }
    std::int64_t openFlag() const { return openFlag_; }

    void setBuyOk();
    void startTimer();
    void updateTime();
    bool timerRunning() const;

    void reset();

    // 0 before the start, 1 while the race runs.
    int horseType = 0;
    bool isBuy = false;

  private:
    HorseDataPool() = default;
    void updatePhase();

    std::int64_t readyCd_ = 0;
    std::int64_t endCd_ = 0;
    std::int64_t openFlag_ = 0;
    std::vector<HorseRecord> horses_;
    std::uint32_t uplimit_ = 0;
    std::vector<double> rates_;
    std::vector<std::uint16_t> jifen_;
    int timer_ = 0;
};
