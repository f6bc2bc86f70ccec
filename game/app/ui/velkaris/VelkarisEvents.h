#pragma once

// The academy pass's notices, with their values.

#include "app/global/EventPayload.h"
#include "app/ui/velkaris/Velkaris.h"

#include <cstdint>
#include <optional>

// A task's experience was claimed.
HG_EVENT(VELKARIS_GETEP_SUCC, (std::int64_t, taskid), (std::int64_t, group));
// A shop goods was bought.
HG_EVENT(VELKARIS_SHOP_BUYSUCC, (std::int64_t, defineid));
