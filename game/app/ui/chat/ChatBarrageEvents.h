#pragma once

// The chat barrage's notices to its windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/ChatPacket.h"

// A barrage text to queue (its face is never 0).
HG_EVT(BARRAGE_RES_MSG, 8102);
HG_EVENT(BARRAGE_RES_MSG, (pkt::SC_ChatBarrage, reply));
// The face the server now holds for the player's barrage texts.
HG_EVT(BARRAGE_SET_ICON, 8101);
HG_EVENT(BARRAGE_SET_ICON, (pkt::SC_ChatBarrageSetIcon, reply));
// The player blocked (true) or unblocked (false) the barrage of others.
HG_EVT(CLOSE_BARRAGE, 30009);
HG_EVENT(CLOSE_BARRAGE, (bool, blocked));
