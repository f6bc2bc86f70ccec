#pragma once

// Colours the growth windows share: a quality's text colour (`COLOR_ARRAY`) as the engine takes it.

#include "app/global/GlobaVar.h"

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace growth {

inline engine::Color4B qualityColor(std::int64_t quality) {
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, GlobaVar::kQualityCount) - 1);
    const auto& c = GlobaVar::COLOR_ARRAY[index];
    return {c.r, c.g, c.b, 255};
}

}  // namespace growth
