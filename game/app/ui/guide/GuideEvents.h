#pragma once

// The guide's requests to its windows: the finger hint, the story talk and the battle cartoon.

#include "app/global/EventPayload.h"
#include "app/public/config/ConfigRow.h"

#include <functional>
#include <string>

// Points the finger at the widget `locatorNode` of window `locatorUI` after `cd` seconds, with the hint text;
// `hand` 1 shows the hand.
HG_EVENT(GUIDE_NODESTART, (int, locatorUI), (std::string, locatorNode), (std::string, textHint), (double, cd),
         (int, hand));
// Plays the talk group's lines (its `storytalk` row); `onEnd` runs when the talk ends.
HG_EVENT(GUIDE_STORYSTART, (int, talkId), (gamedata::Json, row), (std::function<void()>, onEnd));
// Plays the comic of the skill; `onEnd` runs when it is over (at once for a skill without one).
HG_EVENT(BATTLE_CARTOON, (int, skillId), (std::function<void()>, onEnd));
