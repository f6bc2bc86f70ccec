// stand-in: challenge dungeons
#pragma once

// Stand-in for the star tower's extreme-challenge pool (the challenge dungeons feature will own it): today's
// highest floor, the passed and next attack positions, and the challenge counts.

#include "app/public/WanFaPackets.h"
#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A row of `sjzdjxtz`: the extreme challenge at a position; `winget2` is the reward of a win as (reward
// type, definition id, count).
struct SjzdJxtzRow {
    static constexpr std::string_view kTable = "sjzdjxtz";
    std::int64_t defineid = 0;
    std::vector<std::int64_t> winget2;
};
HG_CONFIG_ROW(SjzdJxtzRow, defineid, winget2);

class SJZDData {
  public:
    static constexpr int kFreeChallenges = 3;

    static SJZDData& get();

    // The open message: today's highest floor and the progress of `jxtz` entry 1.
    void initSJZD(const pkt::SC_OpenSjzd& msg);
    // The row of the position; null when the table has none.
    const SjzdJxtzRow* getDataWithPos(std::uint16_t pos) const;
    // A first win at the position: it is passed and the next one is attacked.
    void setNextAtkPos(std::uint16_t pos);
    void addChallengCount();
    void setBuyCount(std::uint32_t count);

    std::uint32_t todayLevel = 0;
    std::uint32_t passedPos = 0;
    std::uint32_t atkPos = 1;
    std::uint32_t usedCount = 0;
    std::uint32_t buyCount = 0;
    // 3 + bought - used.
    std::int64_t leftCount() const;

    void reset() { *this = SJZDData(); }

  private:
    SJZDData() = default;
    // Sends `JXTZ_COUNT_CHANGE` with the challenges left, then refreshes the mode hub's red point.
    void announceCount() const;
};
