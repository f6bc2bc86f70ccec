#pragma once

// The reward centre pool's notices to its window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstddef>

// The claimed record's position in the pool's list.
HG_EVT(ENCCENTER_SHOW_REWARD, 30068);
HG_EVENT(ENCCENTER_SHOW_REWARD, (std::size_t, position));

HG_EVT(ENCCENTER_SHOWALL_REWARD, 30067);
