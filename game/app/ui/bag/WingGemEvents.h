#pragma once

// The wing-gem compose window and its chooser talk through these: the use list goes to the chooser with the
// cap, and the chosen list comes back.

#include "app/global/EventPayload.h"
#include "app/ui/bag/WingGemRules.h"

#include <cstdint>
#include <vector>

HG_EVENT(OPEN_WINGBAOSHI_CHOOSE, (std::vector<WingGemRules::Use>, chosen), (std::int64_t, cap));
HG_EVENT(WINGBAOSHI_CHOOSE_OK, (std::vector<WingGemRules::Use>, chosen));
