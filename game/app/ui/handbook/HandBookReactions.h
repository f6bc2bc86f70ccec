#pragma once

// The atlas's window side: after a granted claim the reward popup with the table's list for the camp and
// quality, then HANDBOOK_UPDATE_RED_POINT and the atlas red point; after a single-hero mark the red point. It
// also fills the item model's atlas hooks, the enter-main red-point step and the atlas's place in the main
// scene's exit.

namespace HandBookReactions {

void install();

}  // namespace HandBookReactions
