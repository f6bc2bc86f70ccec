#pragma once

#include "app/global/EventPayload.h"
#include "app/public/MirrorPacket.h"

// A wing conversion is done (MIRROR_SUCCESS, a hero conversion, carries nothing).
HG_EVENT(MIRROR_WING_SUCCESS, (pkt::SC_WingMirrorCopy, reply));
