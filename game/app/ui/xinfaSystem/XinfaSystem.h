#pragma once

// The heart methods (the heroes' heart-method rows, their messages and windows): this header is what the rest
// of the client may use of them.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketNightFair.h"

#include <cstdint>

// A main reply while the lineup asked for it.
HG_EVENT(XinFa_MAIN_KNIGHT, (pkt::SC_HeartSystemMainRet, record));

namespace xinfa {

// `UI_XINFA_MAINUI`: a hero's heart methods from a main reply, for its lineup position.
struct DetailArgs {
    pkt::SC_HeartSystemMainRet record{};
    int position = 1;
};

// The heart method waits for a recharge of that price.
bool isHaveReadyJihuo(std::int64_t price);

}  // namespace xinfa
