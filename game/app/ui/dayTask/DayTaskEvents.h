#pragma once

// The daily tasks' notices to their windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/ui/common/transition/PageEvents.h"

// A score box (position from 1) became claimable, or, with `opening`, was claimed and plays its opening.
HG_EVT(DAYTASK_UPDATE_BOX, 30025);
HG_EVENT(DAYTASK_UPDATE_BOX, (int, position), (bool, opening));
// A score box (position from 1) was claimed.
HG_EVT(DAYTASK_UPDATE_BTNSTATE, 30026);
HG_EVENT(DAYTASK_UPDATE_BTNSTATE, (int, position));
// A task row changed; `afresh` scrolls the list back to its top (the pool's own changes never do).
HG_EVT(DAYTASK_UPDATE_CELLDATA, 30027);
HG_EVENT(DAYTASK_UPDATE_CELLDATA, (bool, afresh));

HG_EVT(DAYTASK_UPDATE_JIFEN, 30028);
