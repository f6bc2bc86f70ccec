#pragma once

// The academy pass's notices, with their values.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/ui/velkaris/Velkaris.h"

#include <cstdint>
#include <optional>

// A task's experience was claimed.
HG_EVT(VELKARIS_GETEP_SUCC, 30566);
HG_EVENT(VELKARIS_GETEP_SUCC, (std::int64_t, taskid), (std::int64_t, group));
// A shop goods was bought.
HG_EVT(VELKARIS_SHOP_BUYSUCC, 30571);
HG_EVENT(VELKARIS_SHOP_BUYSUCC, (std::int64_t, defineid));

HG_EVT(VELKARIS_GETREWARD_SUCC, 30567);
HG_EVT(VELKARIS_MAINUI_UPDATE, 30569);
HG_EVT(VELKARIS_REDPOINT_STATE, 30570);
HG_EVT(VELKARIS_SHOP_UPDAYE, 30572);
// Ours: the server refused a pass level purchase; the purchase window takes touches again.
HG_EVT(VELKARIS_BUYLEVEL_FAILED, 31150);
