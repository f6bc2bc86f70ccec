#pragma once

// The lineup's window side: what the lineup messages lead to beyond the store, answered from the message
// module's events in the frame of the message. After a one-change message: the lineup red point and, while
// the lineup screen exists, the player's level and experience from the main hero (the screen redraws the
// slot from the same event, after this). After a level-up: the popup (now or once the covering window
// hides), the red point and, at the mine's open level, the mine's state. It also fills the hooks through
// which the item model and the enter-main road reach the lineup store.

namespace LineupReactions {

// Listens to the lineup's events and installs the hooks; again after the bus was reset, never twice.
void install();

}  // namespace LineupReactions
