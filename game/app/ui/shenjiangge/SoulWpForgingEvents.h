#pragma once

// The forging pavilion's notices: the replies as they came.

#include "app/global/EventPayload.h"
#include "app/public/SoulWeaponForgingPacket.h"

HG_EVENT(SOULWP_OPEN_FORGING_OK, (pkt::SC_SoulWpForgingOpenUIRet, reply));
HG_EVENT(SOULWP_FORGING_OK, (pkt::SC_SoulWpForgingResult, reply));
