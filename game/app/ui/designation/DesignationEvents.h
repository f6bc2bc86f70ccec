#pragma once

// The titles and badges store's notices to the titles windows, the main city screen and the player card.
// `UPDATE_DESIGNATION_CELL` (a title's row is redrawn) is the feature jump's event too and lives with it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/config/AvatarTables.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/designation/Designation.h"

#include <cstdint>
#include <optional>

// The info window closes after the title with this id was taken off, and has its row redrawn.
HG_EVT(NOTICE_DESIGNATIONINFO_CLOSE, 30317);
HG_EVENT(NOTICE_DESIGNATIONINFO_CLOSE, (std::int64_t, titleId));
// The activation window closes after this title was activated, and has its row redrawn.
HG_EVT(NOTICE_DESIGNATIONACTIVE_CLOSE, 30316);
HG_EVENT(NOTICE_DESIGNATIONACTIVE_CLOSE, (std::int64_t, titleId));

HG_EVT(NOTICE_DESIGNATIONINFO_CLOSE2, 30318);
