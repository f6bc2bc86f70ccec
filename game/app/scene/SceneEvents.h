#pragma once

// The scene's notices about its windows, the waiting layer's text, and the end of a battle (the main scene
// follows the first one).

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>
#include <string>

// The window (its WindowId number) was shown, hidden or closed.
HG_EVENT(UI_SHOW, (int, window));
HG_EVENT(UI_HIDE, (int, window));
HG_EVENT(UI_CLOSE, (int, window));
// The text the waiting layer shows (the login queue's place).
HG_EVENT(SHOW_WAITTING_TIPS, (std::string, text));
// The fight type of the battle that ended; none after the first battle's stand-in.
HG_EVENT(BATTLE_OVER, (std::optional<std::int64_t>, fightType));
