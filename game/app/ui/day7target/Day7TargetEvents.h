#pragma once

// The week targets' notices to their window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/WeekTargetPacket.h"

// A ranking of one target kind arrived.
HG_EVT(DAY7TARGET_UPDATEUI, 30024);
HG_EVENT(DAY7TARGET_UPDATEUI, (pkt::SC_WeekTargetRank, reply));
// A progress box was opened.
HG_EVT(DAY7TARGET_GETREWARDSUCC, 30022);
HG_EVENT(DAY7TARGET_GETREWARDSUCC, (pkt::SC_WeekTargetOpenBox, reply));
