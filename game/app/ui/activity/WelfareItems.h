#pragma once

// The reward items of the welfare pages: an icon on its quality background with the fragment mark and the
// quality frame, a count and a badge, copied from a page's hidden item model and set side by side in a strip.

#include "engine/base/Node.h"
#include "engine/ui/Layout.h"

#include <cstdint>
#include <string>

namespace WelfareItems {

struct Item {
    std::int64_t type = 0;
    std::int64_t id = 0;
    std::string count;
    // Empty: no badge.
    std::string badge;
    bool grey = false;
};

// A copy of `model` filled with the item; touching the icon opens the item's info window.
engine::Node::Ptr make(const engine::Node& model, const Item& item);
// Places `node` at `x` in the strip and returns the x after it (one item width and 10 points further).
float place(engine::Node& strip, const engine::Node::Ptr& node, float x);
// A strip wider than its view scrolls sideways; it takes no touches itself.
void finish(engine::Node& strip, float width);

}  // namespace WelfareItems
