#pragma once

// The heart methods (the heroes' heart-method rows, their messages and windows): this header is what the rest
// of the client may use of them.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>

// A main reply while the lineup asked for it.
HG_EVT(XinFa_MAIN_KNIGHT, 30591);
HG_EVENT(XinFa_MAIN_KNIGHT, (pkt::SC_HeartSystemMainRet, record));

namespace xinfa {

// `UI_XINFA_MAINUI`: a hero's heart methods from a main reply, for its lineup position.
struct DetailArgs {
    pkt::SC_HeartSystemMainRet record{};
    int position = 1;
};

// The heart method waits for a recharge of that price.
bool isHaveReadyJihuo(std::int64_t price);

// The lineup screen's heart-method button of a lineup position: the level and breakthrough the heart-method
// windows recorded for its hero (else the hero record's, which a step does not change), and its red point,
// kept in the pool for the position.
struct LineupButton {
    std::int64_t level = 0;
    std::int64_t breach = 0;
    bool red = false;
};
LineupButton lineupButton(int position, std::int64_t recordLevel, std::int64_t recordBreach);

}  // namespace xinfa

HG_WINDOW_ARGS(UI_XINFA_MAINUI, xinfa::DetailArgs);
