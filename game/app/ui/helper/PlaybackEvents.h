#pragma once

// What the helper library asks the guide to play: a story talk, a skill's battle cartoon.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/public/config/ConfigRow.h"

#include <functional>

// Plays the talk group's lines (its `storytalk` row); `onEnd` runs when the talk ends.
HG_EVENT(GUIDE_STORYSTART, (int, talkId), (gamedata::Json, row), (std::function<void()>, onEnd));
// Plays the comic of the skill; `onEnd` runs when it is over (at once for a skill without one).
HG_EVENT(BATTLE_CARTOON, (int, skillId), (std::function<void()>, onEnd));
