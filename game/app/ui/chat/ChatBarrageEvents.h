#pragma once

// The chat barrage's notices to its windows.

#include "app/global/EventPayload.h"
#include "app/public/ChatPacket.h"

// A barrage text to queue (its face is never 0).
HG_EVENT(BARRAGE_RES_MSG, (pkt::SC_ChatBarrage, reply));
// The face the server now holds for the player's barrage texts.
HG_EVENT(BARRAGE_SET_ICON, (pkt::SC_ChatBarrageSetIcon, reply));
// The player blocked (true) or unblocked (false) the barrage of others.
HG_EVENT(CLOSE_BARRAGE, (bool, blocked));
