#pragma once

// When the player's level rises, the level-up popup (`UI_LevelupUI`) shows at once, or waits while a sweep,
// a battle, the battle intro, the treasure sweep or the privileged sweep is visible and shows when one of
// them (the intro excepted) hides: one popup, with the latest level. Leaving the main scene forgets a
// waiting popup, so the next login starts without one.

#include "app/ui/knight/Knight.h"

#include <cstdint>

// Shows or defers the popup for the level.
void g_ShowLevelUp(std::int64_t level);
// `g_getNeedShowLevelUp` is declared with the lineup's public header.

namespace LevelUpPopup {

// The level the popup shows next (0 before any level-up).
std::int64_t rememberedLevel();
// A feature jump from a popup row (and the activity notice): when the jump's window shows, the windows above
// it close. An index without a known target window just jumps.
void showUI(std::int64_t jumpIndex);
// No popup waits, no level remembered, no jump listener.
void reset();
// Tests of the windows that wait for the popup: a popup held back, or none.
void holdForTest(bool pending);
// The release listener and the reset at the main scene's exit.
void onModuleLoad();

}  // namespace LevelUpPopup
