/*
 * Declares the three events that carry a server record, whole, from the message handlers to the
 * window that shows it.
 */
#pragma once

// The sea ship's notices to its window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/SeaShipChestPacket.h"

HG_EVT(SEASHIP_BOX_INFO, 30402);
HG_EVENT(SEASHIP_BOX_INFO, (pkt::SC_SeaShipQueryInfo, record));
HG_EVT(SEASHIP_OPEN_BOX_RESULT, 30404);
HG_EVENT(SEASHIP_OPEN_BOX_RESULT, (pkt::SC_SeaShipSelectBox, record));
HG_EVT(SEASHIP_GIVE_UP, 30403);
HG_EVENT(SEASHIP_GIVE_UP, (pkt::SC_SeaShipGiveup, record));
