#pragma once

// The season arena's typed events. `GENERICARENA_UPDATE_MAINUI` carries nothing and stays a plain member.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/KFArenaPacket.h"

// A ranking reply, whatever its ranktype; the open ranking window takes it.
HG_EVT(GENERICARENA_UPDATE_RANKUI, 30128);
HG_EVENT(GENERICARENA_UPDATE_RANKUI, (pkt::SC_GetArenaRankData, reply));

HG_EVT(GENERICARENA_UPDATE_MAINUI, 30127);
