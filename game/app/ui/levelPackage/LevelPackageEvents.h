#pragma once

// The level packages' notices to their page.

#include "app/global/EventPayload.h"

#include <cstdint>

// The seconds left of the package the page shows.
HG_EVENT(LEVELPACKAGE_UPDATETIME, (std::int64_t, seconds));
