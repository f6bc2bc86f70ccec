#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <functional>
#include <optional>

namespace engine::ui {
class PageView;
}

// Values that the widget extensions and the common animations keep on a node for its lifetime (the script
// side kept them as fields of the node object). Looked up by node; an entry whose node has died is dropped.
struct NodeExtras {
    // Handle of the click sound the widget started last (0: none).
    int soundeffect = 0;
    // Page view: the page of the last page-turn sound (-1 once `onEvent` is installed) and the page the
    // window last set or the last event reported.
    long previousIndex = -1;
    std::optional<long> curIndex;
    // The listener `onEvent` installed, so that a jump can report its turn as a scroll would.
    std::function<void(engine::ui::PageView*)> pageEvent;
    // Home values of the bobbing and breathing animations, taken the first time one runs.
    std::optional<engine::Vec2> pos;
    std::optional<float> scale;
};

namespace NodeExtrasStore {
// The extras of a live node, created on first use.
NodeExtras& of(engine::Node& node);
// Null when the node has none.
NodeExtras* find(const engine::Node& node);
// Forgets every entry (tests).
void clear();
}  // namespace NodeExtrasStore
