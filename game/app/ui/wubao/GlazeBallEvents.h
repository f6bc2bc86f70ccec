#pragma once

// The glaze-ball lottery's notice that carries values (the others are plain EVT members).

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCarnival.h"

#include <vector>

// A draw reply: the hit slots with their refills in draw order; empty when the draw failed.
HG_EVENT(GLAZEBALL_CHOU_BACK, (std::vector<pkt::Onepos>, results));
