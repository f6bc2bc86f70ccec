#pragma once

// The line-draw tower's notices that carry values (the plain ones are EVT members only).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"

#include <vector>

// A draw went through: the points it lit, in order, and its rewards.
HG_EVT(DRAWLINE_BUY_BACK, 30053);
HG_EVENT(DRAWLINE_BUY_BACK, (std::vector<pkt::Coordinate>, points), (std::vector<pkt::OneReward>, rewards));
// A box claim went through: the box's rewards.
HG_EVT(DRAWLINE_UPDATE_BOX, 30056);
HG_EVENT(DRAWLINE_UPDATE_BOX, (std::vector<pkt::OneReward>, rewards));

HG_EVT(DRAWLINE_CLOSE, 30054);
// A draw was refused: the open tower window gives its buttons back.
HG_EVT(DRAWLINE_DRAW_REFUSED, 31400);
HG_EVT(DRAWLINE_MAIN_MSG, 30055);
HG_EVT(DRAWLINE_UPDATE_TIME, 30057);
