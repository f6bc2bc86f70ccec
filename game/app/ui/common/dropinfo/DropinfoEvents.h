#pragma once

// The awakening items' notices: compose and decompose replies, and the item window's page.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/public/InventoryPacket.h"

#include <cstdint>
#include <optional>
#include <string>

// The awakening item window's page after the compose window closed.
HG_EVENT(JUEXING_COMPOSE_PAGE, (int, page));
// The awakening item composed.
HG_EVENT(JUEXING_COMPOSE_RESULT, (std::int64_t, defineid));
HG_EVENT(JUEXING_FENJIE_RESULT, (pkt::SC_JxItemDeposeRet, reply));
// How the awakening item window was entered (2: from a preview or the atlas); without a value, 1.
HG_EVENT(JUEXING_HECHENG_ENTERTYPE, (std::optional<int>, enterType));
// The hero whose awakening slot opened the item window.
HG_EVENT(OPEN_JXITEM_DATA, (std::string, partnerId));
// A shop item was marked or unmarked for the tracking list.
HG_EVENT(TIANQIMARK_NOTICE, (bool, marked), (std::int64_t, id));
