#pragma once

// The season arena's typed events. `GENERICARENA_UPDATE_MAINUI` carries nothing and stays a plain member.

#include "app/global/EventPayload.h"
#include "app/public/KFArenaPacket.h"

// A ranking reply, whatever its ranktype; the open ranking window takes it.
HG_EVENT(GENERICARENA_UPDATE_RANKUI, (pkt::SC_GetArenaRankData, reply));
