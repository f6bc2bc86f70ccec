#pragma once

// The lucky draw's notices that carry a record (the plain ones are EVT members only).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/LuckyDrawPacket.h"

// A draw reply, passed on whatever its `err`.
HG_EVT(LUCKYDRAWACTIVITY_SERVERRET, 30264);
HG_EVENT(LUCKYDRAWACTIVITY_SERVERRET, (pkt::SC_LuckyDrawRet, reply));
// A flag-3 claim reply, after the pool applied it.
HG_EVT(LUCKYDRAWACTIVITY_UPDATECELL, 30265);
HG_EVENT(LUCKYDRAWACTIVITY_UPDATECELL, (pkt::SC_ActivityGetEncRet, reply));
// The red mark of tab 1-4 of the current event.
HG_EVT(LUCKYDRAWACTIVITY_UPDATERED, 30267);
HG_EVENT(LUCKYDRAWACTIVITY_UPDATERED, (int, tab), (bool, on));

HG_EVT(LUCKYDRAWACTIVITY_CLOSEMAINUI, 30263);
HG_EVT(LUCKYDRAWACTIVITY_UPDATEPAGE, 30266);
