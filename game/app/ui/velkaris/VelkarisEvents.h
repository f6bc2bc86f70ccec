#pragma once

// The academy pass's notices, with their values.

#include "app/global/EventPayload.h"

#include <cstdint>
#include <optional>

// Without values after every update of the badge offers; the recharge window also reads a badge's price and
// whether it still waits, which the pass never sends.
HG_EVENT(VELKARIS_JIHUO, (std::optional<std::int64_t>, price), (std::optional<bool>, waiting));
// A task's experience was claimed.
HG_EVENT(VELKARIS_GETEP_SUCC, (std::int64_t, taskid), (std::int64_t, group));
// A shop goods was bought.
HG_EVENT(VELKARIS_SHOP_BUYSUCC, (std::int64_t, defineid));
