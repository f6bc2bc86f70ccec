#pragma once

// The lucky carnival's notices that carry a reply (the state refresh is a plain EVT member).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/LuckyCarnivalPacket.h"

HG_EVT(LUCKYHAPPY_HIT_RESULT, 30269);
HG_EVENT(LUCKYHAPPY_HIT_RESULT, (pkt::SC_LuckyCarnivalReward, reply));
HG_EVT(LUCKYHAPPY_HITALL_RESULT, 30268);
HG_EVENT(LUCKYHAPPY_HITALL_RESULT, (pkt::SC_Lucky_AllRewards, reply));

HG_EVT(LUCKYHAPPY_UPDATE_MAINUI, 30270);
