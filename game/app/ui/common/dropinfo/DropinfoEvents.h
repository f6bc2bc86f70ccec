#pragma once

// The awakening items' notices: compose and decompose replies, and the item window's page.

#include "app/global/EventPayload.h"
#include "app/public/InventoryPacket.h"

#include <cstdint>

// The awakening item window's page after the compose window closed.
HG_EVENT(JUEXING_COMPOSE_PAGE, (int, page));
// The awakening item composed.
HG_EVENT(JUEXING_COMPOSE_RESULT, (std::int64_t, defineid));
HG_EVENT(JUEXING_FENJIE_RESULT, (pkt::SC_JxItemDeposeRet, reply));
