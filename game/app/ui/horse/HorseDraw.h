#pragma once

// Drawing shared by the horse race's windows: a horse's row, animations held by a node, and numbers in
// their shortest form.

#include "app/ui/horse/HorseTables.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace HorseDraw {

// The `horseData` row of the horse; null with a logged error when it has none.
const HorseDataRow* horseRow(std::uint16_t id);
// Replaces what the holder shows with the named animation, centred and named after it; "" empties it.
void playOn(engine::Node* holder, const std::string& name, float scale = 1);
// The name of the animation the holder shows; "" when none.
std::string heldName(const engine::Node* holder);
// 2 → "2", 1.2 → "1.2", 0.80 → "0.8".
std::string shortNumber(double value);

}  // namespace HorseDraw
