#pragma once

// The sea ship's notices to its window.

#include "app/global/EventPayload.h"
#include "app/public/SeaShipChestPacket.h"

HG_EVENT(SEASHIP_BOX_INFO, (pkt::SC_SeaShipQueryInfo, record));
HG_EVENT(SEASHIP_OPEN_BOX_RESULT, (pkt::SC_SeaShipSelectBox, record));
HG_EVENT(SEASHIP_GIVE_UP, (pkt::SC_SeaShipGiveup, record));
