// stand-in: seven-day and festival events
#pragma once

// Stand-in for the sign-in roulette (the seven-day and festival events feature will own it), used by top
// button 13 and by the daily sign-in, which feeds it the advanced sign-in entry.

#include "app/public/CommonPacketActivity.h"

#include <cstdint>
#include <memory>

namespace RouletteDataPool {

// Item that pays a weekday draw without a sign-in.
inline constexpr std::int64_t kDrawTicket = 40445;
inline constexpr int kTopButton = 13;
// Signs a weekend allows.
inline constexpr int kWeekendSigns = 4;

struct NormalData {
    // The sign-in record's own advanced entry, shared: a draw counted there is seen here.
    std::shared_ptr<pkt::SignOneData> info;
    std::uint8_t charge = 0;
};

// The weekday wheel Monday to Friday, the weekend wheel on Saturday and Sunday (server day).
void openEvent();
// Keeps the data, tells the roulette window (ROULETTE_NORMALUPDATE) unless its own draw is under way (that
// one update is swallowed), and refreshes the red point.
void setNormalData(NormalData data);
const NormalData& normalData();
// The roulette window marks its own draw so that the next data update does not redraw it mid-spin.
void setDrawing(bool drawing);
// Top button 13, and the red point of the roulette window's key: weekdays while the advanced sign-in is open
// or a draw ticket is owned, weekends while fewer than four weekend signs are done; never in store review.
void showRedPoint();
bool redPointLit();
// Weekend signs done (the weekend wheel's own data; 0 until it reports).
void setWeekendSigns(int done);
void reset();

}  // namespace RouletteDataPool
