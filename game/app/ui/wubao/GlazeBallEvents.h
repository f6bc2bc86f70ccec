#pragma once

// The glaze-ball lottery's notice that carries values (the others are plain EVT members).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCarnival.h"

#include <vector>

// A draw reply: the hit slots with their refills in draw order; empty when the draw failed.
HG_EVT(GLAZEBALL_CHOU_BACK, 30131);
HG_EVENT(GLAZEBALL_CHOU_BACK, (std::vector<pkt::Onepos>, results));

HG_EVT(GLAZEBALL_CLOSE, 30132);
HG_EVT(GLAZEBALL_MAIN_MSG, 30133);
HG_EVT(GLAZEBALL_UPDATE_RANK, 30134);
HG_EVT(GLAZEBALL_UPDATE_RANKUI, 30135);
HG_EVT(GLAZEBALL_UPDATE_TIME, 30136);
