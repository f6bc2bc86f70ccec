#pragma once

// The time-limited discount's state (`TimeDiscountData`): the server's last state record patched by the later
// replies, the charge countdown and its one timer, top button 8, the red point and the window's tab marks.
// The state lives for the run and is cleared only when the account changes.

#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// A rebate's reward (`TimeLimitPreferentialRebate`, keyed by the threshold).
struct TimeDiscountRebateRow {
    static constexpr std::string_view kTable = "TimeLimitPreferentialRebate";
    std::int64_t defineid = 0;
    std::int64_t DefineID = 0;
    std::vector<gamedata::RewardEntry> RebateReward;
};
HG_CONFIG_ROW(TimeDiscountRebateRow, defineid, DefineID, RebateReward);

class TimeDiscountData {
  public:
    using State = pkt::S2C_GetTimeLimitPreferentialData;
    static constexpr int kTopButton = 8;
    static constexpr std::int64_t kOpenLevel = 60;
    static constexpr std::uint32_t kMaxProgress = 100;
    static constexpr double kTimerLife = 43200;

    static TimeDiscountData& get();

    void setInfoData(const State& state);
    // Nothing before the first state.
    const std::optional<State>& getInfoData() const { return info_; }

    void setProgress(std::uint32_t progress);
    // `BuyProgress`, read capped at 100.
    std::uint32_t getProgress() const;
    static std::uint32_t getMaxProgress() { return kMaxProgress; }
    const std::vector<pkt::TimeLimitPreferentialGood>& getGoodsList() const;
    // The first good with the id: its list index from 1 and the good, or 0 and null.
    std::pair<int, pkt::TimeLimitPreferentialGood*> getGoods(std::uint32_t defineId);
    void setTime(std::uint32_t endTime);
    std::int64_t getTime() const { return countdown_; }
    void setBuyNum(std::uint32_t count);
    std::uint32_t getBuyNum() const;
    const std::vector<pkt::TLPRebate>& getRebates() const;

    void receiveBuyEvent(const pkt::S2C_TimeLimitPreferentialBuyProduct& reply);
    void receiveChargeValueEvent(const pkt::S2C_TimeLimitPreferentialChargeValue& push);
    void receiveGetChargeRewardEvent(const pkt::S2C_GetTimeLimitPreferentialChargeReward& reply);
    void receiveGetRebateRewardEvent(const pkt::S2C_GetTimeLimitPreferentialRebateReward& reply);

    // Arms the countdown timer unless one of the pool's is running; a state arms a fresh one.
    void startTimer();
    bool timerRunning() const;
    void updateTime();
    void showRedPoint();

    void reset();

  private:
    std::optional<State> info_;
    std::int64_t countdown_ = 0;
    int timer_ = 0;
};
