#pragma once

// The reward centre pool's notices to its window.

#include "app/global/EventPayload.h"

#include <cstddef>

// The claimed record's position in the pool's list.
HG_EVENT(ENCCENTER_SHOW_REWARD, (std::size_t, position));
