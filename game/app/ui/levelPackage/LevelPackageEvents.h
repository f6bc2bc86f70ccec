#pragma once

// The level packages' notices to their page.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>

// The seconds left of the package the page shows.
HG_EVT(LEVELPACKAGE_UPDATETIME, 30249);
HG_EVENT(LEVELPACKAGE_UPDATETIME, (std::int64_t, seconds));

HG_EVT(LEVELPACKAGE_UPDATECELL, 30246);
HG_EVT(LEVELPACKAGE_UPDATEINFO, 30247);
HG_EVT(LEVELPACKAGE_UPDATELIST, 30248);
