#pragma once

// The night fair (its stalls, cooking and food buffs); this header is all the rest of the client may use of
// it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <vector>

// The night fair's notices that carry values (the plain ones are EVT members only).

// A purchase succeeded at that stall position (the stall is not passed).
HG_EVT(NIGHTFAIR_BUYBACK, 30310);
HG_EVENT(NIGHTFAIR_BUYBACK, (int, position));
// A buff still counting: its index, from 1.
HG_EVT(NIGHTFAIR_BUFFTIME, 30309);
HG_EVENT(NIGHTFAIR_BUFFTIME, (int, index));
// Cooking succeeded.
using NightFairRewards = std::vector<pkt::OneReward>;
HG_EVT(NIGHTFAIR_MIXBACK, 30312);
HG_EVENT(NIGHTFAIR_MIXBACK, (NightFairRewards, rewards));

namespace nightMarket {

// The food buffs in force (`nightfairbuff` ids), and the seconds left of the one at `index` (from 1).
std::vector<std::int64_t> getBuffID();
std::int64_t getCDTime(int index);

}  // namespace nightMarket
