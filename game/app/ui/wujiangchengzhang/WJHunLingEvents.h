#pragma once

// The soul spirit replies as the tab takes them.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/HunLingPacket.h"

HG_EVT(HUNLING_RECV_DATA, 30189);
HG_EVENT(HUNLING_RECV_DATA, (pkt::SC_HunLingUp, reply));
HG_EVT(HUNLING_REMOVE_DATA, 30190);
HG_EVENT(HUNLING_REMOVE_DATA, (pkt::SC_HunLingInit, reply));
