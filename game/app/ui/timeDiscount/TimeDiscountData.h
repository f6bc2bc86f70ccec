// stand-in: recharge promotions
#pragma once

// The time-limited discount's last state record, as far as the activity jumps need it: whether one has
// arrived. The recharge promotions' own module fills it from its state message.

#include <cstdint>
#include <optional>

struct TimeDiscountInfo {
    // End of the discount, server seconds.
    std::uint32_t endtime = 0;
};

class TimeDiscountData {
  public:
    static TimeDiscountData& get();

    // Nothing before the first state record.
    const std::optional<TimeDiscountInfo>& getInfoData() const { return info_; }
    void setInfoData(const TimeDiscountInfo& info) { info_ = info; }
    void reset() { info_.reset(); }

  private:
    std::optional<TimeDiscountInfo> info_;
};
