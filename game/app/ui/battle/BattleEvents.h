#pragma once

// The event ids the battle feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(BATTLE_CLEAR_EFFECT, 42);
HG_EVT(BATTLE_MAP_MOVE, 40);
HG_EVT(BATTLE_SHACK_SCREEN, 44);
HG_EVT(BATTLE_SHOW_HERO, 36);
HG_EVT(BATTLE_SHOW_RESULT, 34);
