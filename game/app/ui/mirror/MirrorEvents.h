#pragma once

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/MirrorPacket.h"

// A wing conversion is done (MIRROR_SUCCESS, a hero conversion, carries nothing).
HG_EVT(MIRROR_WING_SUCCESS, 30280);
HG_EVENT(MIRROR_WING_SUCCESS, (pkt::SC_WingMirrorCopy, reply));

HG_EVT(MIRROR_SUCCESS, 30279);
