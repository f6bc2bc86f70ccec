#pragma once

// What the hall of fame's windows share, brought in with using-declarations inside each window's own
// anonymous namespace.

#include "app/global/GlobaVar.h"

#include "engine/base/Geometry.h"

#include <cstdint>

namespace famousPerson {

// A player's name colour by quality 1 to 8; white for any other.
inline engine::Color4B qualityColour(std::uint32_t colour) {
    if (colour < 1 || colour > GlobaVar::COLOR_ARRAY.size()) {
        return {255, 255, 255, 255};
    }
    const auto rgb = GlobaVar::COLOR_ARRAY[colour - 1];
    return {rgb.r, rgb.g, rgb.b, 255};
}

}  // namespace famousPerson
