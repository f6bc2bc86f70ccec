#pragma once

// The lineup's notices are declared with the lineup's public header.

#include "app/global/EventIds.h"
#include "app/ui/knight/Knight.h"

HG_EVT(REPORT_LINGYU_LAYER_CLOSE, 30395);
