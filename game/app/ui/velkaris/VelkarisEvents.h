#pragma once

// The academy pass's notices, with their values.

#include "app/global/EventPayload.h"

#include <cstdint>
#include <optional>

// Without values after a senior badge purchase; with the badge's price and whether it still waits from the
// badge countdown.
HG_EVENT(VELKARIS_JIHUO, (std::optional<std::int64_t>, price), (std::optional<bool>, waiting));
