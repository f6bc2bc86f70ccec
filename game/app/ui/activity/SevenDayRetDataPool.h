#pragma once

// The seven-day spending return: the server's record of the event (what the player spent in the spending
// period, whether the return can be claimed, the two periods' ends), top button 24 and its red point, and
// the countdown that runs twelve hours from each entry to the main scene. The record lives for the run.

#include "app/public/SevenReturnPacket.h"

#include <cstdint>
#include <optional>

namespace SevenDayRetDataPool {

inline constexpr int kTopButton = 24;
inline constexpr double kTimerLife = 12 * 3600;

// 10 % of the spent coupons, rounded down.
constexpr std::uint32_t returnAmount(std::uint32_t costUnbind) {
    return costUnbind / 10;
}

const std::optional<pkt::SC_OpenSevenReturnUnbindUI>& getSevenDayRetData();
// The enter-main step: top button 24 follows the record's `open` (nothing without a record).
void check_SevenDayRetIsOpen();
void getCS_GetSevenReward();
// Stops this module's countdown and arms a new one.
void SevenDayRetRewardTimer();
// Seconds left of the spending and of the claim period; meaningful only with a record.
std::int64_t spendLeft();
std::int64_t claimLeft();

void onRecord(const pkt::SC_OpenSevenReturnUnbindUI& record);
void onSpent(const pkt::SC_SynConsumeUnbindNum& spent);
void onClaimReply(const pkt::SC_GetSevenRewardRet& reply);

void reset();

}  // namespace SevenDayRetDataPool
