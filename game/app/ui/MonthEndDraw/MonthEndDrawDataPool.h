#pragma once

// The month-end draw's state (`MonthEndDrawDataPool`): the last `SC_XYCJ_OpenDlg` the server pushed (prizes,
// boxes, costs, draws made, end time), patched by draw and claim replies. It drives top button 27 and the
// red point of `UI_MonthEndDrawUI`. Kept for the run; the event has no config table.

#include "app/public/MonthEndDrawPacket.h"

#include <cstdint>
#include <optional>
#include <vector>

class MonthEndDrawDataPool {
  public:
    static constexpr int kTopButton = 27;

    static MonthEndDrawDataPool& get();

    bool getIsOpen() const { return true; }
    // Top button 27 by the end time, then the red point by the draw item held and the claimable boxes.
    void showRedPoint() const;
    void updateInfo(const pkt::SC_XYCJ_OpenDlg& state);
    void updateTimes(std::uint32_t count);
    // The box's content once its flag is set; nothing when no box has that number.
    std::optional<std::vector<pkt::OneReward>> updatTimesEncList(std::uint32_t box,
                                                                 std::uint8_t isget);  // sic

    bool hasState() const { return state_.has_value(); }
    std::uint32_t getDrawTimes() const { return state_ ? state_->alreaydtimes : 0; }
    std::uint32_t getEndTime() const { return state_ ? state_->endtime : 0; }
    std::vector<pkt::RandomEnclist> getRandomItemList() const;
    std::vector<pkt::TimesEnclist> getTimesEncList() const;
    std::vector<pkt::OneReward> getCostItems() const;

    void reset();

  private:
    MonthEndDrawDataPool() = default;
    void showTopButton() const;

    std::optional<pkt::SC_XYCJ_OpenDlg> state_;
};
