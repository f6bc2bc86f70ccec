#pragma once

// The gold touch (its page, shortcut window and milestone boxes); this header is all the rest of the client
// may use of it.

namespace midas {

// Opens `UI_MidasShortcutUI` and answers true while function 69 is open; false otherwise, with the
// function's lock tip when asked.
bool openMidasShortcut(bool showLockTip = false);

}  // namespace midas
