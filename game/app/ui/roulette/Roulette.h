#pragma once

// The sign-in roulette (the weekday and weekend wheels); this header is all the rest of the client may use of
// it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketActivity.h"

#include <cstdint>
#include <memory>

// The wheels' notices to their windows.

// A draw reply: the slot (from 1) the arrow stops on.
HG_EVT(ROULETTE_NORMALSTARTRANDOM, 30397);
HG_EVENT(ROULETTE_NORMALSTARTRANDOM, (int, slot));
HG_EVT(ROULETTE_WEEKENDSTARTRANDOM, 30400);
HG_EVENT(ROULETTE_WEEKENDSTARTRANDOM, (int, slot));
// The weekend wheel's stage (from 1) to show.
HG_EVT(ROULETTE_WEEKENDSELECT, 30399);
HG_EVENT(ROULETTE_WEEKENDSELECT, (int, stage));

namespace RouletteDataPool {

struct NormalData {
    // The sign-in record's own advanced entry, shared: a draw counted there is seen here.
    std::shared_ptr<pkt::SignOneData> info;
    std::uint8_t charge = 0;
};

// Keeps the data, tells the weekday wheel (ROULETTE_NORMALUPDATE) unless a draw is pending (that update is
// swallowed and the flag cleared), and refreshes the red point.
void setNormalData(NormalData data);
// Top button 13: opens the wheel of the day.
void openEvent();
// Top button 13, and the red point of the roulette window's key; never lit in store review.
void showRedPoint();

}  // namespace RouletteDataPool
