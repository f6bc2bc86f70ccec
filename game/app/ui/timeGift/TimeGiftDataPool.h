#pragma once

// The beginner timed gifts' state (`TimeGiftDataPool`): the server's last state with its claim records, the
// gift list in display order and one unlock countdown per gift. It lives for the run and is cleared only when
// the account changes.

#include "app/public/TimeGiftPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One gift (`BeginnerGift`).
struct BeginnerGiftRow {
    static constexpr std::string_view kTable = "BeginnerGift";
    std::int64_t DefineID = 0;
    std::int64_t UnlockTime = 0;
    std::int64_t LastTime = 0;
    std::vector<gamedata::RewardEntry> NormalReward;
    std::vector<gamedata::RewardEntry> ChargeReward;
    std::string NormalRewardStr;
};
HG_CONFIG_ROW(BeginnerGiftRow, DefineID, UnlockTime, LastTime, NormalReward, ChargeReward, NormalRewardStr);

class TimeGiftDataPool {
  public:
    static constexpr int kTopButton = 18;
    static constexpr double kTimerLife = 43200;
    static constexpr std::size_t kLotteryNumbers = 3;
    static constexpr std::uint32_t kLotteryDigitMax = 9;

    static TimeGiftDataPool& get();

    void initConfigData();
    void sortConfig();
    // The gifts in display order; empty before the table is loaded.
    const std::vector<const BeginnerGiftRow*>& getConfigData() const { return gifts_; }
    bool configLoaded() const { return loaded_; }
    static const BeginnerGiftRow* getConfigInfo(std::int64_t defineId);

    void setInfoData(const pkt::S2C_BeginnerGiftData& state);
    const std::optional<pkt::S2C_BeginnerGiftData>& getInfoData() const { return info_; }
    const pkt::S2C_BeginnerGiftRecord* getRecordByID(std::int64_t defineId) const;
    void updateInfoData(const pkt::S2C_BeginnerGiftRecord& record);
    bool isOpen() const { return info_ && info_->TriggerTime != 0; }
    void receiveGetReward(const pkt::S2C_BeginnerGiftGetReward& reply);

    void initCDList();
    std::int64_t getCD(std::int64_t defineId) const;
    void startTimer();
    void updateTime();
    bool checkRedPoint() const;

    // The lottery's multiplier: the sum of exactly three numbers 0 to 9, else nothing.
    static std::optional<std::int64_t> lotterySum(const std::vector<std::uint32_t>& numbers);

    void reset();

  private:
    std::optional<pkt::S2C_BeginnerGiftData> info_;
    std::vector<const BeginnerGiftRow*> gifts_;
    bool loaded_ = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> countdowns_;
    int timer_ = 0;
};
