#pragma once

// The night fair's notices that carry values (the plain ones are EVT members only).

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"

#include <vector>

// A purchase succeeded at that stall position (the stall is not passed).
HG_EVENT(NIGHTFAIR_BUYBACK, (int, position));
// A buff still counting: its index, from 1.
HG_EVENT(NIGHTFAIR_BUFFTIME, (int, index));
// Cooking succeeded.
using NightFairRewards = std::vector<pkt::OneReward>;
HG_EVENT(NIGHTFAIR_MIXBACK, (NightFairRewards, rewards));
