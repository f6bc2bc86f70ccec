// stand-in: heroes
#pragma once

// Minimal stand-in for the player level-up popup's hold-back flag: only what the dungeon windows read. The
// real popup (opened on `SC_LevelUp`, held back while a sweep or battle window shows) replaces this file.

// The text event the popup sends when the player closes it by a touch.
inline constexpr const char* kLevelUpCloseEvent = "levelupclose";

// True while a level-up popup waits for a covering window to hide.
bool g_getNeedShowLevelUp();
// Sets or clears the flag; the popup's own module does this when it holds the popup back or shows it.
void g_setNeedShowLevelUp(bool pending);
