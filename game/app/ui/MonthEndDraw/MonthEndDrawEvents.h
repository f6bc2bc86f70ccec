#pragma once

// The month-end draw's notices to its window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/MonthEndDrawPacket.h"

#include <vector>

// A draw reply, whole.
HG_EVT(REFRESH_MONTH_REWARD, 30389);
HG_EVENT(REFRESH_MONTH_REWARD, (pkt::SC_XYCJ_RandomEncRet, reply));
// A granted claim: the box's content.
HG_EVT(REFRESH_MONTH_COUNT_REWARD, 30388);
HG_EVENT(REFRESH_MONTH_COUNT_REWARD, (std::vector<pkt::OneReward>, rewards));
