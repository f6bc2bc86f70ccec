#pragma once

// The wing-gem compose window and its chooser talk through these: the use list goes to the chooser with the
// cap, and the chosen list comes back.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/ui/bag/WingGemRules.h"

#include <cstdint>
#include <vector>

HG_EVT(OPEN_WINGBAOSHI_CHOOSE, 30339);
HG_EVENT(OPEN_WINGBAOSHI_CHOOSE, (std::vector<WingGemRules::Use>, chosen), (std::int64_t, cap));
HG_EVT(WINGBAOSHI_CHOOSE_OK, 30573);
HG_EVENT(WINGBAOSHI_CHOOSE_OK, (std::vector<WingGemRules::Use>, chosen));

HG_EVT(EQUI_DJ_BACK, 30088);
