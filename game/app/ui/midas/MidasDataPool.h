// stand-in: small timed events
#pragma once

// Stand-in for the gold-touch shortcut (the small timed events feature will own it), used by the feature
// jump 52 and by the awakening compose window when soul coins are short.

namespace MidasDataPool {
// Opens `UI_MidasShortcutUI` and answers true while function 69 is open; false otherwise, with the
// function's lock tip when asked.
bool openMidasShortcut(bool showLockTip = false);
}  // namespace MidasDataPool
