#pragma once

#include "engine/base/Node.h"

#include <string_view>

// Input for tests and tools, through the same dispatch as real touches (TouchDispatcher): a covered, hidden,
// disabled or clipped widget does not receive what these send.
namespace engine::ui {

class EditBox;

// The centre of the node's world bounding box.
Vec2 worldCenter(const Node& node);

// Presses and releases at the node's world centre. True when the node or a node below it claimed the touch.
bool tap(const Node& node);
// Presses and releases at a world point. True when anything claimed the touch.
bool tapAt(Vec2 worldPoint);
// Presses at `from`, moves in `steps` equal steps to `to` and releases there. True when anything claimed the
// press.
bool drag(Vec2 from, Vec2 to, int steps = 5);

// Taps the box to open its keyboard when it is not open yet, types the text and, when `finish` is set,
// closes the keyboard (Ended, Return). False when the tap did not reach the box.
bool typeText(EditBox& box, std::string_view text, bool finish = true);

// Back to the start state for the next test: touches and touch listeners, sprite frames, animations and the
// texture-size table.
void resetUiState();

}  // namespace engine::ui
