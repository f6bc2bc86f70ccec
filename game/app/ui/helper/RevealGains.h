#pragma once

// The gains of a level-up window (a quality step, a dress breakthrough): the new values pop in a tenth of a
// second apart, then the arrows rise and the continue hint blinks.

#include "engine/base/Node.h"

#include <span>

namespace GlobalFun {

// From `start` the values pop in; `hintAfter` after `start` the arrows and the hint show.
void revealGains(std::span<engine::Node* const> values, std::span<engine::Node* const> arrows,
                 engine::Node* hint, double start, double hintAfter);

}  // namespace GlobalFun
