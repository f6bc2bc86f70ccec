#pragma once

// The forging pavilion's notices: the replies as they came.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/SoulWeaponForgingPacket.h"

HG_EVT(SOULWP_OPEN_FORGING_OK, 30469);
HG_EVENT(SOULWP_OPEN_FORGING_OK, (pkt::SC_SoulWpForgingOpenUIRet, reply));
HG_EVT(SOULWP_FORGING_OK, 30468);
HG_EVENT(SOULWP_FORGING_OK, (pkt::SC_SoulWpForgingResult, reply));
