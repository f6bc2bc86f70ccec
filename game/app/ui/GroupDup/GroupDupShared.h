#pragma once

// What the team-dungeon windows and messages share, brought in with using-declarations inside each file's own
// anonymous namespace.

#include "app/global/GlobaVar.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace groupdup {

// The main and room windows' panels on a wide screen.
inline constexpr float kWideScale = 0.9f;

inline GroupDupDataPool& pool() {
    return GroupDupDataPool::get();
}

// The text in a quality colour; a colour outside 1 to 8 counts as the nearest.
inline void paint(engine::ui::Text* text, std::int64_t colour) {
    const auto& c =
        GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, 8) - 1)];
    text->setTextColor({c.r, c.g, c.b, 255});
}

}  // namespace groupdup
