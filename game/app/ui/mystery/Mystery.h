#pragma once

// The mystery games (explore, match, pub, well). This header is what the rest of the client may use of them.

#include "app/public/CommonPacketCore.h"

// A ranking reply of the explore, match, pub or well game, routed by its kind to that game's pool.
void receiveMysteryRankInfo(const pkt::SC_GetSortData& reply);
