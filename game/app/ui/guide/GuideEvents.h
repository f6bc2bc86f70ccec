#pragma once

// The guide's requests to its windows: the finger hint, the story talk and the battle cartoon.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/config/ConfigRow.h"
#include "app/ui/helper/PlaybackEvents.h"

#include <functional>
#include <string>

// Points the finger at the widget `locatorNode` of window `locatorUI` after `cd` seconds, with the hint text;
// `hand` 1 shows the hand.
HG_EVT(GUIDE_NODESTART, 30156);
HG_EVENT(GUIDE_NODESTART, (int, locatorUI), (std::string, locatorNode), (std::string, textHint), (double, cd),
         (int, hand));

HG_EVT(GUIDE_NODEHIDE, 30155);
HG_EVT(GUIDE_NODESTOP, 30157);
